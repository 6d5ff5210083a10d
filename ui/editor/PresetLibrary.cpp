/*
 * Lists a folder's preset files in a stable order and does the index arithmetic for stepping. The
 * browser lists the folder afresh, finds the current name's index, then steps from it.
 */
#include "PresetLibrary.h"

#include <algorithm>

namespace presetLibrary
{
bool nameLess (const juce::File& a, const juce::File& b)
{
    return a.getFileNameWithoutExtension().compareIgnoreCase (b.getFileNameWithoutExtension()) < 0;
}

juce::Array<juce::File> list (const juce::File& presetFolder)
{
    auto files = presetFolder.findChildFiles (juce::File::findFiles, false, wildcard);

    std::sort (files.begin(), files.end(), [] (const juce::File& a, const juce::File& b)
    {
        if (nameLess (a, b))
            return true;
        if (nameLess (b, a))
            return false;
        // Ties are settled by a case-sensitive compare of the full file names.
        return a.getFileName().compare (b.getFileName()) < 0;
    });

    return files;
}

int positionOf (const juce::Array<juce::File>& files, const juce::String& name)
{
    for (int i = 0; i < files.size(); ++i)
        if (files.getReference (i).getFileNameWithoutExtension() == name)
            return i;

    // An unknown name counts as the first file, so +1 from it lands on the second file.
    return 0;
}

int stepFrom (int position, int count, int delta)
{
    jassert (count > 0);
    // Adding count keeps negative sums in range: position 0, delta -1 and count 5 give (-1 % 5 +
    // 5) % 5 = 4.
    return ((position + delta) % count + count) % count;
}
} // namespace presetLibrary
