#pragma once

#include <cstddef>

// Counts heap allocations made by the calling thread while a scope is open: each call of operator
// new, malloc, calloc, realloc, posix_memalign, aligned_alloc or memalign (frees are not counted).
// The test binary replaces those functions to feed it.
class AllocationCounter
{
public:
    AllocationCounter();
    ~AllocationCounter();

    size_t count() const noexcept;

private:
    size_t startCount;
};
