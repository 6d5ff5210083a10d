#include "PluginEditor.h"

// The layout is plain arithmetic on the editor's size. Each value is evaluated in single
// precision left to right from its first term (a few in double precision, marked), then cut
// toward zero; a position taken from a control placed above is that control's integer position.
// Hidden controls are placed like visible ones, so a control that shows up later is already in
// place. Nothing is clipped to the editor: at some sizes a knob reaches a few pixels past an edge.
void Dorvaktemp24AudioProcessorEditor::resized()
{
    const int W = getWidth();
    const int H = getHeight();
    const float w = (float) W;
    const float h = (float) H;

    const int m = juce::jmin (W / 2, H / 2);
    const float c = (float) m * 0.5f;
    const float d = c * 0.5f;
    const float q = d * 0.5f;
    const float s = q * 0.5f;
    const float e = (float) (m * 0.04);
    const float B = e * 0.5f;
    const float e3 = e * 3.0f;
    const float e31 = (float) ((double) e * 3.1);
    const float X = (float) (W / 2) - d;
    const float A = (float) (H / 2) - d;
    const float h67 = (float) (H * 0.67);
    const float y10 = (float) ((double) h67 * 0.1);
    const float y16 = (float) (H * 0.16);
    const float h20 = (float) (H * 0.2);
    const float D = (float) (int) d;
    const float C = (float) (int) c;
    const float Q = (float) (int) q;
    const float S = (float) (int) s;
    const float K = (float) (int) (q - e);

    // Rows computed in double precision.
    const float topRow = (float) (H * 0.02);
    const float switchRow = (float) ((double) H - 1.5 * (double) q - (double) e);

    auto place = [] (juce::Component& comp, float x, float y, float boundsWidth, float boundsHeight)
    {
        comp.setBounds ((int) x, (int) y, (int) boundsWidth, (int) boundsHeight);
    };

    auto xOf = [] (const juce::Component& comp) { return (float) comp.getX(); };
    auto yOf = [] (const juce::Component& comp) { return (float) comp.getY(); };

    const float bottomRow = h - d - e;

    place (outputLeftMeter, e, y10, e, h67);
    place (outputRightMeter, w - (e + e), y10, e, h67);
    place (midMeter, e31, y16, B, h20);
    place (sideMeter, w - e31 - B, y16, B, h20);
    place (logoButton, (float) (W * 0.05), topRow, D, D);

    place (buff, (float) (W / 2) - q, bottomRow, D, D);
    place (col, xOf (buff) + d + e, bottomRow, D, D);
    place (scale, xOf (buff) - d - e, bottomRow, D, D);
    place (thick, xOf (col) + d + e, bottomRow, D, D);

    place (leftphase, X - c - e, A - d + e, C, C);
    place (rightphase, X + c + e, yOf (leftphase), C, C);

    // The five filter pairs share one pair of places; only one pair is visible at a time.
    for (auto* left : { &leftphaselp, &leftphasehp, &leftphasebp, &leftphasenot })
        place (*left, xOf (leftphase), yOf (leftphase), C, C);

    for (auto* right : { &rightphaselp, &rightphasehp, &rightphasebp, &rightphasenot })
        place (*right, xOf (rightphase), yOf (leftphase), C, C);

    place (lfq, xOf (leftphase), yOf (leftphase) + s - B, Q, Q);
    place (rfq, xOf (rightphase) + c - q, yOf (rightphase) + s - B, Q, Q);
    place (width, X, A - c, C, C);
    place (delaysam, xOf (leftphase), yOf (leftphase) + c, C, C);
    place (delaysamr, xOf (rightphase), yOf (delaysam), C, C);
    place (linkf, xOf (leftphase) + c - q + e, yOf (leftphase) + d + s + e, K, K);
    place (linkd, xOf (leftphase) + c - q + e, yOf (delaysam) + d + s + e, K, K);

    place (satm, xOf (width) - d - e, yOf (width) + e3, D, D);
    place (midsel, xOf (satm) - d - B, yOf (satm) + s, D, D);
    place (midvol, xOf (midsel) + s, yOf (satm) - s, Q, Q);
    place (sat, xOf (width) + d + d + e, yOf (width) + e3, D, D);
    place (sidsel, xOf (sat) + d + B, yOf (midsel), D, D);
    place (sidevol, xOf (sidsel) - s + e3, yOf (satm) - s, Q, Q);

    place (resetButton, xOf (thick) + d + e, bottomRow, D, D);
    place (hide, w - d - (e / 3.0f), topRow, D, Q);
    place (button, xOf (scale) - d - e, bottomRow, D, Q);
    place (glow, xOf (scale) - d - e, h - q - e, D, Q);
    place (dspbutton, xOf (button) - d - e, switchRow, D, Q);
    place (fxvs, xOf (hide), h - c + e, D, Q);
    place (midside, xOf (button) - d - B, switchRow, D, Q);

    // The effects page shares the bottom band with the scope page.
    place (input, xOf (midside) + d + e, yOf (button), D, D);
    place (output, xOf (input) + d + e, yOf (button), D, D);
    place (pan, xOf (output) + d + e, yOf (button), D, D);
    place (feedback, xOf (pan) + d + e, yOf (button), D, D);
    place (filtersel, xOf (feedback) + d + e, yOf (button) + q - e, D, D);
    place (pass, xOf (feedback) + d + e, yOf (button), D, K);
    place (delaymix, xOf (filtersel) + d + e, yOf (button), D, D);

    place (saveButton, xOf (midside), yOf (midside) - q - e, Q, Q);
    place (loadButton, xOf (saveButton) + q, yOf (saveButton), Q, Q);
    place (nextPresetButton, xOf (loadButton), yOf (saveButton) - s, Q, S);
    place (previousPresetButton, xOf (saveButton), yOf (saveButton) - s, Q, S);

    // The editor's own bounds as its parent sees them: the plug-in window puts it at the origin.
    scope.setBounds (getX(), getY(), W, H);
    scope.viewWidth = W;

    saveWindowSize();
}

void Dorvaktemp24AudioProcessorEditor::saveWindowSize()
{
    auto* settings = processorRef.settingsStore();

    // Tiny widths are transient states of a host's view, not a size worth reopening at.
    if (settings != nullptr && getWidth() > 99)
    {
        settings->setValue ("gui/width", getWidth());
        settings->setValue ("gui/height", getHeight());
    }
}
