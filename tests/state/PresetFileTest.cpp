#include "ParameterLayout.h"
#include "PresetFile.h"
#include "PresetSyntax.h"
#include "StateFixtures.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>

using fixtures::ScratchFolder;

namespace
{
juce::String documentWith (const juce::String& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + body;
}

// Limits the size of any file this process writes, the way a full disk would cut a write short.
// The signal the kernel sends at the limit is ignored so that the write fails instead.
struct FileSizeLimit
{
    explicit FileSizeLimit (rlim_t bytes)
    {
        getrlimit (RLIMIT_FSIZE, &previous);
        previousHandler = std::signal (SIGXFSZ, SIG_IGN);
        rlimit limited = previous;
        limited.rlim_cur = bytes;
        setrlimit (RLIMIT_FSIZE, &limited);
    }

    ~FileSizeLimit()
    {
        setrlimit (RLIMIT_FSIZE, &previous);
        std::signal (SIGXFSZ, previousHandler);
    }

    rlimit previous {};
    void (*previousHandler) (int) = nullptr;
};
} // namespace

TEST (PresetFile, IsUtf8XmlWrappedAt60ColumnsWithCrLfLineEnds)
{
    ScratchFolder scratch;
    const auto file = scratch.folder.getChildFile ("Wide.dorvakQV");
    Dorvaktemp24AudioProcessor p;
    fixtures::setAwayFromDefaults (p);
    p.savePresetFile (file);

    const auto text = file.loadFileAsString();
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
    EXPECT_FALSE (text.replace ("\r\n", "").containsAnyOf ("\r\n")) << "every line ends in CR LF";

    juce::StringArray lines;
    lines.addTokens (text, "\n", {});
    for (const auto& line : lines)
        EXPECT_LE (line.trimCharactersAtEnd ("\r").length(), 60) << line;

    const auto xml = juce::parseXML (file);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "Param");
    EXPECT_EQ (xml->getNumAttributes(), 0);
    EXPECT_EQ (xml->getNumChildElements(), numParameters);

    const auto values = fixtures::valuesOf (p);
    for (size_t i = 0; i < values.size(); ++i)
    {
        const auto* element = xml->getChildByAttribute ("id", parameterTable()[i].id);
        ASSERT_NE (element, nullptr) << parameterTable()[i].id;
        EXPECT_EQ (element->getTagName(), "PARAM");
        EXPECT_EQ (element->getNumAttributes(), 2);
        EXPECT_FLOAT_EQ ((float) element->getDoubleAttribute ("value"), values[i]) << parameterTable()[i].id;
    }
}

TEST (PresetFile, SaveThenLoadRestoresEveryParameterAndNamesThePreset)
{
    ScratchFolder scratch;
    const auto file = scratch.folder.getChildFile ("Air.Wide.dorvakQV");

    Dorvaktemp24AudioProcessor saver;
    EXPECT_EQ (saver.getCurrentPresetName(), "INIT");
    fixtures::setAwayFromDefaults (saver);
    saver.savePresetFile (file);
    EXPECT_EQ (saver.getCurrentPresetName(), "Air.Wide");

    Dorvaktemp24AudioProcessor loader;
    loader.loadPresetFile (file);
    EXPECT_EQ (fixtures::valuesOf (loader), fixtures::valuesOf (saver));
    EXPECT_EQ (loader.currentPresetPath, file.getFullPathName());
    EXPECT_EQ (loader.getCurrentPresetName(), "Air.Wide");

    file.deleteFile();
    EXPECT_EQ (loader.getCurrentPresetName(), "INIT");
    EXPECT_EQ (loader.currentPresetPath, file.getFullPathName()) << "the path is kept";
}

