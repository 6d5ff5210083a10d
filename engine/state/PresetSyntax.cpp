/*
 * Decides whether decoded preset text is a plain XML document fit for JUCE's reader. A Checker
 * walks the text once with a single cursor: document handles what surrounds the root, element and
 * content recurse into nested elements, and smaller readers take names, attribute values,
 * references, comments, CDATA and one restricted DOCTYPE. Each reader either moves past what it
 * recognised and returns true, or returns false and the whole check fails. Nothing backtracks, and
 * nesting depth and element count are capped by PresetSyntax's limits.
 */
#include "PresetSyntax.h"

namespace
{
class Checker
{
public:
    // The view is not copied, so the text must outlive the Checker.
    explicit Checker (std::string_view t) : text (t) {}

    // What JUCE's reader takes before the root element: white space, comments and processing
    // instructions (the XML declaration among them, wherever it stands), with at most one
    // document type declaration among them.
    bool document()
    {
        if (! miscellany())
            return false;

        // A DOCTYPE can only follow the first run of miscellany. A second one, or one after the
        // root, reaches element or the final position check and fails there.
        if (startsWith ("<!DOCTYPE") && ! (documentType() && miscellany()))
            return false;

        if (! element (1))
            return false;

        // Any trailing text other than space, comments or processing instructions leaves position
        // short of the end.
        return miscellany() && position == text.size();
    }

private:
    // Returns '\0' past the end, so every loop that stops on '\0' also stops at the end of text; a
    // real NUL byte inside the text reads the same way.
    char peek (size_t offset = 0) const { return position + offset < text.size() ? text[position + offset] : '\0'; }
    bool startsWith (std::string_view s) const { return text.substr (position, s.size()) == s; }

