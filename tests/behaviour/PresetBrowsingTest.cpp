/*
 * Checks where the preset folder lies, which files the preset library lists and in what order, how
 * positions and steps wrap, and how the editor's next and previous buttons load the neighbouring
 * preset. PresetFolder removes the folder's grandparent before and after each test, so each test
 * starts with no folder. write saves the processor's full state with only width changed and then
 * sets width back, so width reaches the written value only when that file is loaded.
 */
#include "EditorFixture.h"
#include "PresetLibrary.h"

#include <gtest/gtest.h>

namespace
{
// The preset folder under the scratch HOME's documents folder, empty at the start of each test.
struct PresetFolder
{
    // Deleting two levels up removes the VST3 Presets folder too, so tests that need no folder
    // start without one.
    PresetFolder()  { folder.getParentDirectory().getParentDirectory().deleteRecursively(); }
    ~PresetFolder() { folder.getParentDirectory().getParentDirectory().deleteRecursively(); }

    juce::File create() const
    {
        // createDirectory makes the missing parent folders too.
        folder.createDirectory();
        return folder;
    }

    // A preset that differs from the defaults in "width" only, so that a load is visible.
    juce::File write (OpenEditor& open, const juce::String& fileName, float widthValue) const
    {
        create();
        const auto before = open.get ("width");
        open.set ("width", widthValue);
        const auto file = folder.getChildFile (fileName);
        // The file holds the whole parameter state as XML, with width at widthValue.
        open.processor.valueTreeState.copyState().createXml()->writeTo (file);
        open.set ("width", before);
        return file;
    }

    const juce::File folder = Dorvaktemp24AudioProcessorEditor::getPresetFolder();
};

juce::StringArray namesOf (const juce::Array<juce::File>& files)
{
    juce::StringArray names;
    for (const auto& f : files)
        names.add (f.getFileNameWithoutExtension());
    return names;
}
} // namespace

TEST (PresetFolderPath, LiesUnderTheDocumentsFolder)
{
    const auto docs = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
    EXPECT_EQ (Dorvaktemp24AudioProcessorEditor::getPresetFolder(),
               docs.getChildFile ("VST3 Presets/Brannoch/Quelvane"));
    EXPECT_TRUE (docs.isAChildOf (juce::File::getSpecialLocation (juce::File::userHomeDirectory)))
        << "tests must not reach outside the scratch HOME";
}

TEST (PresetLibrary, ListsOnlyTheFolderOwnPresetFilesInCaseInsensitiveOrder)
{
    PresetFolder presets;
    const auto folder = presets.create();
    // Only the last extension counts: x.y keeps its inner dot, while notes.txt and a.dorvakQV.bak
    // are left out.
    for (auto name : { "c.dorvakQV", "B.dorvakQV", "a.dorvakQV", "x.y.dorvakQV", "notes.txt", "a.dorvakQV.bak" })
        folder.getChildFile (name).replaceWithText ("<Param/>");
    // Neither a subfolder's files nor a folder with the preset extension are listed.
    folder.getChildFile ("sub").createDirectory();
    folder.getChildFile ("sub/inner.dorvakQV").replaceWithText ("<Param/>");
    folder.getChildFile ("folder.dorvakQV").createDirectory();

    EXPECT_EQ (namesOf (presetLibrary::list (folder)), juce::StringArray ({ "a", "B", "c", "x.y" }));
    // Ignoring case, a comes before B; b and B are equal then, and the tie goes to the upper-case
    // name, so b is not less.
    EXPECT_TRUE (Dorvaktemp24AudioProcessorEditor::presetFileNameLess (juce::File ("/p/a.dorvakQV"), juce::File ("/p/B.dorvakQV")));
    EXPECT_FALSE (Dorvaktemp24AudioProcessorEditor::presetFileNameLess (juce::File ("/p/b.dorvakQV"), juce::File ("/p/B.dorvakQV")));
}

// Names equal but for case get one order, so that repeated listings agree.
TEST (PresetLibrary, NamesDifferingOnlyInCaseKeepAFixedOrder)
{
    PresetFolder presets;
    const auto folder = presets.create();
    for (auto name : { "wide.dorvakQV", "Wide.dorvakQV", "WIDE.dorvakQV", "a.dorvakQV" })
        folder.getChildFile (name).replaceWithText ("<Param/>");

    // Ties that ignore case are ordered upper case first: WIDE, Wide, wide.
    EXPECT_EQ (namesOf (presetLibrary::list (folder)), juce::StringArray ({ "a", "WIDE", "Wide", "wide" }));
}

TEST (PresetLibrary, PositionAndStepping)
{
    const juce::Array<juce::File> files { juce::File ("/p/a.dorvakQV"), juce::File ("/p/B.dorvakQV"), juce::File ("/p/c.dorvakQV") };

    struct Case { const char* current; int expectedPosition; };
    // positionOf matches names exactly, case included; any miss, b as much as INIT or an empty
    // name, gives position 0.
    for (auto c : { Case { "a", 0 }, Case { "B", 1 }, Case { "c", 2 }, Case { "b", 0 }, Case { "INIT", 0 }, Case { "", 0 } })
        EXPECT_EQ (presetLibrary::positionOf (files, c.current), c.expectedPosition) << c.current;

    struct Step { int position; int count; int delta; int expected; };
    // Steps wrap: 2 + 1 of 3 gives 0, 0 - 1 of 3 gives 2, and with one file every step stays at 0.
    for (auto s : { Step { 0, 3, 1, 1 }, Step { 2, 3, 1, 0 }, Step { 0, 3, -1, 2 }, Step { 1, 3, -1, 0 },
                    Step { 0, 1, 1, 0 }, Step { 0, 1, -1, 0 } })
        EXPECT_EQ (presetLibrary::stepFrom (s.position, s.count, s.delta), s.expected)
            << s.position << " of " << s.count << " by " << s.delta;
}

