// Placeholders for the editor's callbacks, painting and preset browsing until their own files
// define them; each one is removed from here as its real definition lands.
#include "PluginEditor.h"

// Each control callback wired up in the constructor has an empty body here. Moving PTS, SCL, THK,
// the filter or saturation selectors, or clicking the line-mode, glow, page, hide, logo or
// preset-arrow controls changes only the control and, through its attachment, the parameter.
void Dorvaktemp24AudioProcessorEditor::onPointsChanged() {}
void Dorvaktemp24AudioProcessorEditor::onScaleChanged() {}
void Dorvaktemp24AudioProcessorEditor::onThicknessChanged() {}
void Dorvaktemp24AudioProcessorEditor::showSaturationTypeName (dorvakSlider&) {}
void Dorvaktemp24AudioProcessorEditor::updateFilterTypeControls() {}
void Dorvaktemp24AudioProcessorEditor::onLineModeChanged() {}
void Dorvaktemp24AudioProcessorEditor::onGlowChanged() {}
void Dorvaktemp24AudioProcessorEditor::switchControlPage() {}
void Dorvaktemp24AudioProcessorEditor::applyHideUi() {}
void Dorvaktemp24AudioProcessorEditor::onLogoClicked() {}
void Dorvaktemp24AudioProcessorEditor::onNextPresetClicked() {}
void Dorvaktemp24AudioProcessorEditor::onPreviousPresetClicked() {}

// With these bodies empty, the editor paints no background, artwork or hover read-out. It also
// never updates the filter help texts, the E/L caption or the delay titles, so only the child
// controls draw themselves.
void Dorvaktemp24AudioProcessorEditor::paint (juce::Graphics&) {}
void Dorvaktemp24AudioProcessorEditor::paintReadouts (juce::Graphics&) {}
void Dorvaktemp24AudioProcessorEditor::drawHoverText (juce::Graphics&, juce::Component&, int, const juce::String&) {}
void Dorvaktemp24AudioProcessorEditor::drawHoverValueText (juce::Graphics&, juce::Component&, int, const juce::String&, const juce::String&) {}
void Dorvaktemp24AudioProcessorEditor::drawHoverPercent (juce::Graphics&, juce::Slider&, int, const juce::String&) {}
void Dorvaktemp24AudioProcessorEditor::drawHoverHelpText (juce::Graphics&, juce::Component&, int, const juce::String&) {}
void Dorvaktemp24AudioProcessorEditor::drawHoverToggleText (juce::Graphics&, juce::Button&, int, const juce::String&, const juce::String&) {}

// A default juce::File names no location, and a comparison that is false for every pair makes any
// two preset files count as equivalent. Stepping, loading, saving and reset do nothing, so the
// four preset and reset buttons have no effect beyond their click.
juce::File Dorvaktemp24AudioProcessorEditor::getPresetFolder() { return {}; }
bool Dorvaktemp24AudioProcessorEditor::presetFileNameLess (const juce::File&, const juce::File&) { return false; }
void Dorvaktemp24AudioProcessorEditor::stepPreset (int) {}
void Dorvaktemp24AudioProcessorEditor::showLoadPresetDialog() {}
void Dorvaktemp24AudioProcessorEditor::showSavePresetDialog() {}
void Dorvaktemp24AudioProcessorEditor::resetState() {}
