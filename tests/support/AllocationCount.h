#pragma once
// Counts heap allocations made while counting is on, by replacing the global operator new.
// Replacement functions cannot be inline: include this header in exactly one source file of a
// test binary.

#include <atomic>
#include <cstdlib>
#include <new>

namespace testing_support {

inline std::atomic<bool> g_countingAllocations{false};
inline std::atomic<long> g_allocations{0};

// Allocations counted so far.
inline long allocations() { return g_allocations.load(std::memory_order_relaxed); }
inline void countAllocations(bool on) { g_countingAllocations.store(on, std::memory_order_relaxed); }

}  // namespace testing_support

// The replacements pair malloc with free; g++ cannot see that through inlined new/delete.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    if (testing_support::g_countingAllocations.load(std::memory_order_relaxed))
        testing_support::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Every unaligned form is replaced, so no block from the runtime's own new (a sanitizer's, say)
// ever reaches the free below: std::stable_sort's buffer comes from the nothrow form.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (testing_support::g_countingAllocations.load(std::memory_order_relaxed))
        testing_support::g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
