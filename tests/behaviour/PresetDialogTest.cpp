#include "EditorFixture.h"
#include "HeldPointer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

// The Load and Save buttons with the framework's own file browser, answered from inside its
// modal loop the way a person would: type a name and confirm, or cancel.
namespace
{
struct Answer
{
    juce::File root;            // where the dialog opened
    bool shown = false;
};

// Answers the dialog once it is modal: typing fileName (empty: cancel) and closing it. The check
// is a posted message, so it runs inside the dialog's own modal loop; were no dialog modal yet,
// it posts itself again, at most triesLeft times. No clock decides anything.
void answerNextDialog (Answer& answer, juce::String fileName, int triesLeft = 3)
{
    juce::MessageManager::callAsync ([&answer, fileName, triesLeft]
    {
        auto* dialog = dynamic_cast<juce::FileChooserDialogBox*> (juce::Component::getCurrentlyModalComponent());
        if (dialog == nullptr)
        {
            if (triesLeft > 0)
                answerNextDialog (answer, fileName, triesLeft - 1);
            return;
        }

        juce::FileBrowserComponent* browser = nullptr;
        std::function<void (juce::Component&)> find = [&] (juce::Component& c)
        {
            if (auto* b = dynamic_cast<juce::FileBrowserComponent*> (&c))
                browser = b;
            for (auto* child : c.getChildren())
                find (*child);
        };
        find (*dialog);

        answer.shown = true;
        if (browser != nullptr)
        {
            answer.root = browser->getRoot();
            if (fileName.isNotEmpty())
                browser->setFileName (fileName);
        }
        dialog->exitModalState (fileName.isNotEmpty() ? 1 : 0);
    });
}

// Keeps zenity and kdialog out of reach, so that the framework's own browser is the dialog.
struct FrameworkDialogsOnly
{
    FrameworkDialogsOnly()  { setenv ("PATH", "/nonexistent", 1); }
    ~FrameworkDialogsOnly() { setenv ("PATH", saved.toRawUTF8(), 1); }
    const juce::String saved { std::getenv ("PATH") };
};

struct CleanDocuments
{
    CleanDocuments()  { documents.deleteRecursively(); }
    ~CleanDocuments() { documents.deleteRecursively(); }
    const juce::File documents = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
};
} // namespace

TEST (PresetDialogs, SaveCreatesTheFolderOpensThereAndNamesTheWrittenFile)
{
    if (! haveDisplay())
        GTEST_SKIP() << "needs a display (run under xvfb-run)";
    FrameworkDialogsOnly dialogs;
    CleanDocuments clean;
    OpenEditor open;
    const auto folder = Dorvaktemp24AudioProcessorEditor::getPresetFolder();
    ASSERT_FALSE (folder.getParentDirectory().getParentDirectory().exists());

    open.set ("width", 0.5f);
    Answer answer;
    answerNextDialog (answer, "Wide.dorvakQV");
    open.editor->showSavePresetDialog();

    ASSERT_TRUE (answer.shown);
    EXPECT_EQ (answer.root, folder);
    EXPECT_TRUE (folder.getChildFile ("Wide.dorvakQV").existsAsFile());
    EXPECT_EQ (open.editor->currentPresetName, "Wide");

    // And Load brings it back.
    open.set ("width", 1.0f);
    open.editor->currentPresetName = "1NIT";
    answerNextDialog (answer, "Wide.dorvakQV");
    open.editor->showLoadPresetDialog();
    EXPECT_FLOAT_EQ (open.get ("width"), 0.5f);
    EXPECT_EQ (open.editor->currentPresetName, "Wide");
}

TEST (PresetDialogs, CancelledLoadChangesNothingButAppliesTheScheme)
{
    if (! haveDisplay())
        GTEST_SKIP() << "needs a display (run under xvfb-run)";
    FrameworkDialogsOnly dialogs;
    CleanDocuments clean;
    OpenEditor open;
    open.set ("scheme", 2.0f);

    Answer answer;
    answerNextDialog (answer, {});
    open.editor->showLoadPresetDialog();

    ASSERT_TRUE (answer.shown);
    EXPECT_EQ (open.editor->currentPresetName, "1NIT");
    EXPECT_FLOAT_EQ (open.get ("width"), 1.0f);
    EXPECT_EQ (open.editor->backgroundColour, juce::Colour (0xFFF5F5F5));
}

TEST (PresetDialogs, SaveWithoutAFolderItCanCreateShowsNoDialog)
{
    CleanDocuments clean;
    OpenEditor open;

    // A file where the first folder should go: the folder cannot be created.
    clean.documents.createDirectory();
    clean.documents.getChildFile ("VST3 Presets").replaceWithText ("in the way");

    Answer answer;
    answerNextDialog (answer, {});
    open.editor->showSavePresetDialog();
    OpenEditor::runMessageLoop();

    EXPECT_FALSE (answer.shown);
    EXPECT_EQ (open.editor->currentPresetName, "1NIT");
}