    static bool isSpace (char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    // Names are ASCII only, so a tag or attribute name containing any other byte fails.
    static bool isNameStart (char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':'; }
    static bool isNameChar (char c) { return isNameStart (c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

    void spaces() { while (isSpace (peek())) ++position; }

    // Skips an opening and whatever follows it up to and including the closing. The search
    // starts behind the opening, as JUCE's does: "<!-->" opens a comment, it does not close one.
    bool skipSection (std::string_view opening, std::string_view closing)
    {
        // For "<!-->" at position 0, the search for "-->" starts at 4, finds only ">", and fails.
        const auto found = text.find (closing, position + opening.size());
        if (found == std::string_view::npos)
            return false;
        position = found + closing.size();
        return true;
    }

    // White space, comments and processing instructions outside the root element.
    bool miscellany()
    {
        // Repeats until something other than space, a comment or a processing instruction starts.
        // An unclosed comment or instruction fails the whole document.
        for (spaces();; spaces())
        {
            if (startsWith ("<!--"))
            {
                if (! skipSection ("<!--", "-->"))
                    return false;
            }
            else if (startsWith ("<?"))
            {
                if (! skipSection ("<?", "?>"))
                    return false;
            }
            else
            {
                return true;
            }
        }
    }

    // "<!DOCTYPE", the root's name, and at most an external identifier (names and quoted
    // strings). No internal subset: that is where entities are declared, and JUCE expands them
    // without bound. JUCE finds the end by counting angle brackets, so none may stand inside.
    bool documentType()
    {
        position += 9; // "<!DOCTYPE"
        // At least one space must separate the keyword from the root name.
        if (! isSpace (peek()))
            return false;
        spaces();
        if (name().empty())
            return false;

        for (;;)
        {
            // Every further token must be preceded by space; only '>' may come directly.
            const auto hadSpace = isSpace (peek());
            spaces();

            const auto c = peek();
            if (c == '>')
            {
                ++position;
                return true;
            }
            if (! hadSpace)
                return false;

            if (c == '"' || c == '\'')
            {
                // A quoted string may not contain '<' or '>' and must close before the text ends.
                for (++position; peek() != c; ++position)
                    if (peek() == '\0' || peek() == '<' || peek() == '>')
                        return false;
                ++position;
            }
            else if (name().empty())
            {
                return false;
            }
        }
    }

    std::string_view name()
    {
        const auto start = position;
        // Returns an empty view without moving when no name starts here, and callers treat empty
        // as failure.
        if (! isNameStart (peek()))
            return {};
        while (isNameChar (peek()))
            ++position;
        return text.substr (start, position - start);
    }

    // "&amp;", "&lt;", "&gt;", "&quot;", "&apos;", or a character number of Unicode's range.
    bool reference()
    {
        ++position; // '&'
        // A named reference other than these five fails.
        for (const auto* named : { "amp;", "lt;", "gt;", "quot;", "apos;" })
            if (startsWith (named))
            {
                position += std::string_view (named).size();
                return true;
            }

        if (peek() != '#')
            return false;
        ++position;

        const bool hex = peek() == 'x';
        position += hex ? 1 : 0;
        long code = 0;
        int digits = 0;
        // "&#x41;" reads the hex digits 4 and 1, giving code 0x41, and stops at ';'. The loop
        // takes at most eight digits, and with eight, digits ends above seven so the reference
        // fails.
        for (;; ++position, ++digits)
        {
            const auto c = peek();
            const int digit = c >= '0' && c <= '9' ? c - '0'
                            : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                            : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (digit < 0 || digits > 7)
                break;
            code = code * (hex ? 16 : 10) + digit;
        }

        // Zero, surrogates, values above 0x10FFFF and a missing ';' are refused. Leading zeros
        // count as digits, so "&#00000065;", with eight digits, fails.
        if (digits == 0 || digits > 7 || peek() != ';' || code < 1 || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return false;
        ++position;
        return true;
    }

    bool attributeValue()
    {
        const auto quote = peek();
        if (quote != '"' && quote != '\'')
            return false;

        // '>' is allowed inside a value and the value may span lines, but '<' and any '&' not
        // starting a valid reference are refused.
        for (++position; peek() != quote; )
        {
            const auto c = peek();
            if (c == '\0' || c == '<')
                return false;
            if (c != '&')
                ++position;
            else if (! reference())
                return false;
        }
        ++position;
        return true;
    }

    bool element (int depth)
    {
        // elements counts every element opened across the whole document, not per level.
        if (depth > PresetSyntax::maxDepth || ++elements > PresetSyntax::maxElements || peek() != '<')
            return false;
        ++position;

        const auto tag = name();
        if (tag.empty())
            return false;

        for (;;)
        {
            // Attributes must be separated from the tag name and from each other by space, so <a
            // b="1"c="2"> fails at c.
            const auto hadSpace = isSpace (peek());
            spaces();

            if (startsWith ("/>"))
            {
                position += 2;
                return true;
            }
            if (peek() == '>')
            {
                ++position;
                break;
            }
            if (! hadSpace || name().empty())
                return false;

            spaces();
            if (peek() != '=')
                return false;
            ++position;
            spaces();
            if (! attributeValue())
                return false;
        }

        // The closing tag must repeat the opening name exactly, which makes every element properly
        // nested.
        return content (depth) && closingTag (tag);
    }

    bool content (int depth)
    {
        for (;;)
        {
            // Running out of text before a closing tag means an element was left unclosed.
            const auto c = peek();
            if (c == '\0')
                return false;

            // Any "</" ends this loop, whatever name follows; closingTag then compares it against
            // the opening tag.
            if (startsWith ("</"))
                return true;

            if (startsWith ("<!--"))
            {
                if (! skipSection ("<!--", "-->"))
                    return false;
            }
            else if (startsWith ("<![CDATA["))
            {
                if (! skipSection ("<![CDATA[", "]]>"))
                    return false;
            }
            else if (c == '<')
            {
                if (! element (depth + 1))
                    return false;
            }
            else if (c == '&')
            {
                if (! reference())
                    return false;
            }
            else
            {
                // Plain text, including a lone '>', is accepted byte by byte.
                ++position;
            }
        }
    }

    bool closingTag (std::string_view tag)
    {
        // Reached only with the cursor on "</", which is where content returns true.
        position += 2; // "</"
        if (name() != tag)
            return false;
        spaces();
        if (peek() != '>')
            return false;
        ++position;
        return true;
    }

    std::string_view text;
    size_t position = 0;
    int elements = 0;
};
} // namespace

namespace PresetSyntax
{
bool isPlainDocument (std::string_view text)
{
    // A new Checker is made for each call, so position and the element count never carry over
    // between documents.
    return Checker (text).document();
}
} // namespace PresetSyntax
