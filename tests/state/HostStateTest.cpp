#include "ParameterLayout.h"
#include "StateFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string_view>

using fixtures::paramTree;

namespace
{
const auto notANumber = std::numeric_limits<double>::quiet_NaN();
const auto inf = std::numeric_limits<double>::infinity();

// A processor whose parameters all sit away from their defaults, with that snapshot.
struct Prepared
{
    Prepared() { fixtures::setAwayFromDefaults (processor); before = fixtures::valuesOf (processor); }

    Dorvaktemp24AudioProcessor processor;
    std::vector<float> before;
};

// "pan" 0.5, then an entry for "width" that has no "value" at all.
juce::ValueTree panWithAValueAndWidthWithout()
{
    auto tree = paramTree ({ { "pan", 0.5 } });
    tree.appendChild (juce::ValueTree ("PARAM").setProperty ("id", "width", nullptr), nullptr);
    return tree;
}

juce::MemoryBlock bytes (std::initializer_list<int> values)
{
    juce::MemoryBlock block;
    for (auto v : values)
        block.append (&v, 1);
    return block;
}
} // namespace

TEST (HostState, IsAppendedBehindWhatTheBlockAlreadyHolds)
{
    Dorvaktemp24AudioProcessor p;
    fixtures::setAwayFromDefaults (p);

    const char prefix[] = "0123456789";
    juce::MemoryBlock block (prefix, 10);
    p.getStateInformation (block);

    ASSERT_GT (block.getSize(), 10u);
    EXPECT_EQ (juce::String::fromUTF8 (static_cast<const char*> (block.getData()), 10), "0123456789");

    const auto tree = juce::ValueTree::readFromData (block.begin() + 10, block.getSize() - 10);
    EXPECT_TRUE (tree.hasType ("Param"));
    EXPECT_EQ (tree.getNumChildren(), numParameters);

    const auto values = fixtures::valuesOf (p);
    for (size_t i = 0; i < values.size(); ++i)
    {
        const auto child = tree.getChildWithProperty ("id", parameterTable()[i].id);
        ASSERT_TRUE (child.hasType ("PARAM")) << parameterTable()[i].id;
        EXPECT_FLOAT_EQ ((float) child["value"], values[i]) << parameterTable()[i].id;
    }
}

// The framework copies parameter changes into its tree on a timer; a host that sets a value and
// saves straight away must still get that value.
TEST (HostState, CarriesAChangeMadeJustBeforeSaving)
{
    Dorvaktemp24AudioProcessor p;
    auto* width = p.valueTreeState.getParameter ("width");
    width->setValueNotifyingHost (width->convertTo0to1 (1.5f));

    juce::MemoryBlock block;
    p.getStateInformation (block);

    Dorvaktemp24AudioProcessor restored;
    restored.setStateInformation (block.getData(), (int) block.getSize());
    EXPECT_FLOAT_EQ (restored.valueTreeState.getRawParameterValue ("width")->load(), 1.5f);
}

