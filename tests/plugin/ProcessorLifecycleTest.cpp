/*
 * Exercises a bare Dorvaktemp24AudioProcessor without the harness: its fixed host answers, its
 * settings-file options and its parameter defaults. It also checks that every prepareToPlay
 * restarts the logo player and that the logo lasts about 5.08 s at several rates. Further tests
 * cover the bus layouts it accepts and odd host calls, which must not allocate after the first
 * block or leave non-finite samples. secondsOfLogo pulls the logo player directly, so logo timing
 * is measured apart from processBlock.
 */
#include "AllocationCounter.h"
#include "ParameterLayout.h"
#include "PluginProcessor.h"

#include <gtest/gtest.h>

namespace
{
// Pulls the logo transport the way the block processing does, until it stops or maxSeconds pass.
double secondsOfLogo (Dorvaktemp24AudioProcessor& p, double sampleRate, int blockSize, double maxSeconds = 10.0)
{
    // This scratch stereo buffer is reused for every pull; its contents are never read.
    juce::AudioBuffer<float> scratch (2, blockSize);
    juce::int64 samples = 0;

    // The maxSeconds cap ends the loop if the player never stops, at 10 s by default.
    while (p.logoPlayer.isPlaying() && (double) samples < maxSeconds * sampleRate)
    {
        p.logoPlayer.getNextAudioBlock (juce::AudioSourceChannelInfo (scratch));
        samples += blockSize;
    }
    // Only whole blocks are counted, so the result rounds up to a block. At 480 samples and 48 kHz
    // a block is 10 ms, well inside the 0.02 s tolerance used below.
    return (double) samples / sampleRate;
}
} // namespace

TEST (ProcessorLifecycle, FixedAnswers)
{
    Dorvaktemp24AudioProcessor p;
    EXPECT_EQ (p.getName(), "Quelvane");
    EXPECT_EQ (p.getNumPrograms(), 1);
    EXPECT_EQ (p.getCurrentProgram(), 0);
    EXPECT_EQ (p.getProgramName (0), "Default");
    EXPECT_EQ (p.getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (p.acceptsMidi());
    EXPECT_FALSE (p.producesMidi());
    EXPECT_FALSE (p.isMidiEffect());
    EXPECT_TRUE (p.hasEditor());
}

TEST (ProcessorLifecycle, SettingsStoreOptions)
{
    Dorvaktemp24AudioProcessor p;
    // These are the storage options the processor gave its application properties; they are read
    // back unchanged.
    const auto& o = p.appProperties.getStorageParameters();
    EXPECT_EQ (o.applicationName, "Quelvane");
    EXPECT_EQ (o.filenameSuffix, ".settings");
    EXPECT_EQ (o.folderName, "Dorvak" + juce::File::getSeparatorString() + "Quelvane");
    EXPECT_EQ (o.osxLibrarySubFolder, "Application Support");
    EXPECT_FALSE (o.commonToAllUsers);
    EXPECT_FALSE (o.ignoreCaseOfKeyNames);
    EXPECT_FALSE (o.doNotSave);
    EXPECT_EQ (o.millisecondsBeforeSaving, 20);
    EXPECT_EQ (o.storageFormat, juce::PropertiesFile::storeAsXML);
    EXPECT_EQ (o.processLock, nullptr);
    // The expected file sits under the home folder inside folderName, named applicationName plus
    // filenameSuffix.
    EXPECT_EQ (o.getDefaultFile(), juce::File ("~/Dorvak/Quelvane/Quelvane.settings"));
}

TEST (ProcessorLifecycle, AfterConstructionEveryParameterIsAtItsDefaultAndLevelsReadZero)
{
    Dorvaktemp24AudioProcessor p;

    // Every parameter in the table must exist in the value tree, with its raw value equal to the
    // table's default.
    for (const auto& spec : parameterTable())
    {
        const auto* value = p.valueTreeState.getRawParameterValue (spec.id);
        ASSERT_NE (value, nullptr) << spec.id;
        EXPECT_FLOAT_EQ (value->load(), spec.defaultValue) << spec.id;
    }

    // The four level smoothers must read 0 before any block has been processed.
    for (auto* level : { &p.levelLeftDb, &p.levelRightDb, &p.levelMidDb, &p.levelSideDb })
        EXPECT_EQ (level->getCurrentValue(), 0.0f);
}

TEST (ProcessorLifecycle, EveryPreparationRestartsTheLogoFromItsBeginning)
{
    Dorvaktemp24AudioProcessor p;
    // The logo starts only with preparation, not with construction.
    EXPECT_FALSE (p.logoPlayer.isPlaying());

    p.prepareToPlay (48000.0, 512);
    EXPECT_TRUE (p.logoPlayer.isPlaying());
    secondsOfLogo (p, 48000.0, 512, 1.0);
    // After pulling 1 s the position must have advanced past 0.9 s.
    EXPECT_GT (p.logoPlayer.getCurrentPosition(), 0.9);

    // The second preparation swaps sources while the first one is mid-way; under AddressSanitizer
    // any use of the destroyed first source would fail this test.
    p.prepareToPlay (44100.0, 256);
    EXPECT_TRUE (p.logoPlayer.isPlaying());
    // Preparing again resets the position to 0 even though playback was mid-way.
    EXPECT_EQ (p.logoPlayer.getCurrentPosition(), 0.0);
    secondsOfLogo (p, 44100.0, 256, 0.5);

    // A release followed by a new preparation restarts the logo from 0 as well.
    p.releaseResources();
    p.prepareToPlay (48000.0, 512);
    EXPECT_TRUE (p.logoPlayer.isPlaying());
    EXPECT_EQ (p.logoPlayer.getCurrentPosition(), 0.0);
}

TEST (ProcessorLifecycle, LogoPlaysItsOwnLengthAtAnyHostRate)
{
    for (auto rate : { 44100.0, 48000.0, 96000.0 })
    {
        Dorvaktemp24AudioProcessor p;
        p.prepareToPlay (rate, 480);
        const auto seconds = secondsOfLogo (p, rate, 480);
        // The measured duration must be the same 5.08 s ± 0.02 at every rate, and the player must
        // have stopped on its own.
        EXPECT_NEAR (seconds, 5.08, 0.02) << rate;
        EXPECT_FALSE (p.logoPlayer.isPlaying()) << rate;
    }
}

TEST (ProcessorLifecycle, BusLayouts)
{
    using Set = juce::AudioChannelSet;
    struct Case { Set input; Set output; bool accepted; };
    // Only matching mono-to-mono or stereo-to-stereo layouts are accepted; mixed, disabled and 5.1
    // layouts are rejected.
    const Case cases[] = {
        { Set::stereo(), Set::stereo(), true },
        { Set::mono(), Set::mono(), true },
        { Set::mono(), Set::stereo(), false },
        { Set::stereo(), Set::mono(), false },
        { Set::disabled(), Set::stereo(), false },
        { Set::create5point1(), Set::create5point1(), false },
        { Set::disabled(), Set::disabled(), false },
    };

    Dorvaktemp24AudioProcessor p;
    for (const auto& c : cases)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.input);
        layout.outputBuses.add (c.output);
        EXPECT_EQ (p.isBusesLayoutSupported (layout), c.accepted) << c.input.getDescription() << " -> " << c.output.getDescription();
    }

    // An empty layout with no buses is rejected too.
    EXPECT_FALSE (p.isBusesLayoutSupported ({})) << "no buses at all";
}