TEST (PresetFile, FilesThatHoldNoPresetChangeNothing)
{
    ScratchFolder scratch;
    const auto& folder = scratch.folder;

    struct Case { const char* name; juce::File file; };
    std::vector<Case> cases {
        { "missing", folder.getChildFile ("missing.dorvakQV") },
        { "empty", folder.getChildFile ("empty.dorvakQV") },
        { "plain text", folder.getChildFile ("text.dorvakQV") },
        { "binary", folder.getChildFile ("binary.dorvakQV") },
        { "cut off", folder.getChildFile ("cut.dorvakQV") },
        { "over the size limit", folder.getChildFile ("huge.dorvakQV") },
        { "with more elements than the limit", folder.getChildFile ("many.dorvakQV") },
        { "with a DTD of self-referring entities", folder.getChildFile ("entities.dorvakQV") },
        { "with a processing instruction in the root", folder.getChildFile ("instruction.dorvakQV") },
        { "a folder", folder.getChildFile ("folder.dorvakQV") },
        { "a FIFO, which would block", folder.getChildFile ("fifo.dorvakQV") },
    };

    folder.getChildFile ("empty.dorvakQV").create();
    folder.getChildFile ("text.dorvakQV").replaceWithText ("width = 0.5\n");
    const char binary[] = { 0, 1, 2, (char) 0xff, (char) 0xfe, 0 };
    folder.getChildFile ("binary.dorvakQV").replaceWithData (binary, sizeof (binary));
    folder.getChildFile ("cut.dorvakQV").replaceWithText (documentWith ("<Param><PARAM id=\"width\" value=\"0.5\"/>"));

    // Sparse: the size is over the limit without writing it.
    const auto huge = folder.getChildFile ("huge.dorvakQV");
    huge.replaceWithText (documentWith ("<Param><PARAM id=\"width\" value=\"0.5\"/></Param>"));
    std::filesystem::resize_file (huge.getFullPathName().toStdString(), (std::uintmax_t) PresetFile::maxBytes + 1);

    folder.getChildFile ("many.dorvakQV")
        .replaceWithText (documentWith ("<Param><PARAM id=\"width\" value=\"0.5\"/>"
                                        + juce::String::repeatedString ("<x/>", PresetSyntax::maxElements) + "</Param>"));
    folder.getChildFile ("entities.dorvakQV")
        .replaceWithText ("<?xml version=\"1.0\"?>\r\n<!DOCTYPE Param [<!ENTITY a \"&a;&a;\">]>\r\n"
                          "<Param><PARAM id=\"width\" value=\"&a;\"/></Param>");
    folder.getChildFile ("instruction.dorvakQV")
        .replaceWithText (documentWith ("<Param><PARAM id=\"width\" value=\"0.5\"/><?x?>text</Param>"));
    folder.getChildFile ("folder.dorvakQV").createDirectory();
    ASSERT_EQ (mkfifo (folder.getChildFile ("fifo.dorvakQV").getFullPathName().toRawUTF8(), 0600), 0);

    Dorvaktemp24AudioProcessor p;
    fixtures::setAwayFromDefaults (p);
    const auto before = fixtures::valuesOf (p);
    p.currentPresetPath = "/earlier/preset.dorvakQV";

    for (const auto& c : cases)
    {
        p.loadPresetFile (c.file);
        EXPECT_EQ (fixtures::valuesOf (p), before) << c.name;
        EXPECT_EQ (p.currentPresetPath, "/earlier/preset.dorvakQV") << c.name;
    }
}

