/*
 * Checks that a value reached through lock() is open to one thread at a time, both for short
 * increments and for a handle held over a whole scope.
 */
#include "engine/core/Guarded.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

TEST(GuardedTest, ConcurrentIncrementsThroughHandlesAreNeverLost) {
    engine::Guarded<long> counter(0L);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&counter] {
            // The temporary handle lives to the end of the full expression, so the read, the add
            // and the write all happen under one lock.
            for (int i = 0; i < 20000; ++i) ++*counter.lock();
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(*counter.lock(), 8L * 20000L);
}

TEST(GuardedTest, AHandleHoldsTheLockUntilItsScopeEnds) {
    engine::Guarded<std::vector<std::string>> order;
    std::thread other;
    {
        auto held = order.lock();
        other = std::thread([&order] { order.lock()->push_back("other"); });
        // Whether or not the other thread has reached its lock yet, it cannot write before this scope ends.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        held->push_back("holder");
    }
    other.join();
    EXPECT_EQ(*order.lock(), (std::vector<std::string>{"holder", "other"}));
}
