#pragma once

#include "FeedbackDelayLine.h"
#include "LinkWriteBack.h"
#include "ParameterHandles.h"
#include "ScopeFeed.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_audio_utils/juce_audio_utils.h>
#include <juce_dsp/juce_dsp.h>

class Dorvaktemp24AudioProcessor : public juce::AudioProcessor
{
public:
    Dorvaktemp24AudioProcessor();
    ~Dorvaktemp24AudioProcessor() override;

    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    // Preset files (XML of the parameter tree) and the name shown for the current preset.
    void loadPresetFile (const juce::File& file);
    void savePresetFile (const juce::File& file);
    juce::String getCurrentPresetName() const;

    using Smoother = juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear>;

    // The four meter levels in dB, mirrored from the level smoothers once per block so that the
    // editor's timer can read them from another thread.
    enum MeterIndex { meterLeft, meterRight, meterMid, meterSide };
    std::array<std::atomic<float>, 4> meterLevels {};

    // The open editor's scope receives the logo's and the output's sample pairs through this.
    ScopeFeed scopeFeed;

    double currentSampleRate = 0.0;

    Smoother levelLeftDb;
    Smoother levelRightDb;
    Smoother levelMidDb;
    Smoother levelSideDb;

    juce::ApplicationProperties appProperties;

    // The user's settings, opened on first use (message thread), or nullptr when the store stays
    // closed over a damaged file that could not be set aside. Reach the store only through this.
    juce::PropertiesFile* settingsStore();

    juce::AudioTransportSource logoPlayer;
    juce::AudioProcessorValueTreeState valueTreeState;

    Smoother delayLeftSmoother;
    Smoother delayRightSmoother;
    Smoother delayMixSmoother;
    Smoother leftAllPassSmoother;
    Smoother rightAllPassSmoother;
    Smoother widthSmoother;
    Smoother inputGainSmoother;
    Smoother outputGainSmoother;
    Smoother feedbackSmoother;
    Smoother panSmoother;
    Smoother midGainSmoother;
    Smoother sideGainSmoother;
    Smoother leftLowPassSmoother;
    Smoother rightLowPassSmoother;
    Smoother leftHighPassSmoother;
    Smoother rightHighPassSmoother;
    Smoother leftBandPassSmoother;
    Smoother rightBandPassSmoother;
    Smoother leftNotchSmoother;
    Smoother rightNotchSmoother;

    juce::AudioFormatManager formatManager;
    std::unique_ptr<juce::AudioFormatReaderSource> logoReaderSource;
    juce::String currentPresetPath;

    bool dspActive = false;
    bool passThroughOff = false;
    bool midSideMode = false;

    // Parameter snapshot, refreshed once per block before the block is processed.
    float widthValue = 0.0f;
    float delayLeftMs = 0.0f;
    float delayRightMs = 0.0f;
    float delayMixValue = 0.0f;
    int midSatType = 0;
    int sideSatType = 0;
    float sideSatAmount = 0.0f;
    float midSatAmount = 0.0f;
    float panValue = 0.0f;
    float feedbackValue = 0.0f;
    int filterType = 0;
    float leftQ = 0.0f;
    float rightQ = 0.0f;
    float inputGain = 0.0f;
    float outputGain = 0.0f;
    int linkFilter = 0;
    int linkDelay = 0;
    float leftAllPassNow = 0.0f;
    float rightAllPassNow = 0.0f;
    double blockSampleRate = 0.0;
    float midGain = 0.0f;
    float sideGain = 0.0f;
    float leftAllPassHz = 0.0f;
    float rightAllPassHz = 0.0f;
    float leftLowPassHz = 0.0f;
    float rightLowPassHz = 0.0f;
    float leftHighPassHz = 0.0f;
    float rightHighPassHz = 0.0f;
    float leftBandPassHz = 0.0f;
    float rightBandPassHz = 0.0f;
    float leftNotchHz = 0.0f;
    float rightNotchHz = 0.0f;
    int previousFilterType = 0;

    FeedbackDelayLine delayLineLeft;
    FeedbackDelayLine delayLineRight;
    juce::dsp::Panner<float> panner;
    using Filter = juce::dsp::IIR::Filter<float>;
    Filter filterLeft;
    Filter filterRight;

private:
    void configureSettingsStore();
    void restartLogo();
    void readSnapshot() noexcept;
    void updateParameters() noexcept;
    void discardNonFiniteOutput (juce::AudioBuffer<float>& buffer) noexcept;
    void renderLogo (int numSamples, bool feedScope) noexcept;
    void updateMeters (const juce::AudioBuffer<float>& buffer) noexcept;

    // What each filter's coefficients were last designed from: the same inputs give the same
    // coefficients, so the design is skipped until one of them changes.
    struct FilterDesign
    {
        int type = -1;
        double sampleRate = 0.0;
        float frequency = 0.0f;
        float q = 0.0f;

        bool operator== (const FilterDesign&) const = default;
    };

    void installDesign (Filter& filter, FilterDesign& installed, const FilterDesign& wanted) noexcept;

    FilterDesign leftDesign, rightDesign;

    ParameterHandles parameterHandles { valueTreeState };
    LinkWriteBack linkWriteBack { valueTreeState };
    juce::AudioBuffer<float> logoScratch;

    // Whether the settings files were checked before the store's first opening, and passed.
    bool settingsChecked = false;
    bool settingsReadable = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Dorvaktemp24AudioProcessor)
};
