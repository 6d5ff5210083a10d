#pragma once

#include <atomic>

// Whatever draws the scope receives the audio thread's sample pairs through this interface.
class ScopeSink
{
public:
    virtual ~ScopeSink() = default;

    // Audio thread: must not block, allocate or wait.
    virtual void pushScopeSample (float left, float right) noexcept = 0;
};

// The processor's hand-off point to the open editor's scope. The audio thread never waits: it
// marks itself busy, takes the current sink and pushes. Detaching (message thread) clears the
// sink and then waits out a push already in flight, so once detach() returns the audio thread
// can no longer reach the sink, and the sink may be destroyed.
class ScopeFeed
{
public:
    // Message thread.
    void attach (ScopeSink& sink) noexcept;
    void detach (ScopeSink& sink) noexcept;
    bool isAttached() const noexcept;

    // Audio thread: calls push (sink) with the attached sink, if any.
    template <typename PushPairs>
    void withSink (PushPairs&& push) noexcept
    {
        busy.store (true);

        if (auto* s = sink.load())
            push (*s);

        busy.store (false);
    }

private:
    // Sequentially consistent on purpose: the store to busy must be ordered before the load of
    // sink, and detach's store of sink before its load of busy.
    std::atomic<ScopeSink*> sink { nullptr };
    std::atomic<bool> busy { false };
};
