#include "StateBlock.h"

namespace
{
// JUCE's own reader trusts the data: it reserves storage for any child count it reads, recurses
// without limit, and hands back whatever it read before a truncation as a valid tree. So the
// block is first walked here, byte for byte as that reader would consume it, checking every
// count and size against the bytes actually present; only a block that walks cleanly is read.
class BlockWalker
{
public:
    BlockWalker (const juce::uint8* bytes, size_t numBytes) noexcept : data (bytes), size (numBytes) {}

    bool tree (int depth) noexcept
    {
        bool emptyType = true;
        if (depth > StateBlock::maxDepth || ! string (emptyType) || emptyType)
            return false;

        int numProperties = 0;
        if (! count (numProperties))
            return false;

        for (int i = 0; i < numProperties; ++i)
        {
            bool emptyName = true;
            if (! string (emptyName) || emptyName || ! value (depth))
                return false;
        }

        int numChildren = 0;
        if (! count (numChildren))
            return false;

        for (int i = 0; i < numChildren; ++i)
            if (! tree (depth + 1))
                return false;

        return true;
    }

    size_t consumed() const noexcept { return position; }

private:
    // The var markers of JUCE's binary format.
    enum Marker : juce::uint8 { intMarker = 1, boolTrue, boolFalse, doubleMarker, stringMarker, int64Marker, arrayMarker };

    size_t remaining() const noexcept { return size - position; }

    bool skip (size_t n) noexcept
    {
        if (n > remaining())
            return false;
        position += n;
        return true;
    }

    bool byte (juce::uint8& b) noexcept
    {
        if (remaining() < 1)
            return false;
        b = data[position++];
        return true;
    }

    bool compressedInt (int& result) noexcept
    {
        juce::uint8 sizeByte = 0;
        if (! byte (sizeByte))
            return false;

        const auto numBytes = (size_t) (sizeByte & 0x7f);
        if (numBytes > 4 || numBytes > remaining())
            return false;

        juce::uint32 magnitude = 0;
        for (size_t i = 0; i < numBytes; ++i)
            magnitude |= (juce::uint32) data[position + i] << (8 * i);
        position += numBytes;

        // The framework negates the 32-bit value; that must not overflow.
        const auto value = (juce::int64) (juce::int32) magnitude;
        if ((sizeByte & 0x80) != 0 && value == std::numeric_limits<juce::int32>::min())
            return false;

        result = (int) ((sizeByte & 0x80) != 0 ? -value : value);
        return true;
    }

    bool count (int& result) noexcept { return compressedInt (result) && result >= 0; }

    // A NUL-terminated string that ends inside the block.
    bool string (bool& isEmpty) noexcept
    {
        const auto start = position;
        while (position < size)
            if (data[position++] == 0)
            {
                isEmpty = position - start == 1;
                return true;
            }
        return false;
    }

    bool value (int depth) noexcept
    {
        int numBytes = 0;
        if (! compressedInt (numBytes) || numBytes < 0)
            return false;
        if (numBytes == 0)
            return true; // a void value

        juce::uint8 marker = 0;
        if (! byte (marker))
            return false;

        const auto payload = (size_t) numBytes - 1;
        switch (marker)
        {
            case intMarker:    return payload == 4 && skip (4);
            case int64Marker:
            case doubleMarker: return payload == 8 && skip (8);
            case boolTrue:
            case boolFalse:    return payload == 0;
            case arrayMarker:  return array (payload, depth);
            default:           return skip (payload); // strings, binary data and unknown kinds
        }
    }

    bool array (size_t payload, int depth) noexcept
    {
        if (depth >= StateBlock::maxDepth || payload > remaining())
            return false;

        const auto end = position + payload;
        int numElements = 0;
        if (! count (numElements))
            return false;

        for (int i = 0; i < numElements; ++i)
            if (! value (depth + 1))
                return false;

        return position == end;
    }

    const juce::uint8* data;
    size_t size;
    size_t position = 0;
};
} // namespace

namespace StateBlock
{
juce::ValueTree read (const void* data, size_t numBytes)
{
    if (data == nullptr || numBytes == 0 || numBytes > maxBytes)
        return {};

    BlockWalker walker (static_cast<const juce::uint8*> (data), numBytes);
    if (! walker.tree (0))
        return {};

    juce::MemoryInputStream input (data, walker.consumed(), false);
    return juce::ValueTree::readFromStream (input);
}
} // namespace StateBlock
