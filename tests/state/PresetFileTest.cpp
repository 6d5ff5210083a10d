/*
 * Tests how the processor saves and loads preset files: the exact text it writes, a save-then-load
 * round trip with the preset name, files that must change nothing, lenient reading of other roots,
 * encodings and document shapes, writes that fail part-way, and how a name is taken from a path.
 * The helpers build XML documents, raw UTF-16 and raw byte files, and FileSizeLimit makes the
 * kernel cut writes short. Most tests first move every parameter away from its default, so a value
 * left untouched or reset is caught. Files live in a fixtures ScratchFolder, and loads and saves
 * go through the processor's own calls.
 */
#include "ParameterLayout.h"
#include "PresetFile.h"
#include "PresetSyntax.h"
#include "StateFixtures.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>

using fixtures::ScratchFolder;

namespace
{
// Puts the same declaration and CR LF that savePresetFile writes in front of a body, so test
// documents start as our own files do.
juce::String documentWith (const juce::String& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + body;
}

// The text as UTF-16 in the given byte order, behind its byte-order mark.
juce::MemoryBlock utf16 (const juce::String& text, bool bigEndian)
{
    juce::MemoryOutputStream out;
    // The byte-order mark is FE FF for big-endian and FF FE for little-endian, written first byte
    // first.
    out.writeByte ((char) (bigEndian ? 0xfe : 0xff));
    out.writeByte ((char) (bigEndian ? 0xff : 0xfe));
    // Code unit by code unit, so that characters beyond the first plane are written as pairs.
    for (auto* units = text.toUTF16().getAddress(); *units != 0; ++units)
    {
        // Each code unit becomes a high byte (unit >> 8) and a low byte (unit & 0xff) in the
        // chosen order; '<' (0x003C) gives 00 3C big-endian and 3C 00 little-endian.
        const auto unit = (juce::uint16) *units;
        out.writeByte ((char) (bigEndian ? unit >> 8 : unit & 0xff));
        out.writeByte ((char) (bigEndian ? unit & 0xff : unit >> 8));
    }
    return out.getMemoryBlock();
}

// Copies the bytes up to the first NUL as they are, with no conversion through juce::String, so a
// lone Latin-1 byte such as 0xB0 reaches the file unchanged.
juce::MemoryBlock bytesOf (const char* text)
{
    return { text, std::strlen (text) };
}

// Limits the size of any file this process writes, the way a full disk would cut a write short.
// The signal the kernel sends at the limit is ignored so that the write fails instead.
struct FileSizeLimit
{
    // Saves the old limit and the old SIGXFSZ handler before changing either, so the destructor
    // can put both back. Only the soft limit changes; RLIM_INFINITY passed in lifts any cut.
    explicit FileSizeLimit (rlim_t bytes)
    {
        getrlimit (RLIMIT_FSIZE, &previous);
        // SIGXFSZ's default action ends the process; ignored, a write past the limit fails with an
        // error instead, which is the failure the save has to survive.
        previousHandler = std::signal (SIGXFSZ, SIG_IGN);
        rlimit limited = previous;
        limited.rlim_cur = bytes;
        setrlimit (RLIMIT_FSIZE, &limited);
    }

    // Undoes the constructor in reverse order, so later writes in the same process are no longer
    // cut.
    ~FileSizeLimit()
    {
        setrlimit (RLIMIT_FSIZE, &previous);
        std::signal (SIGXFSZ, previousHandler);
    }

    rlimit previous {};
    void (*previousHandler) (int) = nullptr;
};
} // namespace

