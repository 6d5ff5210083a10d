/*
 * Turns preset bytes into well-formed UTF-8. decode picks UTF-16 in either byte order or UTF-8
 * from the leading mark, checks each UTF-8 sequence with sequenceLength, and re-encodes any byte
 * outside one as its Latin-1 character through appendUtf8. asWrittenUtf8 runs the same checks
 * without copying and returns a view into the caller's bytes, so those bytes must outlive the
 * view.
 */
#include "PresetText.h"

#include <juce_core/juce_core.h>

namespace
{
void appendUtf8 (std::string& out, char32_t c)
{
    // Four bytes hold the longest encoding, reached only above U+FFFF; every caller passes at most
    // U+10FFFF.
    char encoded[4];
    juce::CharPointer_UTF8 end (encoded);
    end.write ((juce::juce_wchar) c);
    out.append (encoded, (std::size_t) (end.getAddress() - encoded));
}

// The length of the well-formed UTF-8 sequence (RFC 3629: no overlong forms, no surrogates,
// nothing above U+10FFFF) that starts the bytes, or 0 when they start none.
std::size_t sequenceLength (const std::uint8_t* bytes, std::size_t remaining)
{
    const auto lead = bytes[0];
    if (lead < 0x80)
        return 1;

    // Continuation bytes, the overlong leads 0xc0 and 0xc1, and leads from 0xf5 up give 0.
    // remaining <= extra means the sequence would run past the end.
    const std::size_t extra = lead >= 0xc2 && lead <= 0xdf ? 1 : lead >= 0xe0 && lead <= 0xef ? 2 : lead >= 0xf0 && lead <= 0xf4 ? 3 : 0;
    if (extra == 0 || remaining <= extra)
        return 0;

    // The second byte's range is narrower after these leads.
    const auto second = bytes[1];
    // 0xe0 needs at least 0xa0, since lower is overlong below U+0800. 0xed stops at 0x9f, which
    // shuts out the surrogates. 0xf0 needs 0x90 and 0xf4 stops at 0x8f, which bounds the code
    // point to U+10000 through U+10FFFF.
    const auto low = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
    const auto high = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
    if (second < low || second > high)
        return 0;

    for (std::size_t k = 2; k <= extra; ++k)
        if ((bytes[k] & 0xc0) != 0x80)
            return 0;

    return extra + 1;
}

bool isUtf8ByteOrderMark (const std::uint8_t* bytes, std::size_t size)
{
    return size >= 3 && bytes[0] == 0xef && bytes[1] == 0xbb && bytes[2] == 0xbf;
}

std::string fromUtf8OrLatin1 (const std::uint8_t* bytes, std::size_t size)
{
    std::string text;
    text.reserve (size);

    for (std::size_t i = 0; i < size;)
    {
        if (const auto length = sequenceLength (bytes + i, size - i); length > 0)
        {
            text.append (reinterpret_cast<const char*> (bytes + i), length);
            i += length;
        }
        else
        {
            // A stray byte such as 0xe9 becomes U+00E9, written as c3 a9.
            appendUtf8 (text, bytes[i++]);
        }
    }

    return text;
}

std::optional<std::string> fromUtf16 (const std::uint8_t* bytes, std::size_t size, bool bigEndian)
{
    if (size % 2 != 0)
        return std::nullopt;

    const auto unitAt = [&] (std::size_t i) -> char32_t
    {
        return bigEndian ? (char32_t) ((bytes[i] << 8) | bytes[i + 1]) : (char32_t) ((bytes[i + 1] << 8) | bytes[i]);
    };

    std::string text;
    text.reserve (size);

    for (std::size_t i = 0; i < size; i += 2)
    {
        auto c = unitAt (i);

        if (c >= 0xdc00 && c <= 0xdfff)
            return std::nullopt;

        if (c >= 0xd800 && c <= 0xdbff)
        {
            // A high surrogate in the last unit has no partner.
            if (i + 2 >= size)
                return std::nullopt;

            const auto low = unitAt (i + 2);
            if (low < 0xdc00 || low > 0xdfff)
                return std::nullopt;

            // For example, D83D followed by DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            c = 0x10000 + ((c - 0xd800) << 10) + (low - 0xdc00);
            // Steps over the low unit; the loop then steps past it.
            i += 2;
        }

        appendUtf8 (text, c);
    }

    return text;
}
} // namespace

namespace PresetText
{
std::optional<std::string> decode (const std::uint8_t* bytes, std::size_t size)
{
    std::optional<std::string> text;

    if (size >= 2 && bytes[0] == 0xff && bytes[1] == 0xfe)
        text = fromUtf16 (bytes + 2, size - 2, false);
    else if (size >= 2 && bytes[0] == 0xfe && bytes[1] == 0xff)
        text = fromUtf16 (bytes + 2, size - 2, true);
    else if (isUtf8ByteOrderMark (bytes, size))
        text = fromUtf8OrLatin1 (bytes + 3, size - 3);
    else
        text = fromUtf8OrLatin1 (bytes, size);

    // JUCE's reader takes a NUL for the end of its text and would read a cut-off document.
    if (! text.has_value() || text->empty() || text->find ('\0') != std::string::npos)
        return std::nullopt;

    return text;
}

std::optional<std::string_view> asWrittenUtf8 (const std::uint8_t* bytes, std::size_t size)
{
    if (isUtf8ByteOrderMark (bytes, size))
    {
        bytes += 3;
        size -= 3;
    }

    for (std::size_t i = 0; i < size;)
    {
        const auto length = sequenceLength (bytes + i, size - i);
        // A NUL byte passes sequenceLength as a one-byte sequence, so it is refused separately.
        if (length == 0 || bytes[i] == 0)
            return std::nullopt;
        i += length;
    }

    // Checked after the mark is removed, so a lone mark also gives nothing.
    if (size == 0)
        return std::nullopt;

    return std::string_view (reinterpret_cast<const char*> (bytes), size);
}
} // namespace PresetText
