#include "AllocationCounter.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

// The test binary defines the C allocation functions as well as the global operator new: the
// framework's HeapBlock (behind AudioBuffer, filter state and the audio sources) calls malloc,
// calloc and realloc directly. A definition in the executable comes first for every library of
// the process, so each call is counted on the calling thread and then handed on to the allocator
// that would have served it otherwise: the C library's, or the sanitizer runtime's, which defines
// these same names. That one is the next definition after ours, found with dlsym (RTLD_NEXT).
namespace
{
// The allocation functions run inside a sanitizer runtime's own start-up, before its shadow
// memory exists, so they and everything of ours that they call are left uninstrumented.
#define QUELVANE_UNINSTRUMENTED __attribute__ ((no_sanitize ("address", "thread", "undefined")))

thread_local size_t allocationsOnThisThread = 0;

struct NextAllocator
{
    void* (*malloc) (std::size_t);
    void* (*calloc) (std::size_t, std::size_t);
    void* (*realloc) (void*, std::size_t);
    void (*free) (void*);
    int (*posixMemalign) (void**, std::size_t, std::size_t);
    void* (*alignedAlloc) (std::size_t, std::size_t);
    void* (*memalign) (std::size_t, std::size_t);
};

// Zero-initialised, so usable by the first allocation of the process, before any constructor.
// Filled by that first allocation, on the process's only thread; read atomically all the same.
NextAllocator nextAllocator;

// dlsym may allocate while it looks the functions up. Those requests are served from this
// buffer, which is zero from the start and never reused; freeing such a block does nothing.
thread_local bool lookingUp = false;
alignas (std::max_align_t) unsigned char startupBuffer[8192];
std::size_t startupBufferUsed = 0;

QUELVANE_UNINSTRUMENTED bool isFromStartupBuffer (const void* p) noexcept
{
    const auto address = reinterpret_cast<std::uintptr_t> (p);
    const auto begin = reinterpret_cast<std::uintptr_t> (startupBuffer);
    return address >= begin && address < begin + sizeof (startupBuffer);
}

QUELVANE_UNINSTRUMENTED void* allocateFromStartupBuffer (std::size_t size, std::size_t alignment) noexcept
{
    if (alignment == 0)
        return nullptr;

    const auto start = (startupBufferUsed + alignment - 1) / alignment * alignment;

    if (start > sizeof (startupBuffer) || size > sizeof (startupBuffer) - start)
        return nullptr;

    startupBufferUsed = start + (size > 0 ? size : 1);
    return startupBuffer + start;
}

QUELVANE_UNINSTRUMENTED void* allocateFromStartupBuffer (std::size_t size) noexcept
{
    return allocateFromStartupBuffer (size, alignof (std::max_align_t));
}

template <typename Function>
QUELVANE_UNINSTRUMENTED void lookUp (Function& slot, const char* name) noexcept
{
    auto* found = dlsym (RTLD_NEXT, name);

    if (found == nullptr)
        std::abort(); // nothing to hand on to: the process could not allocate at all

    __atomic_store_n (&slot, reinterpret_cast<Function> (found), __ATOMIC_RELEASE);
}

QUELVANE_UNINSTRUMENTED void lookUpNextAllocator() noexcept
{
    lookingUp = true;
    lookUp (nextAllocator.free, "free");
    lookUp (nextAllocator.calloc, "calloc");
    lookUp (nextAllocator.realloc, "realloc");
    lookUp (nextAllocator.posixMemalign, "posix_memalign");
    lookUp (nextAllocator.alignedAlloc, "aligned_alloc");
    lookUp (nextAllocator.memalign, "memalign");
    lookUp (nextAllocator.malloc, "malloc"); // last: once it is there, all are
    lookingUp = false;
}

// The next allocator's function, looked up on first use; nullptr while the lookup is under way
// on this thread, when the startup buffer serves instead.
template <typename Function>
QUELVANE_UNINSTRUMENTED Function next (Function& slot) noexcept
{
    if (__atomic_load_n (&nextAllocator.malloc, __ATOMIC_ACQUIRE) == nullptr)
    {
        if (lookingUp)
            return nullptr;

        lookUpNextAllocator();
    }

    return __atomic_load_n (&slot, __ATOMIC_RELAXED);
}

QUELVANE_UNINSTRUMENTED void* allocateUncounted (std::size_t size) noexcept
{
    if (auto real = next (nextAllocator.malloc))
        return real (size);

    return allocateFromStartupBuffer (size);
}

void* allocateOrNull (std::size_t size) noexcept
{
    return std::malloc (size == 0 ? 1 : size);
}

void* allocate (std::size_t size)
{
    if (auto* p = allocateOrNull (size))
        return p;

    throw std::bad_alloc();
}

void* allocateAlignedOrNull (std::size_t size, std::align_val_t alignment) noexcept
{
    const auto align = static_cast<std::size_t> (alignment);
    return std::aligned_alloc (align, (size + align - 1) / align * align);
}

void* allocateAligned (std::size_t size, std::align_val_t alignment)
{
    if (auto* p = allocateAlignedOrNull (size, alignment))
        return p;

    throw std::bad_alloc();
}
} // namespace

