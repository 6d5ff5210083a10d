#include "PluginProcessor.h"

#include <gtest/gtest.h>

namespace
{
const auto settingsFile = [] { return juce::File ("~/Dorvak/Quelvane/Quelvane.settings"); };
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

    auto* settings = p.appProperties.getUserSettings();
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
    EXPECT_EQ (next.appProperties.getUserSettings()->getIntValue ("gui/width", 400), 600);
}

TEST (SettingsStore, AnUnreadableFileGivesTheDefaults)
{
    for (const auto* content : { "", "garbage \x01\x02", "<PROPERTIES><VALUE name=\"gui/width\"" })
    {
        settingsFile().deleteFile();
        settingsFile().create();
        settingsFile().replaceWithText (content);

        Dorvaktemp24AudioProcessor p;
        EXPECT_EQ (p.appProperties.getUserSettings()->getIntValue ("gui/width", 400), 400) << content;
        EXPECT_EQ (p.appProperties.getUserSettings()->getIntValue ("gui/height", 400), 400) << content;
    }
    settingsFile().deleteFile();
}