// A preset stands for the whole state, as host state does: what it leaves out, or holds no
// usable number for, takes its default.
TEST (PresetFile, AnyRootIsReadOnlyFiniteValuesAreTakenAndTheRestDefaults)
{
    ScratchFolder scratch;
    const auto file = scratch.folder.getChildFile ("Other.dorvakQV");
    file.replaceWithText (documentWith ("<Preset>\r\n  <PARAM id=\"width\" value=\"0.5\"/>\r\n"
                                        "  <PARAM id=\"pan\" value=\"nan\"/>\r\n  <PARAM id=\"input\" value=\"1e999\"/>\r\n"
                                        "  <PARAM id=\"output\" value=\"loud\"/>\r\n  <PARAM id=\"midvol\"/>\r\n"
                                        "  <PARAM id=\"sidevol\" value=\"5\"/>\r\n</Preset>\r\n"));

    Dorvaktemp24AudioProcessor p;
    fixtures::setAwayFromDefaults (p);
    p.loadPresetFile (file);

    fixtures::expectValues (fixtures::valuesOf (p), fixtures::defaultsWith ({ { "width", 0.5f }, { "sidevol", 2.0f } }), "loaded");
    EXPECT_EQ (p.getCurrentPresetName(), "Other");

    // Saved again, it is our own format with all 42 values.
    p.savePresetFile (file);
    const auto xml = juce::parseXML (file);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "Param");
    EXPECT_EQ (xml->getNumChildElements(), numParameters);
}

TEST (PresetFile, AFailedWriteLeavesTheTargetAsItWas)
{
    ScratchFolder scratch;
    const auto& folder = scratch.folder;

    const auto existing = folder.getChildFile ("Keep.dorvakQV");
    const juce::String oldContent = documentWith ("<Param><PARAM id=\"width\" value=\"0.5\"/></Param>\r\n");
    existing.replaceWithText (oldContent);

    const auto aFile = folder.getChildFile ("plain-file");
    aFile.replaceWithText ("not a folder");
    const auto aFolder = folder.getChildFile ("Taken.dorvakQV");
    aFolder.createDirectory();
    aFolder.getChildFile ("inside").replaceWithText ("x");

    struct Case { const char* name; juce::File target; rlim_t fileSizeLimit; const char* nameAfter; };
    const Case cases[] = {
        { "the folder is a file", aFile.getChildFile ("New.dorvakQV"), RLIM_INFINITY, "INIT" },
        { "the target is a folder", aFolder, RLIM_INFINITY, "Taken" },
        { "the write is cut short", existing, 100, "Keep" },
    };

    Dorvaktemp24AudioProcessor p;
    fixtures::setAwayFromDefaults (p);

    for (const auto& c : cases)
    {
        {
            FileSizeLimit limit (c.fileSizeLimit);
            p.savePresetFile (c.target);
        }
        EXPECT_EQ (p.currentPresetPath, c.target.getFullPathName()) << c.name;
        EXPECT_EQ (p.getCurrentPresetName(), c.nameAfter) << c.name;
    }

    EXPECT_EQ (existing.loadFileAsString(), oldContent);
    EXPECT_EQ (aFolder.getChildFile ("inside").loadFileAsString(), "x");
    EXPECT_EQ (aFile.loadFileAsString(), "not a folder");

    // No temporary file is left behind.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 3);
}

TEST (PresetFile, NameIsTheLastPathComponentWithoutItsExtension)
{
    ScratchFolder scratch;
    const auto& folder = scratch.folder;

    struct Case { const char* relative; const char* name; };
    const Case cases[] = {
        { "Wide.dorvakQV", "Wide" },
        { "Air.Wide.dorvakQV", "Air.Wide" },
        { ".hidden", ".hidden" },
        { "NoDot", "NoDot" },
        { "v1.5/Plain", "Plain" },
        { "Ends.", "Ends" },
    };

    for (const auto& c : cases)
    {
        const auto file = folder.getChildFile (c.relative);
        file.create();
        EXPECT_EQ (PresetFile::nameFromPath (file.getFullPathName()), c.name) << c.relative;
    }

    EXPECT_EQ (PresetFile::nameFromPath (folder.getFullPathName()), folder.getFileNameWithoutExtension()) << "a folder";
    EXPECT_EQ (PresetFile::nameFromPath (""), "INIT");
    EXPECT_EQ (PresetFile::nameFromPath (folder.getChildFile ("Gone.dorvakQV").getFullPathName()), "INIT");
    EXPECT_EQ (PresetFile::nameFromPath ("Wide.dorvakQV"), "INIT") << "not a full path";
}
