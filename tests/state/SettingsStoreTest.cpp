#include "FrameworkAssertions.h"
#include "PluginProcessor.h"
#include "SettingsFile.h"
#include "SettingsFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace std::string_literals;

namespace
{
const auto settingsFile = settingsFiles::store;
} // namespace

// The store saves on its own, 20 ms after a change, through the framework's timer: that the
// options ask for it is checked here, and the save is then made at once rather than waited for,
// so that no clock decides the outcome.
TEST (SettingsStore, WritesTheUserFileUnderTheHomeFolderWhileStillOpen)
{
    settingsFile().deleteFile();

    Dorvaktemp24AudioProcessor p;
    const auto& options = p.appProperties.getStorageParameters();
    EXPECT_FALSE (options.doNotSave);
    EXPECT_EQ (options.millisecondsBeforeSaving, 20);
    EXPECT_EQ (options.storageFormat, juce::PropertiesFile::storeAsXML);
    EXPECT_FALSE (options.ignoreCaseOfKeyNames);

    auto* settings = p.settingsStore();
    ASSERT_NE (settings, nullptr);
    EXPECT_EQ (settings->getFile(), settingsFile());
    EXPECT_EQ (settings->getIntValue ("gui/width", 400), 400) << "no file yet";

    settings->setValue ("gui/width", 600);
    settings->setValue ("gui/height", 500);
    EXPECT_TRUE (settings->needsToBeSaved()) << "the change waits for the store's save";
    EXPECT_FALSE (settingsFile().existsAsFile());

    ASSERT_TRUE (settings->saveIfNeeded());
    EXPECT_FALSE (settings->needsToBeSaved());

    const auto xml = juce::parseXML (settingsFile());
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getChildByAttribute ("name", "gui/width")->getIntAttribute ("val"), 600);
    EXPECT_EQ (xml->getChildByAttribute ("name", "gui/height")->getIntAttribute ("val"), 500);

    Dorvaktemp24AudioProcessor next;
    EXPECT_EQ (next.settingsStore()->getIntValue ("gui/width", 400), 600);
}

TEST (SettingsStore, AnUnreadableFileGivesTheDefaults)
{
    for (const auto* content : { "", "garbage \x01\x02", "<PROPERTIES><VALUE name=\"gui/width\"" })
    {
        settingsFile().deleteFile();
        settingsFile().create();
        settingsFile().replaceWithText (content);

        Dorvaktemp24AudioProcessor p;
        EXPECT_EQ (p.settingsStore()->getIntValue ("gui/width", 400), 400) << content;
        EXPECT_EQ (p.settingsStore()->getIntValue ("gui/height", 400), 400) << content;
    }
    // Each was set aside beside it.
    settingsFile().getParentDirectory().deleteRecursively();
}

namespace
{
// A file the store must not read: a stray lead byte makes JUCE's reader step over the NUL.
const auto damaged = "<PROPERTIES>\xf1\0\0\0<VALUE name=\"gui/width\" val=\"600\"/></PROPERTIES>"s;
} // namespace

// A file set aside earlier is never replaced: a later damaged file takes the next free name.
TEST (SettingsStore, ASetAsideFileIsNeverReplaced)
{
    settingsFile().getParentDirectory().deleteRecursively();
    settingsFile().getParentDirectory().createDirectory();
    ASSERT_TRUE (settingsFiles::write (settingsFiles::setAside (1), "earlier"));

    for (int n = 2; n <= 3; ++n)
    {
        ASSERT_TRUE (settingsFiles::write (settingsFile(), damaged + std::to_string (n)));
        Dorvaktemp24AudioProcessor p;
        EXPECT_EQ (p.settingsStore()->getIntValue ("gui/width", 400), 400);
        EXPECT_FALSE (settingsFile().exists());
        EXPECT_EQ (settingsFiles::bytesOf (settingsFiles::setAside (n)), damaged + std::to_string (n));
    }

    EXPECT_EQ (settingsFiles::bytesOf (settingsFiles::setAside (1)), "earlier");
    settingsFile().getParentDirectory().deleteRecursively();
}

// With every name for a set-aside file taken, the damaged file stays where it is and the store
// stays closed rather than read it; the editor opens and resizes without one.
TEST (SettingsStore, ADamagedFileThatCannotBeSetAsideIsNotRead)
{
    settingsFile().getParentDirectory().deleteRecursively();
    settingsFile().getParentDirectory().createDirectory();
    for (int n = 1; n <= SettingsFile::maxSetAsideNames; ++n)
        ASSERT_TRUE (settingsFiles::write (settingsFiles::setAside (n), "earlier"));
    ASSERT_TRUE (settingsFiles::write (settingsFile(), damaged));

    FrameworkAssertions assertions;
    {
        Dorvaktemp24AudioProcessor p;
        EXPECT_EQ (p.settingsStore(), nullptr);
        EXPECT_FALSE (settingsFiles::setAside (SettingsFile::maxSetAsideNames + 1).exists());

        std::unique_ptr<juce::AudioProcessorEditor> editor (p.createEditor());
        EXPECT_EQ (editor->getWidth(), 400);
        editor->setSize (500, 500);
    }
    EXPECT_TRUE (assertions.failures.isEmpty()) << assertions.failures.joinIntoString ("\n");
    // Nor written over when the processor closes its store.
    EXPECT_EQ (settingsFiles::bytesOf (settingsFile()), damaged);

    settingsFile().getParentDirectory().deleteRecursively();
}
