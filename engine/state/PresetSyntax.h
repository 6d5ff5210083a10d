#pragma once

#include <string_view>

// The plain XML that preset documents use, checked before JUCE's XML reader sees a document.
// That reader trusts its input: crafted documents make it loop for ever, read past the end of
// its text, recurse until the stack runs out or expand entities without bound. A document of
// this plain form (white space, comments and processing instructions around the root element, a
// document type declaration without an internal subset, elements with quoted attributes, the
// predefined and numeric character references, text and CDATA sections) gives it none of those
// chances, and every preset that JUCE writes has this form.
namespace PresetSyntax
{
// Elements and nesting allowed: far more than any preset needs (43 elements, 2 levels).
inline constexpr int maxElements = 1024;
inline constexpr int maxDepth = 32;

// Whether the UTF-8 text is one such document.
bool isPlainDocument (std::string_view text);
} // namespace PresetSyntax
