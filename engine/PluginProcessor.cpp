#include "PluginProcessor.h"
#include "PluginEditor.h"

#include "ParameterLayout.h"
#include "SettingsFile.h"

#include <BinaryData.h>

Dorvaktemp24AudioProcessor::Dorvaktemp24AudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      valueTreeState (*this, nullptr, "Param", createParameterLayout())
{
    configureSettingsStore();
    formatManager.registerBasicFormats();

    // Biquad-sized coefficient storage from the start, so that the designs only ever overwrite
    // it. Both start as a pass-through.
    for (auto* filter : { &filterLeft, &filterRight })
    {
        filter->coefficients = new juce::dsp::IIR::Coefficients<float> (1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f);
        filter->reset();
    }

    // The snapshot starts from the defaults, which stand in for any non-number a host sends
    // before the first block.
    readSnapshot();
}

Dorvaktemp24AudioProcessor::~Dorvaktemp24AudioProcessor()
{
    // Detaching the source first clears the transport's playing flag under its callback lock, so
    // stop() need not wait for an audio callback that is not coming (the host has stopped
    // processing by now); the transport cannot reach the reader source once this returns.
    logoPlayer.setSource (nullptr);
    logoPlayer.stop();
}

void Dorvaktemp24AudioProcessor::configureSettingsStore()
{
    juce::PropertiesFile::Options options;
    options.applicationName = "Quelvane";
    options.filenameSuffix = ".settings";
    // A folder "Quelvane" inside a folder "Dorvak", with the platform's own separator.
    options.folderName = "Dorvak" + juce::File::getSeparatorString() + "Quelvane";
    options.osxLibrarySubFolder = "Application Support";
    options.commonToAllUsers = false;
    options.ignoreCaseOfKeyNames = false;
    options.doNotSave = false;
    options.millisecondsBeforeSaving = 20;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    options.processLock = nullptr;

    appProperties.setStorageParameters (options);
}

juce::PropertiesFile* Dorvaktemp24AudioProcessor::settingsStore()
{
    // JUCE's store reads its files (the user's, and one common to all users that it opens along
    // with it) as it opens them, trusting their bytes, and reads them no more after that. So
    // before the first opening each is checked and a damaged one set aside. A damaged file that
    // cannot be moved keeps the store closed rather than read: the editor then opens at its
    // default size and remembers none.
    if (! settingsChecked)
    {
        settingsChecked = true;
        auto user = appProperties.getStorageParameters();
        auto common = user;
        common.commonToAllUsers = true;
        settingsReadable = SettingsFile::setAsideIfDamaged (user.getDefaultFile())
                           && SettingsFile::setAsideIfDamaged (common.getDefaultFile());
    }

    return settingsReadable ? appProperties.getUserSettings() : nullptr;
}

const juce::String Dorvaktemp24AudioProcessor::getName() const
{
    return "Quelvane";
}

void Dorvaktemp24AudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    currentSampleRate = sampleRate;

    for (auto* smoother : { &delayLeftSmoother, &delayRightSmoother, &delayMixSmoother, &leftAllPassSmoother,
                            &rightAllPassSmoother, &widthSmoother, &inputGainSmoother, &outputGainSmoother,
                            &feedbackSmoother, &panSmoother, &midGainSmoother, &sideGainSmoother,
                            &leftLowPassSmoother, &rightLowPassSmoother, &leftHighPassSmoother, &rightHighPassSmoother,
                            &leftBandPassSmoother, &rightBandPassSmoother, &leftNotchSmoother, &rightNotchSmoother })
        smoother->reset (sampleRate, 0.0002);

    for (auto* level : { &levelLeftDb, &levelRightDb, &levelMidDb, &levelSideDb })
        level->reset (sampleRate, 0.6);

    filterLeft.reset();
    filterRight.reset();

    const auto coefficient = FeedbackDelayLine::smoothingCoefficientFor (sampleRate);
    delayLineLeft.smoothingCoefficient = coefficient;
    delayLineRight.smoothingCoefficient = coefficient;

    const auto maximumBlockSize = (juce::uint32) juce::jmax (1, samplesPerBlock);
    panner.prepare ({ sampleRate > 0.0 ? sampleRate : 44100.0, maximumBlockSize, 2 });

    // Without a usable rate the transport could not resample the logo: it is neither restarted nor
    // prepared again, and a logo still playing goes on in the chunks it was prepared for. The
    // scratch is sized with the transport only, since the transport's resampler reallocates when
    // handed a chunk longer than it was prepared for.
    if (sampleRate > 0.0 && samplesPerBlock > 0)
    {
        logoScratch.setSize (2, samplesPerBlock);
        // Prepared before the new source is set: the transport then sizes the new resampler for
        // the new rate's ratio, where preparing afterwards would size it for the old one and leave
        // it to grow in the first block.
        logoPlayer.prepareToPlay (samplesPerBlock, sampleRate);
        restartLogo();
    }
}

void Dorvaktemp24AudioProcessor::restartLogo()
{
    auto stream = std::make_unique<juce::MemoryInputStream> (BinaryData::Dorvak_logo_QV1_wav,
                                                            (size_t) BinaryData::Dorvak_logo_QV1_wavSize,
                                                            false);
    std::unique_ptr<juce::AudioFormatReader> reader (formatManager.createReaderFor (std::move (stream)));

    if (reader == nullptr || ! (reader->sampleRate > 0.0))
        return;

    const auto logoRate = reader->sampleRate;
    auto newSource = std::make_unique<juce::AudioFormatReaderSource> (reader.release(), true);
    newSource->setLooping (false);

    // The transport must let go of the old source before it is destroyed.
    logoPlayer.setSource (newSource.get(), 0, nullptr, logoRate);
    logoReaderSource = std::move (newSource);
    logoPlayer.start();
}

void Dorvaktemp24AudioProcessor::releaseResources()
{
    // The transport's resampler keeps no buffer after this, and would divide by its length if a
    // block came before the next preparation; an empty scratch keeps the logo silent until then.
    logoPlayer.releaseResources();
    logoScratch.setSize (2, 0);
}

double Dorvaktemp24AudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool Dorvaktemp24AudioProcessor::acceptsMidi() const { return false; }
bool Dorvaktemp24AudioProcessor::producesMidi() const { return false; }
bool Dorvaktemp24AudioProcessor::isMidiEffect() const { return false; }

juce::AudioProcessorEditor* Dorvaktemp24AudioProcessor::createEditor()
{
    return new Dorvaktemp24AudioProcessorEditor (*this);
}

bool Dorvaktemp24AudioProcessor::hasEditor() const { return true; }

int Dorvaktemp24AudioProcessor::getNumPrograms() { return 1; }
int Dorvaktemp24AudioProcessor::getCurrentProgram() { return 0; }
void Dorvaktemp24AudioProcessor::setCurrentProgram (int) {}

// VST3 hosts receive the single program as a program list, whose entries must have names.
const juce::String Dorvaktemp24AudioProcessor::getProgramName (int index)
{
    return index == 0 ? "Default" : juce::String();
}

void Dorvaktemp24AudioProcessor::changeProgramName (int, const juce::String&) {}

bool Dorvaktemp24AudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();

    if (output != juce::AudioChannelSet::mono() && output != juce::AudioChannelSet::stereo())
        return false;

    return layouts.getMainInputChannelSet() == output;
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new Dorvaktemp24AudioProcessor();
}
