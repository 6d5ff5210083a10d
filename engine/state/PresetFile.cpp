/*
 * Reads, parses and writes preset files. Reading runs a size cap, RegularFile::read, text decoding
 * and a strict syntax check, and only then JUCE's XML parser and the ValueTree conversion; any
 * failed step yields an invalid tree. Writing serialises the whole tree into memory first, writes
 * it to a temporary file, and swaps that file in only after its size on disk matches.
 */
#include "PresetFile.h"

#include "PresetSyntax.h"
#include "PresetText.h"
#include "RegularFile.h"

namespace PresetFile
{
juce::ValueTree parse (const juce::MemoryBlock& bytes)
{
    // Checked here too, because parse can receive bytes that did not come through read.
    if (bytes.getSize() > (size_t) maxBytes)
        return {};

    const auto text = PresetText::decode (static_cast<const std::uint8_t*> (bytes.getData()), bytes.getSize());
    // The syntax check runs before JUCE's parser sees the text, so anything outside the plain
    // subset is refused rather than parsed.
    if (! text.has_value() || ! PresetSyntax::isPlainDocument (*text))
        return {};

    juce::XmlDocument document (juce::String::fromUTF8 (text->data(), (int) text->size()));
    const auto xml = document.getDocumentElement();
    if (xml == nullptr)
        return {};

    return juce::ValueTree::fromXml (*xml);
}

juce::ValueTree read (const juce::File& file)
{
    const auto bytes = RegularFile::read (file, maxBytes);
    return bytes.has_value() ? parse (*bytes) : juce::ValueTree();
}

bool write (const juce::ValueTree& tree, const juce::File& file)
{
    const auto xml = tree.createXml();
    // A default-constructed File names nothing, so there would be no target to replace.
    if (xml == nullptr || file == juce::File())
        return false;

    juce::XmlElement::TextFormat format;
    format.dtd = {};
    format.customEncoding = "UTF-8";
    format.addDefaultHeader = true;
    format.lineWrapLength = 60;
    format.newLineChars = "\r\n";

    juce::MemoryOutputStream document;
    xml->writeTo (document, format);

    // JUCE's own file writer does not notice a short write (a full disk, a file-size limit) and
    // would then put the truncated file in place of the old one; the size is checked here.
    juce::TemporaryFile temporary (file);
    {
        juce::FileOutputStream out (temporary.getFile());
        if (! out.openedOk() || ! out.write (document.getData(), document.getDataSize()))
            return false;
        out.flush();
        if (out.getStatus().failed())
            return false;
    }

    // Compares the bytes on disk with the bytes produced. On a mismatch the function returns
    // false, and the TemporaryFile destructor deletes the partial file.
    if (temporary.getFile().getSize() != (juce::int64) document.getDataSize())
        return false;

    return temporary.overwriteTargetFileWithTemporary();
}

juce::String nameFromPath (const juce::String& path)
{
    if (path.isEmpty() || ! juce::File::isAbsolutePath (path) || ! juce::File (path).exists())
        return "INIT";

    // With '/' as separator, "/p/My Bass.xml" gives start 3 and dot 10, so the name is "My Bass".
    // In "/p.d/x" the only dot lies before start, so the whole "x" is kept; ".hidden" has dot
    // equal to start and is kept whole too.
    const auto start = path.lastIndexOfChar (juce::File::getSeparatorChar()) + 1;
    const auto dot = path.lastIndexOfChar ('.');
    return dot > start ? path.substring (start, dot) : path.substring (start);
}
} // namespace PresetFile
