#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The text of a preset document, decoded from its bytes into well-formed UTF-8. JUCE's own text
// decoding trusts its input (malformed UTF-8 makes its XML reader read past the end), so what it
// is given has been decoded here first.
namespace PresetText
{
// UTF-16 in either byte order, marked by its byte-order mark, is decoded as such. Any other bytes
// are UTF-8 (a byte-order mark allowed) in which a byte that belongs to no well-formed sequence
// stands for the Latin-1 character of its value, as a text editor in a Latin-1 setting writes
// one. Nothing when the text is empty or holds a NUL character, or when UTF-16 has an odd number
// of bytes or a surrogate without its partner.
std::optional<std::string> decode (const std::uint8_t* bytes, std::size_t size);

// The bytes as they stand, without a leading UTF-8 byte-order mark, when they are well-formed
// UTF-8 with no NUL: text that JUCE's decoding takes as it is, for a reader that cannot be given
// the decoded text instead. Nothing when they are not, or when no text is left.
std::optional<std::string_view> asWrittenUtf8 (const std::uint8_t* bytes, std::size_t size);
} // namespace PresetText