// A restored tree stands for the whole state: what it sets takes that value, everything else its
// default (as with the framework's own install), whatever the parameters held before. A tree that
// sets none of our parameters is no state of ours and changes nothing. The processor starts with
// every parameter away from its default, so a value merely left in place is caught.
TEST (HostState, TreesSetOnlyFiniteValuesForKnownParametersWithinTheirRangesAndDefaultTheRest)
{
    struct Case
    {
        const char* name;
        juce::ValueTree tree;
        std::map<juce::String, float> expected; // every other parameter takes its default
        bool ignored = false;                    // nothing at all changes
    };

    juce::MemoryBlock binary ("abc", 3);
    juce::Array<juce::var> array { 1.0, 2.0 };
    auto otherChildType = paramTree ({ { "width", 0.5 } });
    otherChildType.getChild (0).setProperty ("value", 0.25, nullptr);
    juce::ValueTree notParam ("FOO");
    notParam.setProperty ("id", "width", nullptr).setProperty ("value", 0.75, nullptr);
    otherChildType.appendChild (notParam, nullptr);

    // IDs of other kinds than text, the binary one spelling "width": none names a parameter.
    auto idsNotText = paramTree ({ { "width", 0.5 }, { "input", 0.5 }, { "output", 0.5 }, { "pan", 0.5 }, { "sat", 0.5 } });
    const juce::var otherIds[] = { 5, notANumber, true, juce::var (juce::MemoryBlock ("width", 5)), juce::var (array) };
    for (int i = 0; i < idsNotText.getNumChildren(); ++i)
        idsNotText.getChild (i).setProperty ("id", otherIds[i], nullptr);

    const Case cases[] = {
        { "only width", paramTree ({ { "width", 0.5 } }), { { "width", 0.5f } } },
        { "another root type", paramTree ({ { "width", 0.5 } }, "SomethingElse"), { { "width", 0.5f } } },
        { "unknown IDs", paramTree ({ { "gain", 0.5 }, { "WIDTH", 0.5 }, { "", 0.5 } }), {}, true },
        { "unknown IDs beside a known one", paramTree ({ { "gain", 0.5 }, { "pan", 0.5 } }), { { "pan", 0.5f } } },
        { "one ID of 42", paramTree ({ { "delaysam", 12.5 } }), { { "delaysam", 12.5f } } },
        { "no children", juce::ValueTree ("Param"), {}, true },
        { "IDs that are not text", idsNotText, {}, true },
        { "an entry without a value beside one with a value", panWithAValueAndWidthWithout(), { { "pan", 0.5f } } },
        { "above range", paramTree ({ { "width", 7.0 }, { "scheme", 99 }, { "leftphase", 1.0e300 } }),
          { { "width", 2.0f }, { "scheme", 8.0f }, { "leftphase", 20000.0f } } },
        { "below range", paramTree ({ { "pan", -3.0 }, { "delaysamr", -1.0e300 }, { "lfq", 0.0 } }),
          { { "pan", -1.0f }, { "delaysamr", 0.0f }, { "lfq", 0.3f } } },
        { "not finite", paramTree ({ { "width", notANumber }, { "input", inf }, { "output", -inf } }), {}, true },
        { "not finite beside a finite value", paramTree ({ { "width", notANumber }, { "input", inf }, { "sat", 0.5 } }),
          { { "sat", 0.5f } } },
        { "not a number",
          paramTree ({ { "width", "abc" }, { "input", "12abc" }, { "output", "" }, { "pan", "nan" }, { "sat", "inf" },
                       { "midvol", juce::var (array) }, { "sidevol", juce::var (binary) }, { "satm", juce::var() } }),
          {}, true },
        { "numbers as text", paramTree ({ { "width", "0.25" }, { "pan", " -0.5 " }, { "delaysam", "+1.5e1" } }),
          { { "width", 0.25f }, { "pan", -0.5f }, { "delaysam", 15.0f } } },
        { "integers and booleans", paramTree ({ { "filtersel", 3 }, { "midside", true }, { "buff", (juce::int64) 10 } }),
          { { "filtersel", 3.0f }, { "midside", 1.0f }, { "buff", 10.0f } } },
        { "the last of the same ID wins", paramTree ({ { "width", 0.5 }, { "width", 1.5 } }), { { "width", 1.5f } } },
        { "a later unusable value for the same ID does not undo an earlier one",
          paramTree ({ { "width", 1.5 }, { "width", "wide" } }), { { "width", 1.5f } } },
        { "only PARAM children count", otherChildType, { { "width", 0.25f } } },
    };

    const auto defaults = fixtures::defaultsWith();

    for (const auto& c : cases)
    {
        Prepared p;
        for (size_t i = 0; i < defaults.size(); ++i)
            ASSERT_NE (p.before[i], defaults[i]) << parameterTable()[i].id << " must start away from its default";

        const auto block = fixtures::blockOf (c.tree);
        p.processor.setStateInformation (block.getData(), (int) block.getSize());
        fixtures::expectValues (fixtures::valuesOf (p.processor), c.ignored ? p.before : fixtures::defaultsWith (c.expected), c.name);

        // The installed state holds all 42 parameters: saved and restored, it is the same again.
        juce::MemoryBlock saved;
        p.processor.getStateInformation (saved);
        Dorvaktemp24AudioProcessor reloaded;
        fixtures::setAwayFromDefaults (reloaded);
        reloaded.setStateInformation (saved.getData(), (int) saved.getSize());
        EXPECT_EQ (fixtures::valuesOf (reloaded), fixtures::valuesOf (p.processor)) << c.name;
    }
}

// Where the framework's own install is sound (finite values within range, at least one parameter
// set, only "PARAM" children), a restore leaves every parameter where that install leaves it: the
// tree's value for each parameter it names, the default for each one it leaves out or names
// without a value, whatever the parameter held before.
TEST (HostState, SoundTreesLeaveEveryParameterWhereTheFrameworksOwnInstallDoes)
{
    // A whole state of defaults with the "width" entry's ID one bit off ('h' to 'j').
    auto damaged = Dorvaktemp24AudioProcessor().valueTreeState.copyState();
    damaged.getChildWithProperty ("id", "width").setProperty ("id", "widtj", nullptr);

    struct Case { const char* name; juce::ValueTree tree; };
    const Case cases[] = {
        { "only width", paramTree ({ { "width", 0.5 } }) },
        { "another root type", paramTree ({ { "width", 0.5 } }, "SomethingElse") },
        { "unknown IDs beside a known one", paramTree ({ { "gain", 0.5 }, { "pan", 0.5 } }) },
        { "an entry without a value beside one with a value", panWithAValueAndWidthWithout() },
        { "numbers as text", paramTree ({ { "width", "0.25" }, { "delaysam", "15" } }) },
        { "integers and booleans", paramTree ({ { "filtersel", 3 }, { "midside", true }, { "buff", (juce::int64) 10 } }) },
        { "the last of the same ID wins", paramTree ({ { "width", 0.5 }, { "width", 1.5 } }) },
        { "a whole state with one ID damaged", damaged },
    };

    for (const auto& c : cases)
    {
        Prepared restored, installed;
        const auto block = fixtures::blockOf (c.tree);
        restored.processor.setStateInformation (block.getData(), (int) block.getSize());
        installed.processor.valueTreeState.replaceState (c.tree.createCopy());

        EXPECT_NE (fixtures::valuesOf (installed.processor), installed.before) << c.name;
        fixtures::expectValues (fixtures::valuesOf (restored.processor), fixtures::valuesOf (installed.processor), c.name);
    }
}

