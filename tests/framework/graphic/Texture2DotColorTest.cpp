#include "framework/graphic/Texture2DotColor.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/TextureSprite.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color;
using engine::LogType;
using Zelkor::ImageFilterMode;
using Zelkor::Texture2DotColor;

// Grey levels of 8-bit steps: pixel (x, y) has red x * 10 / 255 and green y * 10 / 255.
std::shared_ptr<engine::Texture2D> ramp(int w, int h) {
    auto t = std::make_shared<engine::Texture2D>(w, h, engine::TextureFormat::RGBA32, false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->setPixel(x, y, Color::from32(x * 10, y * 10, 0));
    return t;
}

class Texture2DotColorTest : public testing_support::EngineTest {};

TEST_F(Texture2DotColorTest, NearestToTheOwnSizeKeepsEveryPixel) {
    const auto source = ramp(5, 3);
    for (ImageFilterMode mode : {ImageFilterMode::Nearest, ImageFilterMode::Biliner}) {
        const auto same = Texture2DotColor::ResizeTexture(source, {5, 3}, mode);
        ASSERT_NE(same, nullptr);
        EXPECT_EQ(same->getPixels(), source->getPixels());
        EXPECT_EQ(same->format(), engine::TextureFormat::RGBA32);
        EXPECT_FALSE(same->mipChain());
    }
}

TEST_F(Texture2DotColorTest, NearestDownAndUpSamplesWithHalvesToEven) {
    // 4 wide to 2: sx = 0 and 2; 4 to 8 up: sx = 0, 0.5, 1, ... rounds 0, 0, 1, 2, 2, 2, 3, 4 and
    // the last column, past the edge, reads column 3.
    const auto source = ramp(4, 1);
    const auto down = Texture2DotColor::ResizeTexture(source, {2, 1}, ImageFilterMode::Nearest);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->getPixel(0, 0), Color::from32(0, 0, 0));
    EXPECT_EQ(down->getPixel(1, 0), Color::from32(20, 0, 0));
    const auto up = Texture2DotColor::ResizeTexture(source, {8, 2}, ImageFilterMode::Nearest);
    ASSERT_NE(up, nullptr);
    const int expected[] = {0, 0, 1, 2, 2, 2, 3, 3};
    for (int x = 0; x < 8; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(up->getPixel(x, 0), Color::from32(expected[x] * 10, 0, 0));
        // Row 1 samples sy = 0.5, which rounds to row 0.
        EXPECT_EQ(up->getPixel(x, 1), up->getPixel(x, 0));
    }
}

TEST_F(Texture2DotColorTest, BilinearBlendsNeighboursAndStaysInsideAtTheEdge) {
    const auto source = ramp(2, 2);
    const auto up = Texture2DotColor::ResizeTexture(source, {4, 4}, ImageFilterMode::Biliner);
    ASSERT_NE(up, nullptr);
    // (1, 1) samples (0.5, 0.5): the mean of all four; (3, 3) samples (1.5, 1.5), whose upper
    // neighbours lie past the edge and read the last row and column.
    EXPECT_NEAR(up->getPixel(1, 1).r, 5.0f / 255.0f, 1.0f / 255.0f);
    EXPECT_NEAR(up->getPixel(1, 1).g, 5.0f / 255.0f, 1.0f / 255.0f);
    EXPECT_EQ(up->getPixel(3, 3), Color::from32(10, 10, 0));
}

