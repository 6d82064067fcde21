// A steady frame allocates nothing: the engine's own passes, hooks and routine waits run on what
// earlier frames set up. Counted with a replaced global operator new (this binary only).
#include <gtest/gtest.h>

// The replacements below pair malloc with free; g++ cannot see that through inlined new/delete.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/routine/Wait.h"
#include "tests/support/EngineTest.h"

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Every unaligned form is replaced, so no block from the runtime's own new (a sanitizer's, say)
// ever reaches the free below: std::stable_sort's buffer comes from the nothrow form.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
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

namespace {

class Mover : public engine::Behaviour {
public:
    float x = 0.0f;
    void onUpdate() override { x += engine::Time::deltaTime(); }
    void onLateUpdate() override { transform().setLocalPosition({x, 0.0f, 0.0f}); }
};

class Idle : public engine::Behaviour {};

engine::Routine coTick(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await engine::nextFrame();
    }
}

class PlayerAllocationTest : public testing_support::EngineTest {};

}  // namespace

TEST_F(PlayerAllocationTest, ASteadyFrameAllocatesNothing) {
    int ticks = 0;
    for (int i = 0; i < 50; ++i) {
        auto o = makeObject("fish");
        o->addComponent<Mover>()->startRoutine(coTick(&ticks));
        o->addComponent<Idle>();
    }
    frames(3);  // started, lists settled
    g_allocations = 0;
    g_counting = true;
    frames(10);
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_GT(ticks, 50 * 10);
}

TEST_F(PlayerAllocationTest, ABehaviourIsListedOnlyInThePassesItOverrides) {
    EXPECT_EQ(engine::Behaviour::passesOf<Idle>(), 0);
    EXPECT_EQ(engine::Behaviour::passesOf<Mover>(),
              (1u << static_cast<unsigned>(engine::BehaviourPass::Update)) |
                  (1u << static_cast<unsigned>(engine::BehaviourPass::LateUpdate)));
}
