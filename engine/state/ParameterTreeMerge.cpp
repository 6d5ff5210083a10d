#include "ParameterTreeMerge.h"

#include <charconv>
#include <cmath>
#include <map>

namespace
{
const juce::Identifier paramType ("PARAM");
const juce::Identifier idProperty ("id");
const juce::Identifier valueProperty ("value");

// Locale-independent and strict: String::getDoubleValue reads "12abc" as 12 and "abc" as 0.
std::optional<double> parseNumber (const juce::String& text)
{
    const auto utf8 = text.trim().toStdString();
    auto first = utf8.data();
    const auto last = first + utf8.size();

    if (first != last && *first == '+')
        ++first;

    double result = 0.0;
    const auto [end, error] = std::from_chars (first, last, result);

    if (first == last || error != std::errc() || end != last)
        return std::nullopt;
    return result;
}
} // namespace

namespace ParameterTreeMerge
{
std::optional<double> finiteNumber (const juce::var& value)
{
    std::optional<double> number;

    if (value.isInt() || value.isInt64() || value.isDouble() || value.isBool())
        number = (double) value;
    else if (value.isString())
        number = parseNumber (value.toString());

    if (number.has_value() && ! std::isfinite (*number))
        return std::nullopt;
    return number;
}

juce::ValueTree merge (const juce::ValueTree& incoming, const juce::ValueTree& base, const Limiter& limit)
{
    // Later entries for the same ID win, as they would if the tree were installed as it is.
    std::map<juce::String, double> accepted;

    for (const auto& child : incoming)
    {
        // An ID is text; other kinds are not even turned into text (JUCE's conversion of a
        // non-finite double is undefined behaviour).
        const auto& id = child.getProperty (idProperty);
        if (child.hasType (paramType) && id.isString())
            if (const auto number = finiteNumber (child.getProperty (valueProperty)))
                accepted[id.toString()] = *number;
    }

    auto result = base.createCopy();
    bool anyTaken = false;

    for (auto child : result)
    {
        const auto id = child.getProperty (idProperty).toString();
        if (const auto found = accepted.find (id); found != accepted.end())
        {
            child.setProperty (valueProperty, limit (id, found->second), nullptr);
            anyTaken = true;
        }
    }

    return anyTaken ? result : juce::ValueTree();
}
} // namespace ParameterTreeMerge
