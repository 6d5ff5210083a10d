#include "DirectBlocks.h"
#include "HostedPlugin.h"

#include <gtest/gtest.h>

#include <map>
#include <thread>

namespace
{
using Edit = DirectBlocks::Edit;
using Script = std::map<int, std::vector<Edit>>; // block index -> host changes at its start

constexpr int blockSize = 64;

struct Run
{
    std::vector<std::vector<Edit>> edits;      // what the plug-in sent back, per block
    std::vector<juce::AudioBuffer<float>> out; // what it put out, per block
};

// A freshly loaded bundle, prepared by JUCE's hosting and then driven block by block from a
// thread of its own, as a host's audio thread drives it.
class LinkedBundle
{
public:
    LinkedBundle()
        : plugin (hosted::instantiate (48000.0, blockSize))
    {
        if (plugin == nullptr)
            return;
        plugin->prepareToPlay (48000.0, blockSize);
        blocks = std::make_unique<DirectBlocks> (*plugin, blockSize);
    }

    ~LinkedBundle()
    {
        blocks.reset();
        if (plugin != nullptr)
            plugin->releaseResources();
    }

    int indexOf (const char* name) const
    {
        const auto& parameters = plugin->getParameters();
        for (int i = 0; i < parameters.size(); ++i)
            if (parameters[i]->getName (100) == name)
                return i;
        ADD_FAILURE() << "no parameter " << name;
        return 0;
    }

    Edit change (const char* name, const char* text) const
    {
        const auto index = indexOf (name);
        return { index, (double) plugin->getParameters()[index]->getValueForText (text) };
    }

    Run run (const Script& script, int count)
    {
        Run result;
        result.edits.resize ((size_t) count);
        std::thread audio ([&]
        {
            for (int b = 0; b < count; ++b)
            {
                const auto found = script.find (b);
                result.edits[(size_t) b] = blocks->process (found != script.end() ? found->second : std::vector<Edit> {});
                result.out.push_back (blocks->output());
            }
        });
        audio.join();
        return result;
    }

    std::unique_ptr<juce::AudioPluginInstance> plugin;
    std::unique_ptr<DirectBlocks> blocks;
};

std::vector<Edit> linksOnWith (const LinkedBundle& bundle, std::vector<Edit> changes)
{
    changes.push_back (bundle.change ("Link Filter", "1"));
    changes.push_back (bundle.change ("Link Delay", "1"));
    return changes;
}

void expectEdits (const std::vector<Edit>& sent, const std::vector<Edit>& expected, int block)
{
    ASSERT_EQ (sent.size(), expected.size()) << "block " << block;
    for (const auto& e : expected)
    {
        const auto found = std::find_if (sent.begin(), sent.end(), [&] (const Edit& s) { return s.parameter == e.parameter; });
        ASSERT_NE (found, sent.end()) << "block " << block << ": no edit of parameter " << e.parameter;
        EXPECT_NEAR (found->normalised, e.normalised, 1.0e-6) << "block " << block << ", parameter " << e.parameter;
    }
}

float largestDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b, int channel)
{
    float largest = 0.0f;
    for (int i = 0; i < a.getNumSamples(); ++i)
        largest = std::max (largest, std::abs (a.getSample (channel, i) - b.getSample (channel, i)));
    return largest;
}
} // namespace

TEST (HostedLinkEditsThreads, NothingMovingSendsNoEditsAfterTheFirstBlock)
{
    LinkedBundle bundle;
    ASSERT_NE (bundle.blocks, nullptr);

    const auto run = bundle.run ({ { 0, linksOnWith (bundle, { bundle.change ("Left Filter", "1000"),
                                                               bundle.change ("Right Filter", "5000"),
                                                               bundle.change ("Left Filter LP", "2000"),
                                                               bundle.change ("Left Filter Q", "2.50"),
                                                               bundle.change ("Delay Left", "12.50"),
                                                               bundle.change ("Delay Right", "40.00") }) } },
                                 300);

    // The right-hand parameters that differed from their left partners, and no others.
    expectEdits (run.edits[0], { bundle.change ("Right Filter", "1000"), bundle.change ("Right Filter LP", "2000"),
                                 bundle.change ("Right Filter Q", "2.50"), bundle.change ("Delay Right", "12.50") }, 0);

    for (int b = 1; b < (int) run.edits.size(); ++b)
        ASSERT_TRUE (run.edits[(size_t) b].empty()) << "block " << b << " sent " << run.edits[(size_t) b].size() << " edits";
}

TEST (HostedLinkEditsThreads, AHostChangeToARightParameterIsOverwrittenInTheBlockThatReceivesIt)
{
    LinkedBundle bundle;
    ASSERT_NE (bundle.blocks, nullptr);

    const auto run = bundle.run ({ { 0, linksOnWith (bundle, { bundle.change ("Left Filter Notch", "3000"),
                                                               bundle.change ("Delay Left", "7.25") }) },
                                   { 5, { bundle.change ("Right Filter Notch", "90"), bundle.change ("Delay Right", "200.00") } } },
                                 20);

    const std::vector<Edit> overwrite { bundle.change ("Right Filter Notch", "3000"), bundle.change ("Delay Right", "7.25") };
    expectEdits (run.edits[0], overwrite, 0);
    expectEdits (run.edits[5], overwrite, 5);

    for (int b = 1; b < (int) run.edits.size(); ++b)
    {
        if (b == 5)
            continue;
        ASSERT_TRUE (run.edits[(size_t) b].empty()) << "block " << b;
    }
}

// Once the start-up glides have settled, the left delay knob turns during blocks 15 to 19: each
// of those blocks sends the right delay the value of its own block. Compared with the same blocks
// with the knob left alone, the right channel starts to differ exactly one block after the left
// one (the delay glides in over several blocks, the same way on both sides); before that it
// differs only by rounding, which reaches it from the left channel through the mid/side sums.
TEST (HostedLinkEditsThreads, TurningTheLeftKnobMovesTheRightParameterAndTheRightChannelOneBlockLater)
{
    LinkedBundle turned, still;
    ASSERT_NE (turned.blocks, nullptr);
    ASSERT_NE (still.blocks, nullptr);

    const char* knob[] = { "5.00", "4.50", "4.00", "3.50", "3.00" };
    Script turning { { 0, linksOnWith (turned, {}) } };
    for (int i = 0; i < 5; ++i)
        turning[15 + i] = { turned.change ("Delay Left", knob[i]) };

    constexpr int count = 40;
    const auto a = turned.run (turning, count);
    const auto b = still.run ({ { 0, linksOnWith (still, {}) } }, count);

    std::array<int, 2> firstChange { count, count };
    for (int block = 0; block < count; ++block)
    {
        const auto knobMoves = block >= 15 && block < 20;
        expectEdits (a.edits[(size_t) block], knobMoves ? std::vector<Edit> { turned.change ("Delay Right", knob[block - 15]) } : std::vector<Edit> {}, block);

        for (int ch = 0; ch < 2; ++ch)
            if (firstChange[(size_t) ch] == count && largestDifference (a.out[(size_t) block], b.out[(size_t) block], ch) > 1.0e-4f)
                firstChange[(size_t) ch] = block;
    }

    EXPECT_GE (firstChange[0], 15);
    EXPECT_LT (firstChange[0], count - 1);
    EXPECT_EQ (firstChange[1], firstChange[0] + 1);
    for (int block = 0; block < firstChange[1]; ++block)
        EXPECT_LT (largestDifference (a.out[(size_t) block], b.out[(size_t) block], 1), 1.0e-6f) << "block " << block;
}
