#include "PresetFile.h"

#include <filesystem>

namespace
{
// Counts opening tags ("<" not followed by "/", "!" or "?"), an upper bound on both the number
// of elements and their nesting depth.
int countOpeningTags (const juce::String& text)
{
    int count = 0;
    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
        if (*p == '<')
        {
            const auto next = *(p + 1);
            if (next != '/' && next != '!' && next != '?')
                ++count;
        }
    return count;
}
} // namespace

namespace PresetFile
{
juce::ValueTree parse (const juce::MemoryBlock& bytes)
{
    if (bytes.getSize() > (size_t) maxBytes)
        return {};

    // Decodes UTF-8 and byte-order-marked UTF-16 the way JUCE reads a text file.
    juce::MemoryInputStream input (bytes, false);
    const auto text = input.readEntireStreamAsString();

    // Our presets carry no DTD. Refusing one keeps JUCE's reader from expanding entities
    // (recursively, and from other files) on behalf of a crafted document.
    if (text.containsIgnoreCase ("<!DOCTYPE") || countOpeningTags (text) > maxElements)
        return {};

    juce::XmlDocument document (text);
    const auto xml = document.getDocumentElement();
    if (xml == nullptr)
        return {};

    return juce::ValueTree::fromXml (*xml);
}

juce::ValueTree read (const juce::File& file)
{
    // A FIFO or device would block or never end; only a regular file of a sane size is opened.
    std::error_code error;
    const std::filesystem::path path (file.getFullPathName().toStdString());
    if (! std::filesystem::is_regular_file (path, error) || file.getSize() > maxBytes)
        return {};

    juce::FileInputStream input (file);
    if (! input.openedOk())
        return {};

    // Reads one byte past the limit, so that a file that grew meanwhile is still refused.
    juce::MemoryBlock bytes;
    input.readIntoMemoryBlock (bytes, (ssize_t) maxBytes + 1);
    if (input.getStatus().failed())
        return {};

    return parse (bytes);
}

bool write (const juce::ValueTree& tree, const juce::File& file)
{
    const auto xml = tree.createXml();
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

    if (temporary.getFile().getSize() != (juce::int64) document.getDataSize())
        return false;

    return temporary.overwriteTargetFileWithTemporary();
}

juce::String nameFromPath (const juce::String& path)
{
    if (path.isEmpty() || ! juce::File::isAbsolutePath (path) || ! juce::File (path).exists())
        return "INIT";

    const auto start = path.lastIndexOfChar (juce::File::getSeparatorChar()) + 1;
    const auto dot = path.lastIndexOfChar ('.');
    return dot > start ? path.substring (start, dot) : path.substring (start);
}
} // namespace PresetFile
