#pragma once
// Counts the heap blocks of one size allocated while watching and not freed since: copies
// a case leaves behind stay alive. Include in one file of a test program only: it replaces
// the global operator new and delete of the program.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace LiveBlocks {

constexpr size_t kSlots = size_t(1) << 17;
inline void* const kGone = reinterpret_cast<void*>(1);
inline std::atomic<size_t> g_watched{0};
inline std::atomic<int> g_live{0};
inline std::atomic<void*> g_slots[kSlots];

inline size_t Slot(void* p)
{
    return (reinterpret_cast<std::uintptr_t>(p) >> 4) * 2654435761u & (kSlots - 1);
}

inline void Add(void* p)
{
    for (size_t i = Slot(p), n = 0; n < kSlots; i = (i + 1) & (kSlots - 1), ++n) {
        void* empty = nullptr;
        if (g_slots[i].compare_exchange_strong(empty, p)) {
            ++g_live;
            return;
        }
    }
}

inline void Remove(void* p)
{
    for (size_t i = Slot(p), n = 0; n < kSlots; i = (i + 1) & (kSlots - 1), ++n) {
        void* seen = g_slots[i].load();
        if (seen == nullptr)
            return;
        if (seen == p && g_slots[i].compare_exchange_strong(seen, kGone)) {
            --g_live;
            return;
        }
    }
}

// Starts counting the blocks of size bytes.
inline void Watch(size_t size)
{
    g_watched = 0;
    for (std::atomic<void*>& slot : g_slots)
        slot = nullptr;
    g_live = 0;
    g_watched = size;
}

// Stops counting; the blocks allocated since Watch and still alive.
inline int Stop()
{
    g_watched = 0;
    return g_live;
}

} // namespace LiveBlocks

void* operator new(size_t size)
{
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    if (size == LiveBlocks::g_watched.load(std::memory_order_relaxed))
        LiveBlocks::Add(p);
    return p;
}

void* operator new[](size_t size)
{
    return operator new(size);
}

void operator delete(void* p) noexcept
{
    if (p && LiveBlocks::g_watched.load(std::memory_order_relaxed) != 0)
        LiveBlocks::Remove(p);
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    operator delete(p);
}

void operator delete(void* p, size_t) noexcept
{
    operator delete(p);
}

void operator delete[](void* p, size_t) noexcept
{
    operator delete(p);
}

void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    try {
        return operator new(size);
    } catch (...) {
        return nullptr;
    }
}

void* operator new[](size_t size, const std::nothrow_t&) noexcept
{
    try {
        return operator new(size);
    } catch (...) {
        return nullptr;
    }
}

void operator delete(void* p, const std::nothrow_t&) noexcept
{
    operator delete(p);
}

void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    operator delete(p);
}
