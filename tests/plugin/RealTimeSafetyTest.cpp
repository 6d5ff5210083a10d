/*
 * Checks first that AllocationCounter sees each allocation route a block might take: the C
 * functions, plain, nothrow and aligned operator new, HeapBlock and AudioBuffer. It then uses the
 * counter to show that processBlock allocates nothing after its first block. That holds for
 * announced, longer and shorter blocks, for a host preparing again while the logo plays, and with
 * every stage and both links switched on. A CountingSink attached to scopeFeed confirms that scope
 * samples keep flowing during the counted blocks.
 */
#include "AllocationCounter.h"
#include "ParameterIDs.h"
#include "ProcessorHarness.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <optional>

namespace
{
// It only counts pushes. Being a plain counter, it adds no allocation of its own to the counted
// blocks.
struct CountingSink : ScopeSink
{
    void pushScopeSample (float, float) noexcept override { ++count; }
    long long count = 0;
};

// A block stored here has been seen by the program, so the compiler cannot leave out its allocation.
void* volatile lastBlock = nullptr;

// 64-byte alignment makes new Aligned() go through the aligned form of operator new.
struct alignas (64) Aligned
{
    float values[16];
};
} // namespace

// The checks below are only as good as what the counter sees: the framework's buffers allocate
// with the C functions, not with operator new.
TEST (RealTimeSafety, TheCounterSeesEveryWayToAllocate)
{
    // Most routes allocate once; allocations defaults to 1 and is overridden where a case makes
    // more.
    struct Case { const char* name; void (*allocateAndFree)(); size_t allocations = 1; };
    const Case cases[] = {
        { "malloc", [] { lastBlock = std::malloc (100); std::free (lastBlock); } },
        { "calloc", [] { lastBlock = std::calloc (10, 10); std::free (lastBlock); } },
        { "realloc", [] { lastBlock = std::realloc (nullptr, 100); std::free (lastBlock); } },
        { "posix_memalign", []
          {
              void* p = nullptr;
              // On failure p stays null, and freeing a null pointer does nothing.
              if (posix_memalign (&p, 64, 100) == 0)
                  lastBlock = p;
              std::free (p);
          } },
        { "aligned_alloc", [] { lastBlock = std::aligned_alloc (64, 128); std::free (lastBlock); } },
        { "memalign", [] { lastBlock = memalign (64, 100); std::free (lastBlock); } },
        { "operator new", [] { auto* p = new int (1); lastBlock = p; delete p; } },
        { "nothrow operator new", [] { auto* p = new (std::nothrow) int (1); lastBlock = p; delete p; } },
        { "malloc, then realloc growing it", []
          {
              lastBlock = std::malloc (16);
              // Growing the block to 1 MiB counts as a second allocation, which is why this case
              // expects 2.
              lastBlock = std::realloc (lastBlock, 1 << 20);
              std::free (lastBlock);
          }, 2 },
        { "aligned operator new", [] { auto* p = new Aligned(); lastBlock = p; delete p; } },
        { "HeapBlock", [] { juce::HeapBlock<float> block (100); lastBlock = block.get(); } },
        { "AudioBuffer", [] { juce::AudioBuffer<float> buffer (2, 100); lastBlock = buffer.getWritePointer (0); } },
    };

    for (const auto& c : cases)
    {
        AllocationCounter counter;
        c.allocateAndFree();
        EXPECT_EQ (counter.count(), c.allocations) << c.name;
    }
}

TEST (RealTimeSafety, ProcessingAllocatesNothingAfterTheFirstBlock)
{
    // A host may prepare again while the logo plays, after the first block; the blocks after it
    // are counted too.
    struct Preparation { double sampleRate; int blockSize; };
    struct Case { const char* name; int blockSize; int hostBlock; std::optional<Preparation> preparedAgain; };
    const Case cases[] = {
        { "announced blocks", 512, 512, {} },
        { "blocks longer than announced", 64, 3000, {} },
        { "short blocks", 512, 17, {} },
        { "prepared again with no rate and longer blocks", 512, 8192, Preparation { 0.0, 8192 } },
        { "prepared again at a lower rate", 512, 512, Preparation { 44100.0, 512 } },
    };

    for (const auto& c : cases)
    {
        ProcessorHarness h (48000.0, c.blockSize);
        // Every stage and both links are on, so each path that runs per block is exercised.
        for (const auto& [id, value] : std::initializer_list<std::pair<const char*, float>> {
                 { ParamIDs::midside, 1.0f }, { ParamIDs::pass, 0.0f }, { ParamIDs::feedback, 0.5f },
                 { ParamIDs::delaysam, 10.0f }, { ParamIDs::delaysamr, 15.0f }, { ParamIDs::midsel, 0.0f }, { ParamIDs::satm, 4.0f },
                 { ParamIDs::sidsel, 5.0f }, { ParamIDs::sat, 6.0f }, { ParamIDs::pan, 0.3f }, { ParamIDs::filtersel, 3.0f },
                 { ParamIDs::linkf, 1.0f }, { ParamIDs::linkd, 1.0f } })
            h.set (id, value);

        CountingSink sink;
        // It is detached below, before the sink goes out of scope.
        h.processor.scopeFeed.attach (sink);
        ASSERT_TRUE (h.processor.logoPlayer.isPlaying());

        juce::AudioBuffer<float> buffer (2, c.hostBlock);
        juce::MidiBuffer midi;
        juce::Random random (1);
        const auto fill = [&]
        {
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < c.hostBlock; ++i)
                    buffer.setSample (ch, i, random.nextFloat() - 0.5f);
        };

        fill();
        // This first block may set things up and is left out of the count.
        h.processor.processBlock (buffer, midi);

        if (const auto& again = c.preparedAgain)
        {
            // The new details are set before prepareToPlay, in the same order that render uses in
            // RenderDigestTest.
            h.processor.setRateAndBufferSizeDetails (again->sampleRate, again->blockSize);
            h.processor.prepareToPlay (again->sampleRate, again->blockSize);
        }

        size_t allocations = 0;
        // This gives about two seconds of blocks at 48 kHz: 187 blocks of 512, or 11 blocks of
        // 8192, while the logo keeps playing.
        const auto blocks = (int) (2.0 * 48000.0 / c.hostBlock); // two seconds: the logo plays throughout
        for (int b = 0; b < blocks; ++b)
        {
            fill();
            // A counter for each block keeps fill() outside the count; only processBlock is
            // measured.
            AllocationCounter counter;
            h.processor.processBlock (buffer, midi);
            allocations += counter.count();
        }

        EXPECT_EQ (allocations, 0u) << c.name;
        EXPECT_TRUE (h.processor.logoPlayer.isPlaying()) << c.name;
        // The sink also saw the uncounted first block, so one push per sample is enough to beat
        // this strict bound.
        EXPECT_GT (sink.count, (long long) blocks * c.hostBlock) << c.name;
        h.processor.scopeFeed.detach (sink);
    }
}
