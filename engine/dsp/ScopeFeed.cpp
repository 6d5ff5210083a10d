/*
 * Publishes or withdraws the scope sink; detach clears it only if it is still current, then waits
 * out any in-flight push.
 */
#include "ScopeFeed.h"

#include <thread>

void ScopeFeed::attach (ScopeSink& newSink) noexcept
{
    sink.store (&newSink);
}

void ScopeFeed::detach (ScopeSink& oldSink) noexcept
{
    auto* expected = &oldSink;
    sink.compare_exchange_strong (expected, nullptr);

    while (busy.load())
        std::this_thread::yield();
}

bool ScopeFeed::isAttached() const noexcept
{
    return sink.load() != nullptr;
}
