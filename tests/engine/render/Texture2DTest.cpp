/*
 * Checks pixel storage, PNG writing and reading, screen reads and sprites cut from a texture.
 * Texture rows count from the bottom while PNG rows count from the top, so encoded images are also
 * read by a separate libpng decoder that keeps the file's order; a round trip through the texture
 * alone would not show a flip missing in both directions.
 */
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>
#include <png.h>

#include <vector>

#include "engine/render/TextureSprite.h"
#include "engine/ui/Screen.h"
#include "tests/engine/render/RenderTest.h"

using engine::Color;
using engine::Color32;
using engine::Texture2D;
using engine::TextureFormat;

namespace {

class Texture2DTest : public render_test::RenderTest {};

// The defaults, zero size and a colour type of -1, stand for a failed decode, so the size or
// colour type checks in the tests catch it.
struct Decoded {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int colorType = -1;
    std::vector<std::vector<uint8_t>> rows;  // as stored in the file: top row first
};

// Reads a PNG in memory with libpng's own reader.
Decoded decode(const std::vector<uint8_t>& data) {
    Decoded out;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    struct Reader {
        const std::vector<uint8_t>* data;
        std::size_t at;
    } reader{&data, 0};
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return Decoded{};
    }
    // libpng pulls its input through this callback; the reader keeps the position between calls.
    png_set_read_fn(png, &reader, [](png_structp p, png_bytep dst, png_size_t n) {
        auto* r = static_cast<Reader*>(png_get_io_ptr(p));
        // png_error does not return, so the copy below is reached only with enough bytes left.
        if (r->at + n > r->data->size()) png_error(p, "short read");
        std::copy_n(r->data->begin() + static_cast<std::ptrdiff_t>(r->at), n, dst);
        r->at += n;
    });
    png_read_info(png, info);
    out.width = png_get_image_width(png, info);
    out.height = png_get_image_height(png, info);
    out.colorType = png_get_color_type(png, info);
    const png_size_t rowBytes = png_get_rowbytes(png, info);
    // Rows are sized before their addresses are taken, since libpng writes straight into them.
    out.rows.assign(out.height, std::vector<uint8_t>(rowBytes));
    std::vector<png_bytep> pointers;
    for (auto& r : out.rows) pointers.push_back(r.data());
    png_read_image(png, pointers.data());
    png_destroy_read_struct(&png, &info, nullptr);
    return out;
}

}  // namespace