TEST_F(Texture2DotColorTest, AverageTakesTheMeanOfEachCell) {
    // 4 x 2 to 2 x 1: cell (2, 2). Output 0 samples (0, 0): x in [0, 1), y in [0, 1) → pixel
    // (0, 0); output 1 samples (2, 0): x in [1, 3), y in [0, 1) → pixels 1 and 2 of row 0.
    const auto source = ramp(4, 2);
    const auto dots = Texture2DotColor::ResizeTexture(source, {2, 1}, ImageFilterMode::Average);
    ASSERT_NE(dots, nullptr);
    EXPECT_EQ(dots->getPixel(0, 0), Color::from32(0, 0, 0));
    EXPECT_EQ(dots->getPixel(1, 0), Color::from32(15, 0, 0));
    // A single output cell over a 3 x 3 source samples (0, 0) with cell 3: x, y in [0, 2), the
    // mean of the four lower-left pixels (the window is centred on the sample, not the cell).
    const auto one = Texture2DotColor::ResizeTexture(ramp(3, 3), {1, 1}, ImageFilterMode::Average);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getPixel(0, 0), Color::from32(5, 5, 0));
}

TEST_F(Texture2DotColorTest, EmptySizesAndMissingSourcesGiveNone) {
    const auto source = ramp(2, 2);
    for (engine::Vector2 size : {engine::Vector2(0, 2), engine::Vector2(2, 0), engine::Vector2(-3, 2),
                                 engine::Vector2(1e9f, 1)}) {
        log().clear();
        EXPECT_EQ(Texture2DotColor::ResizeTexture(source, size, ImageFilterMode::Average), nullptr);
        EXPECT_TRUE(log().contains(LogType::Error, "holds no pixel"));
    }
    EXPECT_EQ(Texture2DotColor::ResizeTexture(nullptr, {2, 2}, ImageFilterMode::Nearest), nullptr);
    EXPECT_FALSE(Texture2DotColor::ConvertTexture2Dots(source, 0, 0, ImageFilterMode::Average, false));

    log().clear();
    EXPECT_FALSE(Texture2DotColor::ConvertTexture2Dots(engine::Ref<engine::Image>(), 2, 2,
                                                       ImageFilterMode::Nearest, false));
    EXPECT_TRUE(log().contains(LogType::Normal, "image is null"));
    log().clear();
    EXPECT_FALSE(Texture2DotColor::ConvertTexture2Dots(std::shared_ptr<engine::Sprite>(), 2, 2,
                                                       ImageFilterMode::Nearest, false));
    EXPECT_TRUE(log().contains(LogType::Normal, "image is null"));
    log().clear();
    // A sprite from an atlas file has no pixels in memory.
    const auto fileSprite = std::make_shared<engine::Sprite>("Hook", engine::Rect(0, 0, 4, 4));
    EXPECT_FALSE(Texture2DotColor::ConvertTexture2Dots(fileSprite, 2, 2, ImageFilterMode::Nearest, false));
    EXPECT_TRUE(log().contains(LogType::Normal, "texture2D is null"));
}

TEST_F(Texture2DotColorTest, ConvertReadsTheImagesTextureAndFlipsRows) {
    const auto source = ramp(2, 3);
    auto sprite = engine::TextureSprite::create(source, engine::Rect(0, 0, 2, 3), {0.5f, 0.5f});
    engine::Ref<engine::Image> image = makeObject("image")->addComponent<engine::Image>();
    image->setSprite(sprite);
    const auto straight = Texture2DotColor::ConvertTexture2Dots(image, 2, 3, ImageFilterMode::Nearest, false);
    const auto flipped = Texture2DotColor::ConvertTexture2Dots(image, 2, 3, ImageFilterMode::Nearest, true);
    ASSERT_TRUE(straight && flipped);
    EXPECT_EQ(*straight, source->getPixels());
    ASSERT_EQ(flipped->size(), 6u);
    EXPECT_EQ((*flipped)[0], source->getPixel(0, 2));
    EXPECT_EQ((*flipped)[5], source->getPixel(1, 0));

    const std::vector<Color> row = {Color::red(), Color::green(), Color::blue()};
    EXPECT_EQ(Texture2DotColor::FlipVerticalTexColor(row, 3, 1), row);
    log().clear();
    EXPECT_EQ(Texture2DotColor::FlipVerticalTexColor(row, 3, 2), row);
    EXPECT_TRUE(log().contains(LogType::Error, "do not fill 3 x 2"));
}

}  // namespace
