// ThreadSanitizer settings for the binary that hosts the bundle through JUCE's VST3 hosting.
//
// JUCE 8.0.6's MessageManagerLock, taken on the thread that already holds the message manager
// (its VST3 hosting takes one for every state, text and factory call a host makes there), returns
// without releasing its entry mutex and then destroys it locked. That is harmless on one thread,
// but ThreadSanitizer reports the destruction, and its deadlock detector counts every such mutex
// as still held until it gives up at 64. Both are the framework's, not ours: that one report is
// suppressed and the deadlock detector is off in this binary only; data races are still reported.
#if defined(__SANITIZE_THREAD__)
extern "C" const char* __tsan_default_options()
{
    return "detect_deadlocks=0";
}

extern "C" const char* __tsan_default_suppressions()
{
    // Which of the two frames a report names depends on what the compiler inlined.
    return "mutex:juce::MessageManager::Lock::~Lock\n"
           "mutex:juce::MessageManagerLock::~MessageManagerLock\n";
}
#endif
