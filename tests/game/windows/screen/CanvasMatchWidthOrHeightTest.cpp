#include "game/windows/screen/CanvasMatchWidthOrHeight.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "tests/support/EngineTest.h"

namespace tidewake {
namespace {

class CanvasMatchWidthOrHeightTest : public testing_support::EngineTest {};

TEST_F(CanvasMatchWidthOrHeightTest, WideScreensMatchTheWidthTallOnesTheHeight) {
    struct Case {
        int32_t width, height;
        float match;
    };
    // 2:1 (0.5) height; 4:3 landscape (0.75) width; exactly 0.6 width; a portrait phone height.
    for (const Case& c : {Case{2000, 1000, 1.0f}, Case{1024, 768, 0.0f}, Case{1000, 600, 0.0f},
                          Case{1080, 1920, 0.0f}, Case{1920, 1080, 1.0f}, Case{2400, 1080, 1.0f}}) {
        engine::Screen::setSize(c.width, c.height);
        auto object = makeObject("Canvas");
        object->addComponent<engine::CanvasScaler>();
        object->addComponent<CanvasMatchWidthOrHeight>();
        EXPECT_EQ(object->getComponent<engine::CanvasScaler>()->matchWidthOrHeight(), c.match)
            << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace tidewake
