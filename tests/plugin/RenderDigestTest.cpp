/*
 * Renders each case through a fresh processor with a fixed bus layout, seeded noise-plus-tone
 * input and block sizes taken in turn. Every output sample and every block's meter readings are
 * hashed, and the hash is compared with the one recorded for that case. render announces the
 * largest block size and applies the case's settings. Half-way through it applies laterSettings
 * and, if laterRate is set, prepares again at that rate, so automation and rate changes land
 * inside the hash.
 */
#include "ParameterIDs.h"
#include "PluginProcessor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

// The chain is tuned for speed under one rule: not one output bit may change. Each case renders a
// setting through the processor and folds every output sample and every block's meter levels into
// a digest recorded from the straightforward per-sample chain. A digest that moves means the sound
// (or what the meters show) moved.

namespace
{
using Settings = std::vector<std::pair<const char*, float>>;

struct Case
{
    const char* name;
    double sampleRate;
    std::vector<int> blockSizes; // cycled; the largest is announced to prepareToPlay
    Settings settings;
    Settings laterSettings;      // applied half-way through, as automation would
    // 0 means no second preparation; render checks for a value above 0.
    double laterRate = 0.0;      // when set, the host re-prepares at this rate half-way through
    // 1 gives a mono layout on both buses; any other value gives stereo.
    int channels = 2;
    // The hash this case must reproduce.
    std::uint64_t digest = 0;
    long long length = 40000;    // samples; long enough for the longest delay (250 ms at 96 kHz) to come round
};

// FNV-1a over the bit patterns: a float that changes in its last bit changes the digest.
struct Digest
{
    // memcpy takes the exact bit pattern, so 0.0 and -0.0, or two NaNs with different payloads,
    // hash differently.
    void add (float value) noexcept
    {
        std::uint32_t bits;
        std::memcpy (&bits, &value, sizeof bits);
        for (int i = 0; i < 4; ++i)
        {
            // The four bytes are fed low byte first, each XORed in and then multiplied, per
            // FNV-1a.
            hash ^= (bits >> (8 * i)) & 0xffu;
            hash *= 0x100000001b3ull;
        }
    }