// Checks the exact shape of a saved preset: the UTF-8 declaration, CR LF as the only line end, no
// line over 60 characters, and a "Param" root with no attributes holding one PARAM element per
// parameter.
TEST (PresetFile, IsUtf8XmlWrappedAt60ColumnsWithCrLfLineEnds)
{
    ScratchFolder scratch;
    const auto file = scratch.folder.getChildFile ("Wide.dorvakQV");
    Dorvaktemp24AudioProcessor p;
    fixtures::setAwayFromDefaults (p);
    p.savePresetFile (file);

    const auto text = file.loadFileAsString();
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
    // Once every CR LF pair is removed, any CR or LF still present must have stood alone.
    EXPECT_FALSE (text.replace ("\r\n", "").containsAnyOf ("\r\n")) << "every line ends in CR LF";

    juce::StringArray lines;
    // Splitting on LF alone leaves each line's CR at its end, which is trimmed before the length
    // is measured.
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
        // Exactly two attributes, id and value; anything more would be extra data in the file.
        EXPECT_EQ (element->getNumAttributes(), 2);
        EXPECT_FLOAT_EQ ((float) element->getDoubleAttribute ("value"), values[i]) << parameterTable()[i].id;
    }
}

// The name is the file name without its last extension, so "Air.Wide.dorvakQV" names the preset
// "Air.Wide"; a fresh processor reports "INIT".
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

    // With the file gone, the name falls back to "INIT" while the path stays, so the name is
    // worked out from the path each time it is asked for.
    file.deleteFile();
    EXPECT_EQ (loader.getCurrentPresetName(), "INIT");
    EXPECT_EQ (loader.currentPresetPath, file.getFullPathName()) << "the path is kept";
}

