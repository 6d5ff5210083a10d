/*
 * Reads the bundle's moduleinfo.json, rewrites it so JUCE's JSON reader accepts it, and checks the
 * factory fields and each of the three classes against the expected identity. readModuleInfo feeds
 * the parsed tree to the test; classId builds the expected class identifier for each kind. Classes
 * are matched by their category rather than by position, so their order in the manifest does not
 * matter.
 */
#include "HostedPlugin.h"

#include <gtest/gtest.h>

namespace
{
juce::var readModuleInfo()
{
    const auto text = hosted::bundle().getChildFile ("Contents/Resources/moduleinfo.json").loadFileAsString();

    // The manifest is JSON5-flavoured: drop the trailing commas JUCE's JSON reader would refuse.
    juce::String strict;
    // A comma is dropped only when the next non-blank character closes an object or array, so "[1,
    // 2, ]" becomes "[1, 2 ]" while separating commas stay.
    for (int i = 0; i < text.length(); ++i)
    {
        if (text[i] == ',')
        {
            const auto next = text.substring (i + 1).trimStart();
            if (next.startsWithChar ('}') || next.startsWithChar (']'))
                continue;
        }
        strict += juce::String::charToString (text[i]);
    }
    // On text that still fails to parse, the result is not an object, and the test's isObject
    // check stops there.
    return juce::JSON::parse (strict);
}

// The identifier scheme: two fixed words per kind, then the manufacturer and plug-in codes.
juce::String classId (const char* fixedWords)
{
    // With a group size of 0 the four bytes of each code become eight hex digits with no
    // separators; the whole string is then uppercased so that it compares equal to the manifest's
    // CID.
    return (juce::String (fixedWords) + juce::String::toHexString ("Manu", 4, 0) + juce::String::toHexString ("Xqrv", 4, 0)).toUpperCase();
}
} // namespace

TEST (ModuleInfo, FactoryAndClassesCarryTheIdentity)
{
    const auto info = readModuleInfo();
    ASSERT_TRUE (info.isObject());
    EXPECT_EQ (info["Name"].toString(), "Quelvane");
    EXPECT_EQ (info["Version"].toString(), "1.0");
    EXPECT_EQ (info["Factory Info"]["Vendor"].toString(), "Dorvak");
    EXPECT_TRUE (info["Factory Info"]["URL"].toString().contains ("example."));
    EXPECT_TRUE (info["Factory Info"]["E-Mail"].toString().contains ("example."));

    struct Case { const char* category; const char* cid; bool fx; };
    const Case cases[] = {
        { "Audio Module Class", "ABCDEF019182FAEB", true },
        { "Component Controller Class", "ABCDEF011234ABCD", true },
        { "Plugin Compatibility Class", "ABCDEF01C0DEF00D", false },
    };

    const auto* classes = info["Classes"].getArray();
    ASSERT_NE (classes, nullptr);
    // Requiring exactly three entries means no extra class can go unchecked, since the loop below
    // only looks up the expected categories.
    ASSERT_EQ (classes->size(), 3);

    for (const auto& c : cases)
    {
        // Lookup by category; a missing category fails that case with its name rather than reading
        // past the end.
        const auto* match = std::find_if (classes->begin(), classes->end(),
                                          [&] (const juce::var& v) { return v["Category"].toString() == c.category; });
        ASSERT_NE (match, classes->end()) << c.category;
        const auto& cls = *match;

        EXPECT_EQ (cls["CID"].toString(), classId (c.cid)) << c.category;
        EXPECT_EQ (cls["Name"].toString(), "Quelvane");
        EXPECT_EQ (cls["Vendor"].toString(), "Dorvak");
        EXPECT_EQ (cls["Version"].toString(), "1.0");
        EXPECT_EQ (cls["SDKVersion"].toString(), "VST 3.7.12");
        EXPECT_EQ ((int) cls["Class Flags"], 0);
        EXPECT_EQ ((int) cls["Cardinality"], 0x7fffffff);

        const auto* subCategories = cls["Sub Categories"].getArray();
        // Only the two fx kinds must list a single "Fx" sub-category; the compatibility class
        // passes with the array either absent or empty.
        if (c.fx)
        {
            ASSERT_NE (subCategories, nullptr) << c.category;
            EXPECT_EQ (subCategories->size(), 1);
            EXPECT_EQ ((*subCategories)[0].toString(), "Fx");
        }
        else
        {
            EXPECT_TRUE (subCategories == nullptr || subCategories->isEmpty()) << c.category;
        }
    }
}
