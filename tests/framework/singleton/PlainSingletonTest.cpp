/*
 * Checks that a plain singleton is built on its first read, shared afterwards, built once when
 * several threads read it first, and rebuilt after a registry reset.
 */
#include "framework/singleton/PlainSingleton.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "framework/singleton/SingletonRegistry.h"
#include "tests/support/EngineTest.h"

namespace {

class Counted : public Zelkor::PlainSingleton<Counted> {
public:
    Counted() { ++made; }
    // Static, so it keeps counting across resets and tests; the tests compare it with a value
    // taken beforehand, not with a fixed number.
    static inline int made = 0;
    int value = 0;
};

class PlainSingletonTest : public testing_support::EngineTest {};

TEST_F(PlainSingletonTest, CreatedOnFirstReadAndTheSameAfterwards) {
    EXPECT_FALSE(Counted::hasInstance());
    const int before = Counted::made;
    Counted& a = Counted::instance();
    a.value = 4;
    EXPECT_EQ(&Counted::instance(), &a);
    EXPECT_EQ(Counted::made, before + 1);
    EXPECT_EQ(Counted::instance().value, 4);
}

TEST_F(PlainSingletonTest, HarnessResetStartsAFreshObject) {
    Counted::instance().value = 9;
    Zelkor::SingletonRegistry::resetAll();
    EXPECT_FALSE(Counted::hasInstance());
    EXPECT_EQ(Counted::instance().value, 0);
}

TEST_F(PlainSingletonTest, FirstReadFromManyThreadsMakesOneObject) {
    const int before = Counted::made;
    std::vector<std::thread> threads;
    // Sized before the threads start and written at one index per thread, so no lock is needed;
    // the joins come before the slots are read.
    std::vector<Counted*> seen(8, nullptr);
    for (int i = 0; i < 8; ++i) threads.emplace_back([&seen, i] { seen[i] = &Counted::instance(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(Counted::made, before + 1);
    for (Counted* p : seen) EXPECT_EQ(p, seen[0]);
}

}  // namespace