// Every case below must leave both the parameter values and currentPresetPath exactly as they were
// before the load.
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
        { "with an internal DTD subset", folder.getChildFile ("subset.dorvakQV") },
        { "with an entity that no one declared", folder.getChildFile ("undeclared.dorvakQV") },
        { "with two document types", folder.getChildFile ("doctypes.dorvakQV") },
        { "with an unterminated CDATA section", folder.getChildFile ("cdata.dorvakQV") },
        { "UTF-16 with an odd number of bytes", folder.getChildFile ("odd.dorvakQV") },
        { "UTF-16 with a lone surrogate", folder.getChildFile ("surrogate.dorvakQV") },
        { "UTF-16 holding a NUL character", folder.getChildFile ("nul.dorvakQV") },
        { "naming none of our parameters", folder.getChildFile ("foreign.dorvakQV") },
        { "with no children", folder.getChildFile ("childless.dorvakQV") },
        { "with an ID that is not text", folder.getChildFile ("binaryid.dorvakQV") },
        { "with other elements naming a parameter", folder.getChildFile ("otherelement.dorvakQV") },
        { "a folder", folder.getChildFile ("folder.dorvakQV") },
        { "a FIFO, which would block", folder.getChildFile ("fifo.dorvakQV") },
    };

    folder.getChildFile ("empty.dorvakQV").create();
    folder.getChildFile ("text.dorvakQV").replaceWithText ("width = 0.5\n");
    const char binary[] = { 0, 1, 2, (char) 0xff, (char) 0xfe, 0 };
    folder.getChildFile ("binary.dorvakQV").replaceWithData (binary, sizeof (binary));
    // The root element is never closed, so the document ends in the middle.
    folder.getChildFile ("cut.dorvakQV").replaceWithText (documentWith ("<Param><PARAM id=\"width\" value=\"0.5\"/>"));

    // Sparse: the size is over the limit without writing it.
    const auto huge = folder.getChildFile ("huge.dorvakQV");
    huge.replaceWithText (documentWith ("<Param><PARAM id=\"width\" value=\"0.5\"/></Param>"));
    // Apart from its size the file is a valid preset; resizing it to PresetFile::maxBytes + 1
    // makes it one byte over, so only the size check can turn it away.
    std::filesystem::resize_file (huge.getFullPathName().toStdString(), (std::uintmax_t) PresetFile::maxBytes + 1);

    // The width entry, maxElements "<x/>" elements and the root add up to maxElements + 2
    // elements, which is over the limit.
    folder.getChildFile ("many.dorvakQV")
        .replaceWithText (documentWith ("<Param><PARAM id=\"width\" value=\"0.5\"/>"
                                        + juce::String::repeatedString ("<x/>", PresetSyntax::maxElements) + "</Param>"));
    // Entity a expands to two copies of itself, so expanding it never ends; the file must be
    // refused rather than expanded.
    folder.getChildFile ("entities.dorvakQV")
        .replaceWithText ("<?xml version=\"1.0\"?>\r\n<!DOCTYPE Param [<!ENTITY a \"&a;&a;\">]>\r\n"
                          "<Param><PARAM id=\"width\" value=\"&a;\"/></Param>");
    folder.getChildFile ("subset.dorvakQV")
        .replaceWithText ("<?xml version=\"1.0\"?>\r\n<!DOCTYPE Param [<!ELEMENT Param ANY>]>\r\n"
                          "<Param><PARAM id=\"width\" value=\"0.5\"/></Param>");
    folder.getChildFile ("undeclared.dorvakQV").replaceWithText (documentWith ("<Param><PARAM id=\"width\" value=\"&w;\"/></Param>"));
    folder.getChildFile ("doctypes.dorvakQV")
        .replaceWithText ("<!DOCTYPE Param>\r\n<!DOCTYPE Param>\r\n<Param><PARAM id=\"width\" value=\"0.5\"/></Param>");
    // The section ends in "]]" with no ">", so the CDATA section never closes.
    folder.getChildFile ("cdata.dorvakQV").replaceWithText (documentWith ("<Param><PARAM id=\"width\" value=\"0.5\"/><![CDATA[ ]]</Param>"));
    const auto plainPreset = documentWith ("<Param><PARAM id=\"width\" value=\"0.5\"/></Param>");
    auto odd = utf16 (plainPreset, false);
    // One extra byte leaves half a code unit at the end of the UTF-16 data.
    odd.append ("\n", 1);
    folder.getChildFile ("odd.dorvakQV").replaceWithData (odd.getData(), odd.getSize());
    auto surrogate = utf16 (plainPreset, false);
    // Read little-endian these bytes are 0xD800, a high surrogate with no low surrogate after it.
    surrogate.append ("\x00\xd8", 2);
    folder.getChildFile ("surrogate.dorvakQV").replaceWithData (surrogate.getData(), surrogate.getSize());
    auto nul = utf16 (plainPreset, true);
    // Appends the code unit 0 after the big-endian text.
    nul.append ("\0\0", 2);
    folder.getChildFile ("nul.dorvakQV").replaceWithData (nul.getData(), nul.getSize());
    folder.getChildFile ("foreign.dorvakQV").replaceWithText (documentWith ("<PARAMETERS><PARAM id=\"gain\" value=\"0.5\"/></PARAMETERS>"));
    folder.getChildFile ("childless.dorvakQV").replaceWithText (documentWith ("<Param/>"));
    // The framework reads a "base64:" attribute as binary data: here an ID whose bytes spell "width".
    const auto binaryId = "<Param><PARAM base64:id=\"" + juce::MemoryBlock ("width", 5).toBase64Encoding() + "\" value=\"0.5\"/></Param>";
    // Confirms the setup, so that this case tests an ID held as binary data rather than one the
    // reader could not read at all.
    ASSERT_TRUE (juce::ValueTree::fromXml (binaryId).getChild (0)["id"].isBinaryData());
    folder.getChildFile ("binaryid.dorvakQV").replaceWithText (documentWith (binaryId));
    folder.getChildFile ("otherelement.dorvakQV").replaceWithText (documentWith ("<Param><FOO id=\"width\" value=\"0.5\"/></Param>"));
    folder.getChildFile ("instruction.dorvakQV")
        .replaceWithText (documentWith ("<Param><PARAM id=\"width\" value=\"0.5\"/><?x?>text</Param>"));
    folder.getChildFile ("folder.dorvakQV").createDirectory();
    // Nothing opens the FIFO for writing, so a load that opened and read it like a plain file
    // would hang the test.
    ASSERT_EQ (mkfifo (folder.getChildFile ("fifo.dorvakQV").getFullPathName().toRawUTF8(), 0600), 0);

    Dorvaktemp24AudioProcessor p;
    fixtures::setAwayFromDefaults (p);
    const auto before = fixtures::valuesOf (p);
    // A path that no case uses, so any case that wrongly records its own path shows up.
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
    // pan's "nan", input's 1e999 (too large for a double, so it reads as infinity), output's
    // "loud" and midvol's missing value all fall back to defaults; sidevol's 5 is clamped to the
    // top of its range, 2.
    file.replaceWithText (documentWith ("<Preset>\r\n  <PARAM id=\"width\" value=\"0.5\"/>\r\n"
                                        "  <PARAM id=\"pan\" value=\"nan\"/>\r\n  <PARAM id=\"input\" value=\"1e999\"/>\r\n"
                                        "  <PARAM id=\"output\" value=\"loud\"/>\r\n  <PARAM id=\"midvol\"/>\r\n"
                                        "  <PARAM id=\"sidevol\" value=\"5\"/>\r\n</Preset>\r\n"));

    Dorvaktemp24AudioProcessor p;
    fixtures::setAwayFromDefaults (p);
    p.loadPresetFile (file);

    fixtures::expectValues (fixtures::valuesOf (p), fixtures::defaultsWith ({ { "width", 0.5f }, { "sidevol", 2.0f } }), "loaded");
    // The name comes from the file name "Other.dorvakQV", whatever the root is called.
    EXPECT_EQ (p.getCurrentPresetName(), "Other");

    // Saved again, it is our own format with all 42 values.
    p.savePresetFile (file);
    // Saving again always writes the "Param" root with every parameter, even though the loaded
    // file used a "Preset" root.
    const auto xml = juce::parseXML (file);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "Param");
    EXPECT_EQ (xml->getNumChildElements(), numParameters);
}

