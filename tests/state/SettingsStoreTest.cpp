#include "PluginProcessor.h"

#include <gtest/gtest.h>

namespace
{
const auto settingsFile = [] { return juce::File ("~/Dorvak/Quelvane/Quelvane.settings"); };

// Runs the message loop until the condition holds or a generous deadline passes.
bool dispatchUntil (const std::function<bool()>& condition)
{
    const auto deadline = juce::Time::getMillisecondCounter() + 5000;
    while (! condition() && juce::Time::getMillisecondCounter() < deadline)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    return condition();
}
} // namespace

TEST (SettingsStore, WritesTheUserFileUnderTheHomeFolderWhileStillOpen)
{
    settingsFile().deleteFile();

    Dorvaktemp24AudioProcessor p;
    auto* settings = p.appProperties.getUserSettings();
    ASSERT_NE (settings, nullptr);
    EXPECT_EQ (settings->getFile(), settingsFile());
    EXPECT_EQ (settings->getIntValue ("gui/width", 400), 400) << "no file yet";

    settings->setValue ("gui/width", 600);
    settings->setValue ("gui/height", 500);

    // Saved by the store's own timer, not only when the processor goes away.
    EXPECT_TRUE (dispatchUntil ([] { return settingsFile().loadFileAsString().contains ("500"); }));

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
