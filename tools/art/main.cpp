// Writes the editor's images. Each argument is an output path; its file name chooses the image
// (vscope_skin.png, Dorvak_Logo_C100.png, refresh348128.png, floppy_up.png, floppy_down.png).

#include "Artwork.h"
#include "PngWriter.h"

#include <iostream>

// Paths are resolved against the working directory. Only the file name picks the image, so any
// folder works.
int main (int argc, char** argv)
{
    if (argc < 2)
    {
        std::cerr << "usage: quelvane_art <output.png>...\n";
        return 2;
    }

    // Images are written in argument order. The first unknown name stops the run with exit code 2,
    // and the first failed write stops it with 1; files written before that point stay on disk.
    for (int i = 1; i < argc; ++i)
    {
        const juce::File file (juce::File::getCurrentWorkingDirectory().getChildFile (argv[i]));
        const auto name = file.getFileName();
        juce::Image image;
        auto channels = PngChannels::rgba;

        if (name == "vscope_skin.png")               image = Artwork::background();
        else if (name == "Dorvak_Logo_C100.png")     image = Artwork::logo();
        else if (name == "refresh348128.png")        image = Artwork::reset();
        else if (name == "floppy_up.png")            { image = Artwork::floppy (false); channels = PngChannels::greyAlpha; }
        else if (name == "floppy_down.png")          { image = Artwork::floppy (true);  channels = PngChannels::greyAlpha; }
        else
        {
            std::cerr << "quelvane_art: no image is called " << name << "\n";
            return 2;
        }

        if (! writePng (image, channels, file))
        {
            std::cerr << "quelvane_art: could not write " << file.getFullPathName() << "\n";
            return 1;
        }
    }

    return 0;
}
