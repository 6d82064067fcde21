// The wait overlay as authored: it fades in on unscaled time (so also while the game is paused),
// then its wait step runs until its owner says done; isLoading belongs to the step.

#include <gtest/gtest.h>

#include <memory>

#include "content/ContentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/loading/UILoading.h"
#include "game/services/loading/GameLoadingContainer.h"
#include "game/services/loading/GameLoadingItem.h"
#include "game/services/loading/GameUILoading.h"
#include "game/services/scene/GameSceneManager.h"
#include "tests/support/EngineTest.h"

namespace tidewake {
namespace {

class LoadingTemplatesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::registerAll();
        makeObject("LoadingCanvas")->setTag(Zelkor::UILoading::LOADING_CANVAS_TAG);
    }
};

TEST_F(LoadingTemplatesTest, TheWaitOverlayFadesInWhilePausedThenWaitsForDone) {
    engine::Time::setTimeScale(0.0f);
    auto container = std::make_shared<GameLoadingContainer>();
    auto item = std::make_shared<GameLoadingItem>();
    container->add(item);
    container->start();
    engine::Ref<GameUILoading> overlay = engine::World::findAnyObjectOfType<GameUILoading>();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->m_canvasGroup->alpha(), 0.0f);
    EXPECT_FALSE(GameSceneManager::instance()->isLoading());
    frames(10);
    EXPECT_GT(overlay->m_canvasGroup->alpha(), 0.0f);
    EXPECT_LT(overlay->m_canvasGroup->alpha(), 1.0f);
    frames(12);  // 0.3 s of unscaled time and the frame that starts the step
    EXPECT_EQ(overlay->m_canvasGroup->alpha(), 1.0f);
    EXPECT_TRUE(GameSceneManager::instance()->isLoading());
    bool answered = false;
    item->done([&] { answered = true; });
    EXPECT_TRUE(answered);
    EXPECT_FALSE(GameSceneManager::instance()->isLoading());
    frames(3);
    EXPECT_FALSE(engine::World::findAnyObjectOfType<GameUILoading>());
}

}  // namespace
}  // namespace tidewake