// Shapes that JUCE's XML reader reads safely, as other tools and editors write them: each loads
// the values it holds, and everything it leaves out takes its default.
TEST (PresetFile, DocumentsTheFrameworkReadsLoadTheirValues)
{
    const juce::String declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
    const juce::String root = "<Param>\r\n  <PARAM id=\"width\" value=\"0.5\"/>\r\n  <PARAM id=\"pan\" value=\"-0.25\"/>\r\n</Param>\r\n";
    // Copies the UTF-8 bytes without the closing NUL, so the file holds exactly the text.
    const auto text = [] (const juce::String& s) { return juce::MemoryBlock (s.toRawUTF8(), s.getNumBytesAsUTF8()); };

    struct Case
    {
        const char* name;
        juce::MemoryBlock bytes;
        bool frameworkAlone = true; // JUCE's reader takes the bytes as they are
    };

    const Case cases[] = {
        { "our own form", text (declaration + root) },
        { "no declaration", text (root) },
        { "a blank line before the declaration", text ("\r\n" + declaration + root) },
        { "spaces before the declaration", text ("   " + declaration + root) },
        { "a document type", text (declaration + "<!DOCTYPE Param>\r\n" + root) },
        { "a document type with a system identifier", text (declaration + "<!DOCTYPE Param SYSTEM \"param.dtd\">\r\n" + root) },
        { "a stylesheet instruction", text (declaration + "<?xml-stylesheet type=\"text/xsl\" href=\"p.xsl\"?>\r\n" + root) },
        { "comments and instructions around the root",
          text ("<!-- saved by hand -->" + declaration + "<?tool a?><!-- x -->" + root + "<!-- end --><?tool b?>\r\n") },
        { "a CDATA section", text (declaration + "<Param><![CDATA[ <notes> & more ]]>\r\n  <PARAM id=\"width\" value=\"0.5\"/>"
                                                 "<PARAM id=\"pan\" value=\"-0.25\"/></Param>") },
        { "a Latin-1 byte in a comment", bytesOf ("<?xml version=\"1.0\"?><!-- 90\xb0 -->"
                                                  "<Param><PARAM id=\"width\" value=\"0.5\"/>"
                                                  "<PARAM id=\"pan\" value=\"-0.25\"/></Param>") },
        // JUCE's reader takes this byte for the start of a three-byte character and loses its
        // place; decoded first, the document reads as it was meant.
        { "a Latin-1 letter in a comment", bytesOf ("<?xml version=\"1.0\"?><!-- r\xe9glage fin -->"
                                                    "<Param><PARAM id=\"width\" value=\"0.5\"/>"
                                                    "<PARAM id=\"pan\" value=\"-0.25\"/></Param>"), false },
        { "UTF-8 with its byte-order mark", text (juce::String::fromUTF8 ("\xef\xbb\xbf") + declaration + root) },
        { "UTF-16, little-endian, with its byte-order mark", utf16 (declaration + juce::String::fromUTF8 ("<!-- caf\xc3\xa9 \xf0\x9f\x8e\xb5 -->") + root, false) },
        { "UTF-16, big-endian, with its byte-order mark", utf16 (declaration + root, true) },
    };

    ScratchFolder scratch;
    const auto expected = fixtures::defaultsWith ({ { "width", 0.5f }, { "pan", -0.25f } });

    for (const auto& c : cases)
    {
        const auto file = scratch.folder.getChildFile ("Shape.dorvakQV");
        ASSERT_TRUE (file.replaceWithData (c.bytes.getData(), c.bytes.getSize())) << c.name;

        // JUCE's own parse serves as a reference only where it can read the bytes as they are; the
        // Latin-1 letter case turns this check off.
        if (c.frameworkAlone)
        {
            const auto framework = juce::parseXML (file);
            ASSERT_NE (framework, nullptr) << c.name;
            EXPECT_EQ (framework->getChildByAttribute ("id", "width")->getDoubleAttribute ("value"), 0.5) << c.name;
        }

        Dorvaktemp24AudioProcessor p;
        fixtures::setAwayFromDefaults (p);
        p.loadPresetFile (file);
        fixtures::expectValues (fixtures::valuesOf (p), expected, c.name);
        // A load that succeeds records the file's full path.
        EXPECT_EQ (p.currentPresetPath, file.getFullPathName()) << c.name;
    }
}

