/*
 * Draws white shapes on transparent square ARGB software images: a lettered background, a ringed
 * "D" logo, a two-arrow reset icon and a floppy disk with an optional downward arrow. Each
 * function builds its own image and Graphics context and returns the image. The functions share
 * only the file-level colour, pi and the blank image helper, so they can be called in any order.
 */
#include "Artwork.h"

#include <BinaryData.h>

namespace
{
    const auto white = juce::Colours::white;
    constexpr auto pi = juce::MathConstants<float>::pi;

    juce::Image blank (int size)
    {
        // Passing true clears the pixels, so anything left unpainted stays fully transparent.
        return juce::Image (juce::Image::ARGB, size, size, true, juce::SoftwareImageType());
    }

    // A point at the given angle (clockwise from twelve o'clock) on a circle.
    juce::Point<float> onCircle (juce::Point<float> centre, float radius, float angle)
    {
        return centre.getPointOnCircumference (radius, angle);
    }
}

namespace Artwork
{
    juce::Image background()
    {
        auto image = blank (1600);
        juce::Graphics g (image);

        // The typeface comes from font data embedded in the binary, not from an installed font.
        const auto typeface = juce::Typeface::createSystemTypefaceFor (BinaryData::BAHNSCHRIFT_TTF,
                                                                       (size_t) BinaryData::BAHNSCHRIFT_TTFSize);
        const auto font = juce::Font (juce::FontOptions (typeface)).withHeight (150.0f).withExtraKerningFactor (0.35f);

        juce::GlyphArrangement glyphs;
        glyphs.addLineOfText (font, "QUELVANE", 0.0f, 0.0f);
        juce::Path lettering;
        glyphs.createPath (lettering);

        // Centred across, its top 64 px below the edge; the tracking's trailing space is left out.
        const auto bounds = lettering.getBounds();
        // The glyphs sit on a baseline at y = 0, so the path's top is negative. For example, a
        // bounds centre x of 500 and top y of -110 give a shift of (300, 174).
        lettering.applyTransform (juce::AffineTransform::translation (800.0f - bounds.getCentreX(), 64.0f - bounds.getY()));

        g.setColour (white);
        g.fillPath (lettering);
        return image;
    }

    juce::Image logo()
    {
        auto image = blank (100);
        juce::Graphics g (image);
        g.setColour (white);
        // The stroke is centred on the ellipse outline, so the 6 px ring spans 3 to 97 and leaves
        // a 3 px margin on each side.
        g.drawEllipse (6.0f, 6.0f, 88.0f, 88.0f, 6.0f);

        // A "D": a stem and a half-round bowl, centred in the ring.
        juce::Path letter;
        letter.startNewSubPath (33.0f, 28.0f);
        letter.lineTo (45.0f, 28.0f);
        // The arc runs clockwise from angle 0 (top, y 28) to pi (bottom, y 72) through x 67. The
        // letter spans x 33 to 67 and y 28 to 72, both centred on 50.
        letter.addCentredArc (45.0f, 50.0f, 22.0f, 22.0f, 0.0f, 0.0f, pi, false);
        letter.lineTo (33.0f, 72.0f);
        letter.closeSubPath();
        g.strokePath (letter, juce::PathStrokeType (7.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::square));
        return image;
    }

    juce::Image reset()
    {
        auto image = blank (128);
        juce::Graphics g (image);
        g.setColour (white);

        const juce::Point<float> centre (64.0f, 64.0f);
        const auto radius = 40.0f;
        const juce::PathStrokeType stroke (12.0f, juce::PathStrokeType::curved, juce::PathStrokeType::butt);

        // Two arcs chasing each other clockwise, each ending in an arrowhead along its tangent.
        for (const auto start : { 0.0f, pi })
        {
            const auto from = start + 0.45f;
            // Each arc covers pi - 1.2 radians, which leaves a 1.2 radian gap before the other arc
            // for its arrowhead.
            const auto to = start + pi - 0.75f;

            juce::Path arc;
            arc.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, from, to, true);
            g.strokePath (arc, stroke);

            const auto end = onCircle (centre, radius, to);
            // With angles measured clockwise from twelve, a point sits at (sin a, -cos a) from the
            // centre, so (cos a, sin a) is the unit tangent pointing clockwise.
            const juce::Point<float> along (std::cos (to), std::sin (to));
            const auto outward = (end - centre) / radius;

            juce::Path head;
            // The base is 30 px across the 12 px stroke, and the tip lies 20 px ahead along the
            // tangent.
            head.addTriangle (end + outward * 15.0f, end - outward * 15.0f, end + along * 20.0f);
            g.fillPath (head);
        }

        return image;
    }

    juce::Image floppy (bool withDownwardArrow)
    {
        auto image = blank (1024);
        juce::Graphics g (image);

        // Body: a rounded square with its top-right corner cut off. Even-odd filling turns the
        // shutter and the label into holes, and the slot and the arrow inside them back into fill.
        juce::Path shape;
        shape.setUsingNonZeroWinding (false);
        // The body spans 800 px with 112 px margins on a 1024 image.
        const float left = 112.0f, top = 112.0f, right = 912.0f, bottom = 912.0f, corner = 48.0f, cut = 112.0f;
        shape.startNewSubPath (left + corner, top);
        shape.lineTo (right - cut, top);
        shape.lineTo (right, top + cut);
        shape.lineTo (right, bottom - corner);
        shape.quadraticTo (right, bottom, right - corner, bottom);
        shape.lineTo (left + corner, bottom);
        shape.quadraticTo (left, bottom, left, bottom - corner);
        shape.lineTo (left, top + corner);
        shape.quadraticTo (left, top, left + corner, top);
        shape.closeSubPath();

        // Even-odd holes work only because each shape lies wholly inside the one before it: the
        // slot inside the shutter, the arrow inside the label. Overlapping edges would flip the
        // fill wherever they cross.
        shape.addRoundedRectangle (288.0f, 168.0f, 424.0f, 248.0f, 24.0f);   // shutter
        shape.addRectangle (584.0f, 208.0f, 72.0f, 168.0f);                   // its slot
        shape.addRoundedRectangle (232.0f, 520.0f, 560.0f, 336.0f, 32.0f);   // label

        if (withDownwardArrow)
        {
            juce::Path arrow;
            arrow.startNewSubPath (472.0f, 568.0f);
            arrow.lineTo (552.0f, 568.0f);
            arrow.lineTo (552.0f, 684.0f);
            arrow.lineTo (632.0f, 684.0f);
            arrow.lineTo (512.0f, 808.0f);
            arrow.lineTo (392.0f, 684.0f);
            arrow.lineTo (472.0f, 684.0f);
            arrow.closeSubPath();
            shape.addPath (arrow);
        }

        g.setColour (white);
        g.fillPath (shape);
        return image;
    }
}