// A saved project damaged in one parameter's ID, each bit of "width" in turn: that entry names
// nothing any more, so "width" takes its default, as the framework's own install gives it, while
// the rest of the state is restored.
TEST (HostState, AStateWithOneIDDamagedGivesThatParameterItsDefault)
{
    Prepared source;
    juce::MemoryBlock saved;
    source.processor.getStateInformation (saved);

    const std::string_view id ("width\0", 6);
    const auto* bytes = static_cast<const char*> (saved.getData());
    const auto* found = std::search (bytes, bytes + saved.getSize(), id.begin(), id.end());
    ASSERT_NE (found, bytes + saved.getSize());
    const auto offset = (size_t) (found - bytes);

    auto expected = source.before;
    for (size_t i = 0; i < expected.size(); ++i)
        if (juce::String (parameterTable()[i].id) == "width")
            expected[i] = parameterTable()[i].defaultValue;

    for (size_t bit = 0; bit < 5 * 8; ++bit)
    {
        auto damaged = saved;
        static_cast<char*> (damaged.getData())[offset + bit / 8] ^= (char) (1 << (bit % 8));

        Prepared target;
        target.processor.setStateInformation (damaged.getData(), (int) damaged.getSize());
        ASSERT_EQ (fixtures::valuesOf (target.processor), expected) << "bit " << bit;
    }
}

TEST (HostState, BlocksThatHoldNoWholeTreeChangeNothing)
{
    struct Case { const char* name; juce::MemoryBlock block; };
    std::vector<Case> cases {
        { "empty", {} },
        { "a zero first byte", bytes ({ 0, 1, 2, 3 }) },
        { "a type name without its end", bytes ({ 'P', 'a', 'r', 'a', 'm' }) },
        // Type "A", no properties, then a child count of 2^31 - 1 with no children behind it.
        { "a child count far beyond the data", bytes ({ 'A', 0, 0, 4, 0xff, 0xff, 0xff, 0x7f }) },
        { "a negative child count", bytes ({ 'A', 0, 0, 0x81, 1 }) },
        { "the most negative count", bytes ({ 'A', 0, 0, 0x84, 0, 0, 0, 0x80 }) },
        { "a five-byte count", bytes ({ 'A', 0, 0, 5, 1, 0, 0, 0, 0 }) },
        // One property "v" holding binary data said to be 2^31 - 2 bytes long.
        { "a value size far beyond the data", bytes ({ 'A', 0, 1, 1, 'v', 0, 4, 0xff, 0xff, 0xff, 0x7f, 8, 1, 2, 0 }) },
        { "a double with a wrong size", bytes ({ 'A', 0, 1, 1, 'v', 0, 1, 5, 4, 0, 0, 0, 0, 0 }) },
        { "XML text from another plug-in", juce::MemoryBlock ("<?xml version=\"1.0\"?><PARAMETERS/>", 35) },
        { "a JUCE binary XML header", juce::MemoryBlock ("VC2!\x10\0\0\0", 8) },
    };

    // Deeper nesting than any tree of ours, each level one child of the last.
    juce::MemoryBlock deep;
    for (int level = 0; level < 100000; ++level)
        deep.append ("A\0\0\1\1", 5);
    cases.push_back ({ "100000 levels deep", deep });

    // Every truncation of a real state block.
    Dorvaktemp24AudioProcessor source;
    fixtures::setAwayFromDefaults (source);
    juce::MemoryBlock whole;
    source.getStateInformation (whole);
    for (size_t length = 1; length < whole.getSize(); ++length)
        cases.push_back ({ "a truncated block", juce::MemoryBlock (whole.getData(), length) });

    // Random data, including blocks that start like a real one.
    std::mt19937 random (4711);
    for (int i = 0; i < 300; ++i)
    {
        juce::MemoryBlock block (i % 2 == 0 ? whole.getData() : nullptr, i % 2 == 0 ? 8 : 0);
        const auto length = 1 + random() % 600;
        for (size_t b = 0; b < length; ++b)
        {
            const auto value = (char) (random() & 0xff);
            block.append (&value, 1);
        }
        cases.push_back ({ "random data", block });
    }

    Prepared p;
    for (const auto& c : cases)
    {
        p.processor.setStateInformation (c.block.getData(), (int) c.block.getSize());
        ASSERT_EQ (fixtures::valuesOf (p.processor), p.before) << c.name << ", " << c.block.getSize() << " bytes";
    }

    p.processor.setStateInformation (nullptr, 0);
    p.processor.setStateInformation (whole.getData(), -1);
    EXPECT_EQ (fixtures::valuesOf (p.processor), p.before);
}
