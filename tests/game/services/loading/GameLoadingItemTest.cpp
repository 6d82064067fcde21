/*
 * Checks a wait that counts as a load in the shared GameSceneManager from run until done. The two
 * calls may come in either order: done ends a running wait at once, while a done that came first
 * is remembered until run.
 */
#include "game/services/loading/GameLoadingItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/services/scene/GameSceneManager.h"
#include "tests/support/EngineTest.h"

namespace tidewake {
namespace {

class GameLoadingItemTest : public testing_support::EngineTest {
protected:
    static bool isLoading() { return GameSceneManager::instance()->isLoading(); }
};

TEST_F(GameLoadingItemTest, RunCountsALoadUntilDoneEndsIt) {
    GameLoadingItem item;
    std::vector<float> reports;
    int doneCalls = 0;
    item.run([&](float p) { reports.push_back(p); });
    EXPECT_TRUE(isLoading());
    frames(5);
    // Time alone reports nothing; the only progress value is the final 1.
    EXPECT_TRUE(reports.empty());
    item.done([&] { ++doneCalls; });
    EXPECT_EQ(reports, (std::vector<float>{1.0f}));
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(doneCalls, 1);
    item.done([&] { ++doneCalls; });  // a late second answer
    frames(2);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(GameLoadingItemTest, DoneBeforeRunEndsItOnTheFrameAfterTheRun) {
    GameLoadingItem item;
    std::vector<float> reports;
    item.done(nullptr);  // no done callback: ends without one
    frames(3);
    EXPECT_FALSE(isLoading());
    item.run([&](float p) { reports.push_back(p); });
    EXPECT_TRUE(isLoading());
    // Even with done already called, run does not finish within its own call, so the load is seen
    // for one frame.
    EXPECT_TRUE(reports.empty());
    frames(1);
    EXPECT_EQ(reports, (std::vector<float>{1.0f}));
    EXPECT_FALSE(isLoading());
}

TEST_F(GameLoadingItemTest, OverlappingWaitsKeepLoadingUntilTheLastEnds) {
    GameLoadingItem first, second;
    first.run([](float) {});
    second.run([](float) {});
    first.done(nullptr);
    // Two waits count 2; the first end leaves 1, which still means loading.
    EXPECT_TRUE(isLoading());
    second.done(nullptr);
    EXPECT_FALSE(isLoading());
    GameSceneManager::instance()->endLoading();  // an end too many is ignored
    // The count stops at 0. At -1, the next single wait would bring it only to 0 and not be seen
    // as a load.
    EXPECT_EQ(GameSceneManager::instance()->loadingCount(), 0);
}

}  // namespace
}  // namespace tidewake
