/*
 * Checks that setting an image to its native size resizes its rectangle to the sprite's pixel
 * size.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include "engine/resources/Sprite.h"
#include "tests/engine/ui/UiScene.h"

namespace {
class ImageTest : public testing_support::EngineTest {};
}  // namespace

TEST_F(ImageTest, NativeSizeIsTheSpritesPixelSize) {
    auto canvas = ui_test::makeCanvas();
    auto obj = ui_test::makeRect("icon", canvas, {100, 100}, {10, 10});
    auto image = obj->addComponent<engine::Image>();
    image->setSprite(std::make_shared<engine::Sprite>("fish_01", engine::Rect(0, 0, 64, 32)));
    image->setNativeSize();
    // The rectangle started as 10 x 10, so 64 x 32 can only come from the sprite.
    EXPECT_EQ(ui_test::rectOf(obj).rect().width, 64.0f);
    EXPECT_EQ(ui_test::rectOf(obj).rect().height, 32.0f);
}