    std::uint64_t hash = 0xcbf29ce484222325ull;
};

// Noise plus a tone per channel, peaking a little above full scale so that every curve bends it.
float testSignal (int channel, long long index, juce::Random& random)
{
    // The right tone runs 1.37 times faster than the left, so the two channels differ.
    const auto tone = std::sin (0.0123 * (double) index * (channel == 0 ? 1.0 : 1.37));
    // The tone peaks at 0.55 and the noise stays within ±0.3, giving at most about ±0.85 before
    // the processor's input gain.
    return 0.55f * (float) tone + 0.6f * (random.nextFloat() - 0.5f);
}

void prepare (Dorvaktemp24AudioProcessor& processor, double rate, int blockSize)
{
    processor.setRateAndBufferSizeDetails (rate, blockSize);
    // The host's details are set before prepareToPlay, both at first and at the half-way
    // re-preparation.
    processor.prepareToPlay (rate, blockSize);
}

void apply (Dorvaktemp24AudioProcessor& processor, const Settings& settings)
{
    for (const auto& [id, value] : settings)
    {
        auto* parameter = processor.valueTreeState.getParameter (id);
        // convertTo0to1 maps the plain value to the normalized range, so Settings hold parameter
        // units such as 28 for delaysam or 6000 for a cutoff.
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }
}

std::uint64_t render (const Case& c)
{
    Dorvaktemp24AudioProcessor processor;
    const auto set = c.channels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (set);
    layout.outputBuses.add (set);
    // The layout is set before preparation, so the processor prepares for the right channel count.
    processor.setBusesLayout (layout);

    // The largest size is announced, so no block exceeds what prepareToPlay was told.
    const auto largest = *std::max_element (c.blockSizes.begin(), c.blockSizes.end());
    prepare (processor, c.sampleRate, largest);
    apply (processor, c.settings);

    const auto total = c.length;
    juce::AudioBuffer<float> buffer (c.channels, largest);
    juce::MidiBuffer midi;
    // The fixed seed makes the noise identical on every run, which the recorded hashes depend on.
    juce::Random random (7);
    Digest digest;
    bool halfWay = false;

    // The last block may run past total. With 512-sample blocks and 40000 samples there are 79
    // blocks, 40448 samples in all.
    for (long long position = 0, block = 0; position < total; ++block)
    {
        // The check runs before a block, so the change lands on a block boundary. With 512-sample
        // blocks that is block 40, at position 20480.
        if (! halfWay && position >= total / 2)
        {
            halfWay = true;
            apply (processor, c.laterSettings);
            if (c.laterRate > 0.0)
                prepare (processor, c.laterRate, largest);
        }

        const auto n = c.blockSizes[(size_t) block % c.blockSizes.size()];
        // avoidReallocating keeps the storage sized for the largest block, and keepExistingContent
        // is false because every sample is refilled.
        buffer.setSize (c.channels, n, false, false, true);
        // Samples are filled with the channel loop inside. The shared Random's draw order, and so
        // the hash, depends on this order and on the channel count.
        for (int i = 0; i < n; ++i)
            for (int ch = 0; ch < c.channels; ++ch)
                buffer.setSample (ch, i, testSignal (ch, position + i, random));

        processor.processBlock (buffer, midi);

        for (int ch = 0; ch < c.channels; ++ch)
            for (int i = 0; i < n; ++i)
                digest.add (buffer.getSample (ch, i));
        // Meters are hashed after every block, so a change in metering alone moves the digest.
        for (const auto& level : processor.meterLevels)
            digest.add (level.load());

        position += n;
    }

    return digest.hash;
}

// "Everything on": every stage of the chain does work.
const Settings everythingOn {
    { ParamIDs::filtersel, 1.0f }, { ParamIDs::leftphaselp, 6000.0f }, { ParamIDs::rightphaselp, 9000.0f },
    { ParamIDs::delaysam, 28.0f }, { ParamIDs::delaysamr, 27.0f }, { ParamIDs::feedback, 0.5f }, { ParamIDs::delaymix, 0.5f },
    { ParamIDs::width, 1.5f }, { ParamIDs::midsel, 0.0f }, { ParamIDs::satm, 3.0f }, { ParamIDs::sidsel, 5.0f },
    { ParamIDs::sat, 3.0f }, { ParamIDs::output, 0.8f }, { ParamIDs::pan, 0.2f }, { ParamIDs::midside, 1.0f },
    { ParamIDs::pass, 0.0f }, { ParamIDs::linkf, 1.0f }, { ParamIDs::linkd, 1.0f }
};

// apply sets parameters in order, so entries in more override the same ids in base.
Settings with (Settings base, const Settings& more)
{
    base.insert (base.end(), more.begin(), more.end());
    return base;
}

// The fixed input gain of 1.6 drives the signal harder into the chosen curves.
Settings curves (float midType, float sideType, float midAmount, float sideAmount, float routing)
{
    return { { ParamIDs::midsel, midType }, { ParamIDs::sidsel, sideType }, { ParamIDs::satm, midAmount },
             { ParamIDs::sat, sideAmount }, { ParamIDs::midside, routing }, { ParamIDs::input, 1.6f } };
}
} // namespace