TEST (PresetStepping, LoadsTheNeighbourInPresetOrderAndWraps)
{
    struct Case { const char* current; int delta; const char* expectedName; float expectedWidth; };
    // Listed order is a, B, c. An unmatched name counts as position 0, which is a, so b + 1 gives
    // B and b - 1 wraps to c.
    const Case cases[] = {
        { "B", +1, "c", 0.75f },
        { "B", -1, "a", 0.25f },
        { "c", +1, "a", 0.25f },
        { "a", -1, "c", 0.75f },
        { "b", +1, "B", 0.5f },     // no exact match: stepping starts at the first file
        { "b", -1, "c", 0.75f },
        { "1NIT", +1, "B", 0.5f },
        { "INIT", -1, "c", 0.75f },
    };

    for (const auto& c : cases)
    {
        PresetFolder presets;
        OpenEditor open;
        // Written out of order, so only the listing's sort decides the neighbours.
        presets.write (open, "B.dorvakQV", 0.5f);
        presets.write (open, "a.dorvakQV", 0.25f);
        presets.write (open, "c.dorvakQV", 0.75f);

        // Stepping starts from the current name alone, so setting it places the editor anywhere in
        // the list.
        open.editor->currentPresetName = c.current;
        if (c.delta > 0)
            open.editor->onNextPresetClicked();
        else
            open.editor->onPreviousPresetClicked();

        EXPECT_EQ (open.editor->currentPresetName, c.expectedName) << c.current << " by " << c.delta;
        EXPECT_FLOAT_EQ (open.get ("width"), c.expectedWidth) << c.current << " by " << c.delta;
        EXPECT_FLOAT_EQ ((float) open.editor->width.getValue(), c.expectedWidth) << "the knob follows";
    }
}

TEST (PresetStepping, ASingleFileIsNeverLoadedByStepping)
{
    PresetFolder presets;
    OpenEditor open;
    presets.write (open, "only.dorvakQV", 0.5f);

    // With one file both steps end at position 0 again and nothing loads: name and width stay as
    // they were.
    for (auto* current : { "1NIT", "only" })
    {
        open.editor->currentPresetName = current;
        open.editor->onNextPresetClicked();
        open.editor->onPreviousPresetClicked();
        EXPECT_EQ (open.editor->currentPresetName, current);
        EXPECT_FLOAT_EQ (open.get ("width"), 1.0f);
    }
}

TEST (PresetStepping, WithoutAFolderNothingLoadsButTheColourSchemeIsApplied)
{
    PresetFolder presets;
    OpenEditor open;
    open.set ("scheme", 2.0f);
    // The scheme set here is not applied yet, so the later check shows that stepping applied it.
    ASSERT_NE (open.editor->backgroundColour, juce::Colour (0xFFF5F5F5)) << "the scheme shows only when applied";

    open.editor->onNextPresetClicked();

    // With no folder the name stays at the editor's initial one and nothing loads.
    EXPECT_EQ (open.editor->currentPresetName, "1NIT");
    EXPECT_EQ (open.editor->backgroundColour, juce::Colour (0xFFF5F5F5));
    EXPECT_FALSE (presets.folder.exists()) << "stepping creates nothing";
}

// A broken file is named (so the next step moves on past it) but changes no parameter.
TEST (PresetStepping, AFileThatDoesNotParseIsSteppedOverWithoutChangingParameters)
{
    PresetFolder presets;
    OpenEditor open;
    presets.write (open, "a.dorvakQV", 0.25f);
    // The broken file sits between a and c in the listing.
    presets.create().getChildFile ("b.dorvakQV").replaceWithText ("not a preset <<<");
    presets.write (open, "c.dorvakQV", 0.75f);
    open.editor->currentPresetName = "a";

    open.editor->onNextPresetClicked();
    EXPECT_EQ (open.editor->currentPresetName, "b");
    // Width keeps the value it had, since the file did not parse.
    EXPECT_FLOAT_EQ (open.get ("width"), 1.0f);

    open.editor->onNextPresetClicked();
    EXPECT_EQ (open.editor->currentPresetName, "c");
    EXPECT_FLOAT_EQ (open.get ("width"), 0.75f);
}

TEST (PresetStepping, HundredsOfPresetsAreEachVisitedOnceRoundTheCircle)
{
    PresetFolder presets;
    OpenEditor open;
    const auto folder = presets.create();
    const int count = 300;
    // Zero-padded names, so name order is number order, p000 to p299.
    for (int i = 0; i < count; ++i)
        folder.getChildFile ("p" + juce::String (i).paddedLeft ('0', 3) + ".dorvakQV").replaceWithText ("<Param/>");

    open.editor->currentPresetName = "p000";
    juce::StringArray visited;
    for (int i = 0; i < count; ++i)
    {
        open.editor->stepPreset (+1);
        visited.addIfNotAlreadyThere (open.editor->currentPresetName);
    }

    // 300 steps from p000 visit p001 to p299 and then p000, each once, ending where they began.
    EXPECT_EQ (visited.size(), count);
    EXPECT_EQ (open.editor->currentPresetName, "p000");
}
