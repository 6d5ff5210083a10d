#include "SettingsFile.h"

#include "PresetSyntax.h"
#include "PresetText.h"
#include "RegularFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace
{
enum class Move { done, nameTaken, failed };

Move moveWithoutReplacing (const std::filesystem::path& from, const std::filesystem::path& to)
{
   #if JUCE_LINUX
    if (renameat2 (AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return Move::done;
    if (errno == EEXIST)
        return Move::nameTaken;
    // A file system that cannot refuse to replace is handled below, where another process could
    // take the name between the look and the move.
    if (errno != EINVAL && errno != ENOSYS)
        return Move::failed;
   #endif

    std::error_code error;
    if (std::filesystem::symlink_status (to, error).type() != std::filesystem::file_type::not_found)
        return Move::nameTaken;

    std::filesystem::rename (from, to, error);
    return error ? Move::failed : Move::done;
}

// Whether the store would read anything at the path: something there (links followed, as the
// store follows them) that it can open. A file it cannot open, such as another user's common file,
// is no danger to it, and one that could not be moved would otherwise keep the store closed.
bool storeCanRead (const std::filesystem::path& path)
{
    return access (path.c_str(), R_OK) == 0;
}
} // namespace

namespace SettingsFile
{
bool isSound (const juce::File& file)
{
    const auto bytes = RegularFile::read (file, maxBytes);
    return bytes.has_value() && isSoundText (bytes->getData(), bytes->getSize());
}

bool isSoundText (const void* bytes, size_t size)
{
    if (size > (size_t) maxBytes)
        return false;

    // The store's reader opens the file a document type names only to expand an entity other
    // than XML's own, and the plain form has none.
    const auto text = PresetText::asWrittenUtf8 (static_cast<const std::uint8_t*> (bytes), size);
    return text.has_value() && PresetSyntax::isPlainDocument (*text);
}

bool setAsideIfDamaged (const juce::File& file)
{
    const std::filesystem::path path (file.getFullPathName().toStdString());
    if (! storeCanRead (path) || isSound (file))
        return true;

    for (int n = 1; n <= maxSetAsideNames; ++n)
    {
        auto name = path;
        name += n == 1 ? ".damaged" : ".damaged-" + std::to_string (n);

        const auto moved = moveWithoutReplacing (path, name);
        if (moved == Move::done)
            return true;
        if (moved == Move::failed)
            break;
    }

    // Another instance of the plug-in may have moved it meanwhile, or saved a sound one.
    return ! storeCanRead (path) || isSound (file);
}
} // namespace SettingsFile