TEST_F(Texture2DTest, PixelsAreStoredFromTheBottomRowAndClampedOnRead) {
    Texture2D t(3, 2);
    EXPECT_EQ(t.getPixel32(0, 0), Color32(0, 0, 0, 0));
    t.setPixel(0, 0, Color::red());
    t.setPixel(2, 1, Color(0.0f, 0.0f, 1.0f, 0.5f));
    t.setPixel(5, 5, Color::green());  // outside: nothing written
    const std::vector<Color32> px = t.getPixels32();
    EXPECT_EQ(px[0], Color32(255, 0, 0, 255));
    // Pixel (2, 1) is at index 1 * 3 + 2 = 5, and alpha 0.5 becomes 127.5, rounded up to 128.
    EXPECT_EQ(px[5], Color32(0, 0, 255, 128));
    EXPECT_EQ(t.getPixel32(9, 9), px[5]);  // clamped to the top right
    EXPECT_EQ(t.getPixel32(-3, 0), px[0]);
    // Whole-image writes need exactly one colour per pixel.
    t.setPixels32(std::vector<Color32>(5, Color32(1, 2, 3, 4)));
    // Five colours for six pixels: the write is refused as a whole.
    EXPECT_EQ(t.getPixels32(), px);
    EXPECT_EQ(errors().size(), 1u);
    t.setPixels(std::vector<Color>(6, Color(2.0f, -1.0f, 0.5f, 1.0f)));  // channels clamped
    // 2.0 is held to 1 and -1.0 to 0 before scaling to bytes.
    EXPECT_EQ(t.getPixel32(1, 1), Color32(255, 0, 128, 255));
    t.apply();
    EXPECT_EQ(t.uploadCount(), 1);
    // RGB24 keeps every pixel opaque.
    Texture2D rgb(1, 1, TextureFormat::RGB24);
    rgb.setPixel(0, 0, Color(1.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_EQ(rgb.getPixel32(0, 0).a, 255);
}

TEST_F(Texture2DTest, PngRoundTripWritesTheTopRowFirst) {
    Texture2D t(3, 2);
    // Every pixel gets its own pair of red and green, so a swapped row or column would show.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) t.setPixel(x, y, Color::from32(x * 100, y * 200, 7, 255 - x));
    const std::vector<uint8_t> png = t.encodeToPNG();
    const Decoded d = decode(png);
    ASSERT_EQ(d.width, 3u);
    ASSERT_EQ(d.height, 2u);
    EXPECT_EQ(d.colorType, PNG_COLOR_TYPE_RGBA);
    // File row 0 is the texture's top row (y = 1); pixel x at bytes 4x..4x+3.
    EXPECT_EQ((std::vector<uint8_t>(d.rows[0].begin(), d.rows[0].begin() + 8)),
              (std::vector<uint8_t>{0, 200, 7, 255, 100, 200, 7, 254}));
    // Row 1 is the bottom row; bytes 8 to 11 hold its last pixel, x = 2.
    EXPECT_EQ((std::vector<uint8_t>(d.rows[1].begin() + 8, d.rows[1].end())),
              (std::vector<uint8_t>{200, 0, 7, 253}));
    // Decoding gives back the same pixels in the same order.
    Texture2D back(1, 1);
    ASSERT_TRUE(back.loadImage(png));
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.height(), 2);
    EXPECT_EQ(back.getPixels32(), t.getPixels32());
    // An RGB texture is written without alpha.
    Texture2D rgb(2, 1, TextureFormat::RGB24);
    rgb.setPixel(1, 0, Color::blue());
    const Decoded drgb = decode(rgb.encodeToPNG());
    EXPECT_EQ(drgb.colorType, PNG_COLOR_TYPE_RGB);
    // Three bytes a pixel: the unwritten first one is black, the second blue.
    EXPECT_EQ(drgb.rows[0], (std::vector<uint8_t>{0, 0, 0, 0, 0, 255}));
}

TEST_F(Texture2DTest, BadPngDataIsRefusedAndLeavesTheTexture) {
    Texture2D t(2, 2);
    t.setPixel(0, 0, Color::red());
    const std::vector<uint8_t> junk{1, 2, 3, 4, 5};
    EXPECT_FALSE(t.loadImage(junk));
    std::vector<uint8_t> cut = t.encodeToPNG();
    // The first half still opens with a valid PNG signature, unlike the junk above.
    cut.resize(cut.size() / 2);
    EXPECT_FALSE(t.loadImage(cut));
    EXPECT_FALSE(t.loadImage({}));
    EXPECT_EQ(t.width(), 2);
    EXPECT_EQ(t.getPixel32(0, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(errors().size(), 3u);
}

TEST_F(Texture2DTest, ReadPixelsCopiesTheBlankScreenInsideBothRectangles) {
    engine::Screen::setSize(4, 4);
    Texture2D t(3, 3);
    t.setPixels32(std::vector<Color32>(9, Color32(255, 0, 0, 255)));
    // Screen pixels (2, 2) to (3, 3) land on texture pixels (1, 1) to (2, 2).
    t.readPixels(engine::Rect(2.0f, 2.0f, 2.0f, 2.0f), 1, 1);
    EXPECT_EQ(t.getPixel32(1, 1), Color32(0, 0, 0, 255));
    EXPECT_EQ(t.getPixel32(2, 2), Color32(0, 0, 0, 255));
    EXPECT_EQ(t.getPixel32(0, 0), Color32(255, 0, 0, 255));
    EXPECT_TRUE(errors().empty());
    // A rectangle reaching past the screen is logged; the part inside is still read.
    t.readPixels(engine::Rect(-1.0f, 0.0f, 2.0f, 1.0f), 0, 0);
    // Screen column -1 does not exist, so texture column 0 stays red and screen column 0 lands in
    // column 1.
    EXPECT_EQ(t.getPixel32(1, 0), Color32(0, 0, 0, 255));
    EXPECT_EQ(t.getPixel32(0, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(Texture2DTest, SpritesCoverARectangleInsideTheirTexture) {
    auto texture = std::make_shared<Texture2D>(64, 32);
    texture->setName("Photo");
    auto whole = engine::TextureSprite::create(texture, {0.0f, 0.0f, 64.0f, 32.0f}, {0.5f, 0.5f});
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->texture2D(), texture);
    EXPECT_EQ(whole->texture(), "Photo");
    // 64 x 32 pixels at the default 100 per unit.
    EXPECT_EQ(whole->worldSize(), engine::Vector2(0.64f, 0.32f));
    // Usable wherever an engine sprite is.
    std::shared_ptr<engine::Sprite> sprite = whole;
    EXPECT_EQ(sprite->pivot(), engine::Vector2(0.5f, 0.5f));
    // Starting at 32 with a width of 64, the rectangle ends at 96, past the texture's 64.
    EXPECT_FALSE(engine::TextureSprite::create(texture, {32.0f, 0.0f, 64.0f, 32.0f}, {0.0f, 0.0f}));
    EXPECT_FALSE(engine::TextureSprite::create(nullptr, {0.0f, 0.0f, 1.0f, 1.0f}, {0.0f, 0.0f}));
    EXPECT_FALSE(engine::TextureSprite::create(texture, {0.0f, 0.0f, 1.0f, 1.0f}, {0.0f, 0.0f}, 0.0f));
    // One each for the rectangle, the missing texture and the zero pixels per unit.
    EXPECT_EQ(errors().size(), 3u);
}
