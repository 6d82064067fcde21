#include "game/windows/screen/SafeAreaApplyer.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tests/support/EngineTest.h"

namespace tidewake {
namespace {

class SafeAreaApplyerTest : public testing_support::EngineTest {};

TEST_F(SafeAreaApplyerTest, AnchorsFollowTheSafeAreaEveryFrame) {
    auto object = engine::World::createObject<engine::RectTransform>("Safe");
    auto rect = object->getComponent<engine::RectTransform>();
    rect->setOffsetMin({3, 4});
    object->addComponent<SafeAreaApplyer>();
    frames(1);
    EXPECT_EQ(rect->anchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(rect->anchorMax(), (engine::Vector2{1, 1}));

    engine::Screen::setSize(1000, 2000);
    engine::Screen::setSafeArea(engine::Rect(0, 100, 1000, 1800));
    frames(1);
    EXPECT_EQ(rect->anchorMin(), (engine::Vector2{0, 0.05f}));
    EXPECT_EQ(rect->anchorMax(), (engine::Vector2{1, 0.95f}));
    EXPECT_EQ(rect->offsetMin(), (engine::Vector2{3, 4}));
}

}  // namespace
}  // namespace tidewake
