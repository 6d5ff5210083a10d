#include "PluginEditor.h"
#include "SettingsFile.h"
#include "SettingsFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>

using namespace std::string_literals;

namespace
{
using settingsFiles::bytesOf;
const auto settingsFile = settingsFiles::store;
const auto setAsideFile = [] { return settingsFiles::setAside(); };

// The store's own file as JUCE writes it, holding the window size given.
std::string storeFile (int width, int height)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<PROPERTIES>\n  <VALUE name=\"gui/height\" val=\""
         + std::to_string (height) + "\"/>\n  <VALUE name=\"gui/width\" val=\"" + std::to_string (width)
         + "\"/>\n</PROPERTIES>\n";
}

// The document with one more element before the root's closing tag.
std::string withElement (std::string document, const std::string& element)
{
    return document.insert (document.find ("</PROPERTIES>"), element);
}

// The store's file cut after its last value, the closing tag never written.
const auto torn = storeFile (600, 600).substr (0, storeFile (600, 600).find ("</PROPERTIES>"));

enum class Kind { regular, fifo, folder };

void place (Kind kind, const std::string& bytes)
{
    settingsFile().getParentDirectory().deleteRecursively();
    ASSERT_TRUE (settingsFile().getParentDirectory().createDirectory());

    if (kind == Kind::fifo)
        ASSERT_EQ (mkfifo (settingsFile().getFullPathName().toRawUTF8(), 0600), 0);
    else if (kind == Kind::folder)
        ASSERT_TRUE (settingsFile().getChildFile ("inside").create());
    else
        ASSERT_TRUE (settingsFiles::write (settingsFile(), bytes));
}

std::filesystem::file_type kindAt (const juce::File& file)
{
    std::error_code error;
    return std::filesystem::symlink_status (file.getFullPathName().toStdString(), error).type();
}
} // namespace

// JUCE's settings reader trusts its input: malformed UTF-8 makes it step over the end of its
// text. A file it must not read is moved aside before the store opens, whole, and the editor
// opens at the default size; the next save writes a fresh file in its place.
TEST (DamagedSettings, TheEditorOpensAtTheDefaultsAndTheFileIsSetAside)
{
    struct Case
    {
        const char* what;
        Kind kind;
        std::string bytes;
        int size; // the width and height the editor opens at
        bool setAside;
    };

    // Padded inside the root element, where JUCE's reader would still read it whole.
    std::string oversized = storeFile (600, 600);
    oversized.insert (oversized.find ("  <VALUE"), "  <!--" + std::string (9000, 'x') + "-->\n");

    // The FIFO comes last: a reader that opens it waits for a writer for ever.
    const Case cases[] = {
        { "as JUCE writes it", Kind::regular, storeFile (500, 500), 500, false },
        { "with a byte-order mark and a character beyond ASCII", Kind::regular,
          "\xef\xbb\xbf" + withElement (storeFile (500, 500), "  <VALUE name=\"x\" val=\"Gr\xc3\xb6\xc3\x9f" "e\"/>\n"),
          500, false },
        { "cut after its last value with a stray byte", Kind::regular, torn + "\xf1", 400, true },
        { "the root element and a stray byte", Kind::regular, "<PROPERTIES>\xf1", 400, true },
        { "cut inside a two-byte character", Kind::regular, torn + "\xc3", 400, true },
        { "cut inside a three-byte character", Kind::regular, torn + "\xe2\x82", 400, true },
        { "a value behind a NUL", Kind::regular, "<PROPERTIES>\0<VALUE name=\"gui/width\" val=\"600\"/></PROPERTIES>"s, 400, true },
        // A reader that steps over the NUL reads the values behind it.
        { "a stray lead byte before a NUL, values behind it", Kind::regular,
          "<PROPERTIES>\xf1\0\0\0<VALUE name=\"gui/width\" val=\"600\"/><VALUE name=\"gui/height\" val=\"600\"/></PROPERTIES>"s,
          400, true },
        { "Latin-1 text", Kind::regular, withElement (storeFile (600, 600), "<VALUE name=\"x\" val=\"Gr\xf6\xdf" "e\"/>"), 400, true },
        { "ASCII junk", Kind::regular, "garbage, not a document\n", 400, true },
        // To expand an entity of its own, the store's reader would read the named file for ever.
        { "an entity from the file a document type names", Kind::regular,
          "<!DOCTYPE PROPERTIES SYSTEM \"/dev/zero\">\n"
              + withElement (storeFile (600, 600).substr (storeFile (600, 600).find ("<PROPERTIES>")), "<VALUE name=\"x\" val=\"&z;\"/>"),
          400, true },
        { "a sound document over the size limit", Kind::regular, oversized, 400, true },
        { "a folder", Kind::folder, {}, 400, true },
        { "a FIFO", Kind::fifo, {}, 400, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ASSERT_NO_FATAL_FAILURE (place (c.kind, c.bytes));
        const auto kind = kindAt (settingsFile());

        {
            Dorvaktemp24AudioProcessor processor;
            std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
            ASSERT_NE (editor, nullptr);
            EXPECT_EQ (editor->getWidth(), c.size);
            EXPECT_EQ (editor->getHeight(), c.size);
        }

        if (c.setAside)
        {
            EXPECT_EQ (kindAt (setAsideFile()), kind) << "set aside as it was";
            // Reading a FIFO would wait for a writer.
            if (c.kind == Kind::regular)
            {
                EXPECT_EQ (bytesOf (setAsideFile()), c.bytes);
            }
            EXPECT_EQ (setAsideFile().getChildFile ("inside").existsAsFile(), c.kind == Kind::folder);
        }
        else
        {
            EXPECT_FALSE (setAsideFile().exists());
        }

        // The store saved what the editor set as it closed: a fresh file that the next opening reads.
        const auto sound = SettingsFile::isSound (settingsFile());
        EXPECT_TRUE (sound);
        if (! sound)
            continue;

        const auto fresh = juce::parseXMLIfTagMatches (settingsFile(), "PROPERTIES");
        const auto* width = fresh != nullptr ? fresh->getChildByAttribute ("name", "gui/width") : nullptr;
        EXPECT_TRUE (width != nullptr && width->getIntAttribute ("val") == c.size);
    }

    settingsFile().getParentDirectory().deleteRecursively();
}