TEST (RenderDigest, EveryOutputBitMatchesTheRecordedRenders)
{
    using namespace ParamIDs;
    // The fields run in order: name, rate, block sizes, settings, later settings, later rate,
    // channels and recorded hash, plus an optional length in samples.
    const Case cases[] = {
        { "defaults", 48000.0, { 512 }, {}, {}, 0.0, 2, 0x49201a197f8ca002ull },
        { "defaults, 44.1 kHz, 32", 44100.0, { 32 }, {}, {}, 0.0, 2, 0x8ab69928d7e90ca2ull },
        { "mid/side, 96 kHz", 96000.0, { 512 }, { { midside, 1.0f } }, { { width, 0.3f } }, 0.0, 2, 0x5dd96bdd03476dc1ull },
        { "pass-through off", 48000.0, { 32 }, { { pass, 0.0f }, { delaysam, 3.0f }, { delaymix, 0.7f } }, { { delaymix, 0.2f } }, 0.0, 2, 0xfdb62cacb0796effull },
        { "pass-through off, mid/side", 44100.0, { 512 }, { { pass, 0.0f }, { midside, 1.0f }, { filtersel, 2.0f }, { feedback, 0.3f } }, {}, 0.0, 2, 0x67adfdaf612af478ull },
        { "all-pass moving", 48000.0, { 64 }, { { leftphase, 300.0f }, { rightphase, 5000.0f }, { lfq, 2.0f } }, { { leftphase, 900.0f }, { rfq, 4.0f } }, 0.0, 2, 0x57664077aa190c15ull },
        { "low-pass moving", 48000.0, { 32 }, { { filtersel, 1.0f }, { leftphaselp, 800.0f }, { rightphaselp, 12000.0f } }, { { leftphaselp, 3000.0f }, { lfq, 6.0f } }, 0.0, 2, 0xc24813aa425307f6ull },
        { "high-pass, mid/side", 96000.0, { 512 }, { { filtersel, 2.0f }, { leftphasehp, 400.0f }, { rightphasehp, 2000.0f }, { midside, 1.0f } }, { { rightphasehp, 150.0f } }, 0.0, 2, 0xcdf470f84fa0984cull },
        { "band-pass", 44100.0, { 32 }, { { filtersel, 3.0f }, { leftphasebp, 1000.0f }, { rightphasebp, 4000.0f }, { rfq, 8.0f } }, { { leftphasebp, 20000.0f } }, 0.0, 2, 0xc113c6e2b8f578b5ull },
        { "notch", 48000.0, { 512 }, { { filtersel, 4.0f }, { leftphasenot, 500.0f }, { lfq, 0.3f } }, { { lfq, 9.0f } }, 0.0, 2, 0xb64c1178cb3e1a17ull },
        { "filter type switch", 48000.0, { 64 }, { { filtersel, 1.0f }, { leftphaselp, 2000.0f } }, { { filtersel, 3.0f } }, 0.0, 2, 0xa2fbeefeeea11d9cull },
        { "delays under two samples", 48000.0, { 32 }, { { delaysam, 0.02f }, { delaysamr, 0.03f }, { feedback, 0.7f }, { delaymix, 0.6f } }, { { delaysam, 0.0f } }, 0.0, 2, 0x669bd78ecff021b3ull },
        { "longest delays, full feedback", 96000.0, { 512 }, { { delaysam, 250.0f }, { delaysamr, 250.0f }, { feedback, 1.0f }, { delaymix, 0.5f } }, {}, 0.0, 2, 0x41d8c1058d655882ull },
        { "delays gliding with feedback", 48000.0, { 512 }, { { delaysam, 28.0f }, { delaysamr, 17.0f }, { feedback, 0.5f }, { delaymix, 0.5f } }, { { delaysam, 5.0f }, { delaysamr, 40.5f } }, 0.0, 2, 0xf4097fbf774ee004ull },
        { "SOFT on both", 48000.0, { 32 }, curves (0.0f, 0.0f, 3.0f, 10.0f, 0.0f), { { satm, 7.5f } }, 0.0, 2, 0x22b61ed6d7b60801ull },
        { "FOLDBACK on both", 44100.0, { 512 }, curves (1.0f, 1.0f, 0.0f, 6.0f, 1.0f), { { sat, 10.0f } }, 0.0, 2, 0xd61a4dca2e96b8b9ull },
        { "RECTIFY on both", 96000.0, { 32 }, curves (2.0f, 2.0f, 5.0f, 10.0f, 0.0f), {}, 0.0, 2, 0x459196978cf5404cull },
        { "POLY on both", 48000.0, { 512 }, curves (3.0f, 3.0f, 10.0f, 2.5f, 1.0f), {}, 0.0, 2, 0x07bf46bd531f6fd6ull },
        { "CRUSH on both", 48000.0, { 32 }, curves (4.0f, 4.0f, 0.0f, 9.5f, 0.0f), { { satm, 5.0f } }, 0.0, 2, 0xd599f694b65f9c49ull },
        { "SHAPER on both", 44100.0, { 512 }, curves (5.0f, 5.0f, 3.0f, 10.0f, 1.0f), {}, 0.0, 2, 0x53cf6b855f54b415ull },
        { "curve pairs change", 48000.0, { 64 }, curves (0.0f, 5.0f, 3.0f, 3.0f, 1.0f), curves (5.0f, 0.0f, 8.0f, 1.0f, 0.0f), 0.0, 2, 0xdcab739aa9080800ull },
        { "mixed curves", 96000.0, { 512 }, curves (3.0f, 1.0f, 4.0f, 2.0f, 0.0f), curves (2.0f, 4.0f, 1.0f, 3.0f, 1.0f), 0.0, 2, 0x09e05a99c69c4d8eull },
        { "everything on, links on", 48000.0, { 64 }, everythingOn, {}, 0.0, 2, 0xc0ebd0bc9d7e5211ull },
        { "everything on, links off", 48000.0, { 512 }, with (everythingOn, { { linkf, 0.0f }, { linkd, 0.0f } }), {}, 0.0, 2, 0xf3ef187ae5df9bc2ull },
        { "links follow the left", 44100.0, { 32 }, with (everythingOn, { { filtersel, 3.0f } }), { { leftphasebp, 2500.0f }, { delaysam, 12.0f }, { lfq, 3.0f } }, 0.0, 2, 0xf815c41d6d078dacull },
        { "everything on, uneven blocks", 48000.0, { 17, 64, 3, 512, 1 }, everythingOn, { { midside, 0.0f }, { pass, 1.0f } }, 0.0, 2, 0xfc4dc1dd8019936full },
        { "rate change up", 44100.0, { 512 }, everythingOn, {}, 96000.0, 2, 0x381e66af7f6726eaull },
        { "rate change down", 96000.0, { 32 }, with (everythingOn, { { filtersel, 2.0f }, { leftphasehp, 700.0f } }), {}, 44100.0, 2, 0x6752e1fab91ed9efull },
        { "chain off, panned", 48000.0, { 64 }, { { dspbutton, 1.0f }, { pan, -0.6f } }, { { pan, 0.9f } }, 0.0, 2, 0x15617c025ad6813dull },
        { "gains and width", 48000.0, { 512 }, { { width, 1.5f }, { midvol, 0.7f }, { sidevol, 1.8f }, { input, 0.5f }, { output, 1.9f } }, { { width, 0.0f } }, 0.0, 2, 0xb7fccb628d4828bdull },
        { "mono", 48000.0, { 64 }, with (everythingOn, { { linkf, 0.0f } }), { { midside, 0.0f } }, 0.0, 1, 0xe6df0b1edf7e3cbfull },
        // Long enough for the delay smoothing to come to rest and for the rings to wrap round.
        { "settled lines past the ring's end", 44100.0, { 512 }, { { delaysam, 28.0f }, { delaysamr, 17.0f }, { feedback, 0.5f }, { delaymix, 0.5f } }, {}, 0.0, 2, 0x018b073df8973084ull, 200000 },
        { "settled, pass-through off, blocks beyond the delay", 48000.0, { 17, 300, 64, 1 }, { { pass, 0.0f }, { midside, 1.0f }, { delaysam, 5.0f }, { delaysamr, 2.0f }, { feedback, 0.9f }, { filtersel, 1.0f }, { midsel, 0.0f }, { satm, 6.0f } }, {}, 0.0, 2, 0x5a1e71a7e9fdd155ull, 150000 },
        { "settled, delays of two and three samples", 48000.0, { 1, 2, 32 }, { { delaysam, 0.05f }, { delaysamr, 0.07f }, { feedback, 0.6f }, { delaymix, 0.7f } }, {}, 0.0, 2, 0x490bee09fab78fc4ull, 60000 },
        { "settled longest delays, mono", 96000.0, { 512 }, with (everythingOn, { { delaysam, 250.0f }, { linkd, 0.0f } }), {}, 0.0, 1, 0x5febee94983e0b6cull, 200000 },
    };

    // Each case renders with its own processor, so no state carries from one case to the next.
    for (const auto& c : cases)
    {
        const auto digest = render (c);
        // On a mismatch the actual hash is printed in hex, in the same form as the recorded
        // values.
        EXPECT_EQ (digest, c.digest) << c.name << ": 0x" << std::hex << digest;
    }
}
