#include "PresetFile.h"

#include "PresetSyntax.h"

#include <cstring>
#include <filesystem>
#include <optional>

namespace
{
// Well-formed UTF-8 (RFC 3629): no stray continuation bytes, no truncated or overlong
// sequences, no surrogates, nothing above U+10FFFF.
bool isWellFormedUtf8 (const juce::uint8* bytes, size_t size)
{
    for (size_t i = 0; i < size;)
    {
        const auto lead = bytes[i];
        if (lead < 0x80)
        {
            ++i;
            continue;
        }

        const auto extra = lead >= 0xc2 && lead <= 0xdf ? 1 : lead >= 0xe0 && lead <= 0xef ? 2 : lead >= 0xf0 && lead <= 0xf4 ? 3 : 0;
        if (extra == 0 || size - i <= (size_t) extra)
            return false;

        // The second byte's range is narrower after these leads.
        const auto second = bytes[i + 1];
        const auto low = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
        const auto high = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
        if (second < low || second > high)
            return false;

        for (int k = 2; k <= extra; ++k)
            if ((bytes[i + (size_t) k] & 0xc0) != 0x80)
                return false;

        i += (size_t) extra + 1;
    }
    return true;
}

// The document as text, when it is UTF-8 (a byte-order mark allowed) without NUL bytes. JUCE's
// text decoding trusts its input: malformed UTF-8 makes its XML reader read past the end.
std::optional<juce::String> utf8Text (const juce::MemoryBlock& bytes)
{
    auto* data = static_cast<const char*> (bytes.getData());
    auto size = bytes.getSize();

    if (size >= 3 && juce::CharPointer_UTF8::isByteOrderMark (data))
    {
        data += 3;
        size -= 3;
    }

    if (size == 0 || std::memchr (data, 0, size) != nullptr || ! isWellFormedUtf8 (reinterpret_cast<const juce::uint8*> (data), size))
        return std::nullopt;

    return juce::String::fromUTF8 (data, (int) size);
}
} // namespace

namespace PresetFile
{
juce::ValueTree parse (const juce::MemoryBlock& bytes)
{
    if (bytes.getSize() > (size_t) maxBytes)
        return {};

    const auto text = utf8Text (bytes);
    if (! text.has_value() || ! PresetSyntax::isPlainDocument (text->toStdString()))
        return {};

    juce::XmlDocument document (*text);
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
