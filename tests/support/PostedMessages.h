#pragma once

#include <juce_events/juce_events.h>

#include <memory>

// Delivers every message posted so far, and those that they post in turn, a few generations
// deep: a marker is posted behind them and the loop runs until it has arrived. How long that
// takes does not matter, so a slow or busy machine gives the same result as a fast one.
inline void deliverPostedMessages (int generations = 8)
{
    for (int generation = 0; generation < generations; ++generation)
    {
        auto arrived = std::make_shared<bool> (false);
        juce::MessageManager::callAsync ([arrived] { *arrived = true; });

        while (! *arrived)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (0); // one message at a time
    }
}