extern "C"
{
QUELVANE_UNINSTRUMENTED void* malloc (std::size_t size) noexcept
{
    ++allocationsOnThisThread;
    return allocateUncounted (size);
}

QUELVANE_UNINSTRUMENTED void* calloc (std::size_t count, std::size_t size) noexcept
{
    ++allocationsOnThisThread;

    if (auto real = next (nextAllocator.calloc))
        return real (count, size);

    if (size != 0 && count > SIZE_MAX / size)
        return nullptr;

    return allocateFromStartupBuffer (count * size);
}

QUELVANE_UNINSTRUMENTED void* realloc (void* p, std::size_t size) noexcept
{
    ++allocationsOnThisThread;

    if (! isFromStartupBuffer (p))
    {
        if (auto real = next (nextAllocator.realloc))
            return real (p, size);

        return allocateFromStartupBuffer (size); // p is nullptr here: nothing else exists yet
    }

    // A startup block moves to the next allocator (or further along the buffer). Its old size is
    // not kept; copying up to the buffer's end reads only the buffer.
    auto* moved = allocateUncounted (size);

    if (moved != nullptr)
    {
        const auto toBufferEnd = sizeof (startupBuffer) - static_cast<std::size_t> (static_cast<unsigned char*> (p) - startupBuffer);
        std::memmove (moved, p, size < toBufferEnd ? size : toBufferEnd); // both may lie in the buffer
    }

    return moved;
}

QUELVANE_UNINSTRUMENTED void free (void* p) noexcept
{
    if (p == nullptr || isFromStartupBuffer (p))
        return;

    if (auto real = next (nextAllocator.free))
        real (p);
}

QUELVANE_UNINSTRUMENTED int posix_memalign (void** result, std::size_t alignment, std::size_t size) noexcept
{
    ++allocationsOnThisThread;

    if (auto real = next (nextAllocator.posixMemalign))
        return real (result, alignment, size);

    *result = allocateFromStartupBuffer (size, alignment);
    return *result != nullptr ? 0 : ENOMEM;
}

QUELVANE_UNINSTRUMENTED void* aligned_alloc (std::size_t alignment, std::size_t size) noexcept
{
    ++allocationsOnThisThread;

    if (auto real = next (nextAllocator.alignedAlloc))
        return real (alignment, size);

    return allocateFromStartupBuffer (size, alignment);
}

QUELVANE_UNINSTRUMENTED void* memalign (std::size_t alignment, std::size_t size) noexcept
{
    ++allocationsOnThisThread;

    if (auto real = next (nextAllocator.memalign))
        return real (alignment, size);

    return allocateFromStartupBuffer (size, alignment);
}
}

// operator new goes through malloc above, which counts it; a sanitizer runtime defines its own
// operator new that would not.
void* operator new (std::size_t size) { return allocate (size); }
void* operator new[] (std::size_t size) { return allocate (size); }
void* operator new (std::size_t size, std::align_val_t a) { return allocateAligned (size, a); }
void* operator new[] (std::size_t size, std::align_val_t a) { return allocateAligned (size, a); }

// The nothrow forms too (the standard library's temporary buffers use them): left to a sanitizer
// runtime, their blocks would come back through the delete below and be reported as mismatched.
void* operator new (std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull (size); }
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull (size); }
void* operator new (std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept { return allocateAlignedOrNull (size, a); }
void* operator new[] (std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept { return allocateAlignedOrNull (size, a); }
void operator delete (void* p, const std::nothrow_t&) noexcept { std::free (p); }
void operator delete[] (void* p, const std::nothrow_t&) noexcept { std::free (p); }
void operator delete (void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free (p); }
void operator delete[] (void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free (p); }
void operator delete (void* p) noexcept { std::free (p); }
void operator delete[] (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }
void operator delete (void* p, std::align_val_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::align_val_t) noexcept { std::free (p); }
void operator delete (void* p, std::size_t, std::align_val_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept { std::free (p); }

AllocationCounter::AllocationCounter() : startCount (allocationsOnThisThread) {}
AllocationCounter::~AllocationCounter() = default;

size_t AllocationCounter::count() const noexcept
{
    return allocationsOnThisThread - startCount;
}
