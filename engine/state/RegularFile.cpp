#include "RegularFile.h"

#include <filesystem>

namespace RegularFile
{
std::optional<juce::MemoryBlock> read (const juce::File& file, juce::int64 maxBytes)
{
    std::error_code error;
    const std::filesystem::path path (file.getFullPathName().toStdString());
    if (! std::filesystem::is_regular_file (path, error) || file.getSize() > maxBytes)
        return std::nullopt;

    juce::FileInputStream input (file);
    if (! input.openedOk())
        return std::nullopt;

    // Reads one byte past the limit, so that a file that grew meanwhile is still refused.
    juce::MemoryBlock bytes;
    input.readIntoMemoryBlock (bytes, (ssize_t) maxBytes + 1);
    if (input.getStatus().failed() || (juce::int64) bytes.getSize() > maxBytes)
        return std::nullopt;

    return bytes;
}
} // namespace RegularFile
