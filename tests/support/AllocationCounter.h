#pragma once

#include <cstddef>

// Counts heap allocations made by the calling thread while a scope is open. The test binary
// replaces the global operator new to feed it.
class AllocationCounter
{
public:
    AllocationCounter();
    ~AllocationCounter();

    size_t count() const noexcept;

private:
    size_t startCount;
};