TEST (ProcessorLifecycle, HostMisbehaviourNeitherCrashesNorAllocates)
{
    struct Case { double rate; int announced; int actual; bool prepared; bool released = false; };
    const Case cases[] = {
        { 48000.0, 512, 512, false },        // processing before any preparation
        { 0.0, 0, 64, true },                // a rate and block size of 0
        { 48000.0, 512, 0, true },           // an empty block
        { 48000.0, 64, 8192, true },         // more samples than announced
        { -1.0, -5, 16, true },              // nonsense values
        { 48000.0, 512, 512, true, true },   // processing after release, while the logo plays
    };

    for (const auto& c : cases)
    {
        Dorvaktemp24AudioProcessor p;
        if (c.prepared)
            p.prepareToPlay (c.rate, c.announced);
        if (c.released)
        {
            p.releaseResources();
            ASSERT_TRUE (p.logoPlayer.isPlaying());
        }

        // At least one sample of storage is allocated so that the 0-sample case still has valid
        // channel pointers.
        juce::AudioBuffer<float> buffer (2, juce::jmax (1, c.actual));
        juce::MidiBuffer midi;
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < c.actual; ++i)
                buffer.setSample (ch, i, std::sin ((float) i * 0.01f));

        // This wraps the storage at exactly c.actual samples, so processBlock sees an empty block
        // when actual is 0.
        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), 2, c.actual);
        // The first block is kept outside the counter.
        p.processBlock (block, midi); // the first block may set things up

        // Only the 16 blocks after the first are counted.
        AllocationCounter allocations;
        for (int i = 0; i < 16; ++i)
            p.processBlock (block, midi);
        EXPECT_EQ (allocations.count(), 0u) << "rate " << c.rate << " samples " << c.actual;

        // The output must stay finite even after rates of 0 or -1 and an unannounced 8192-sample
        // block.
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < c.actual; ++i)
                ASSERT_TRUE (std::isfinite (block.getSample (ch, i)));
    }
}