// Three ways a save can fail: the parent folder is a file, the target is a folder, or the disk
// fills. None of them may change a file that is already there or leave a partial file behind.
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
    // nameAfter follows from the path alone: New.dorvakQV cannot exist under a file, so its name
    // is "INIT"; Taken.dorvakQV exists as a folder, so it is "Taken"; Keep.dorvakQV is still
    // there, so it stays "Keep".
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
            // The limit sits in its own scope so the old limit and signal handler are back before
            // any file is read. A 100-byte cut is far smaller than a preset holding every
            // parameter.
            FileSizeLimit limit (c.fileSizeLimit);
            p.savePresetFile (c.target);
        }
        // The path is recorded even though the save failed.
        EXPECT_EQ (p.currentPresetPath, c.target.getFullPathName()) << c.name;
        EXPECT_EQ (p.getCurrentPresetName(), c.nameAfter) << c.name;
    }

    EXPECT_EQ (existing.loadFileAsString(), oldContent);
    EXPECT_EQ (aFolder.getChildFile ("inside").loadFileAsString(), "x");
    EXPECT_EQ (aFile.loadFileAsString(), "not a folder");

    // No temporary file is left behind.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 3);
}

// Only the last path component counts, and only its last extension is dropped. A leading dot does
// not start an extension, so ".hidden" stays whole, and "Ends." loses just its dot.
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
        // The file is created first because a path that names no existing file gives "INIT".
        file.create();
        EXPECT_EQ (PresetFile::nameFromPath (file.getFullPathName()), c.name) << c.relative;
    }

    // A folder that exists is named like a file would be, by its name without an extension.
    EXPECT_EQ (PresetFile::nameFromPath (folder.getFullPathName()), folder.getFileNameWithoutExtension()) << "a folder";
    EXPECT_EQ (PresetFile::nameFromPath (""), "INIT");
    EXPECT_EQ (PresetFile::nameFromPath (folder.getChildFile ("Gone.dorvakQV").getFullPathName()), "INIT");
    // A relative name gives "INIT" even if a file of that name sits in the working directory.
    EXPECT_EQ (PresetFile::nameFromPath ("Wide.dorvakQV"), "INIT") << "not a full path";
}
