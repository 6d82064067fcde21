/*
 * Checks colour and hex text conversion, sprites made from textures or colour grids, screen
 * captures and the two share paths. Captures go to a folder of the test's own, which SetUp
 * installs as the persistent data path, so the PNG files can be read back from disk. The share
 * calls only start the work: a frame must run before its outcome and the callback are seen, so
 * locals captured by the lambdas have to live that long.
 */
#include "framework/graphic/GraphicHelper.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/device/AndroidBridge.h"
#include "engine/device/Application.h"
#include "engine/device/Share.h"
#include "engine/ui/Screen.h"
#include "tests/support/EngineTest.h"

namespace {

// Adds nothing to Behaviour; it gives the share calls a component on a live object.
class Owner : public engine::Behaviour {};

using engine::Color;
using engine::LogType;
using Zelkor::GraphicHelper;

class GraphicHelperTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id and test name keep runs side by side from sharing files.
        folder = std::filesystem::temp_directory_path() /
                 ("tidewake_graphic_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that never reached TearDown may have left under the same name.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Application::setPersistentDataPath(folder.string());
        engine::Application::setIdentifier("com.tidewake.fishing");
        engine::Screen::setSize(8, 4);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        EngineTest::TearDown();
    }
    // The PNG at path decoded, or an empty texture pointer.
    static std::shared_ptr<engine::Texture2D> readPng(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened yields no bytes, so the result then rests on loadImage
        // refusing empty input.
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The 1 x 1 size is a placeholder; loading gives the texture the size of the PNG, which
        // the capture test reads as 8 x 4.
        auto texture = std::make_shared<engine::Texture2D>(1, 1);
        return texture->loadImage(bytes) ? texture : nullptr;
    }
    engine::Ref<engine::Behaviour> owner() {
        return engine::Ref<engine::Behaviour>(makeObject("owner")->addComponent<Owner>());
    }
    std::filesystem::path folder;
};

TEST_F(GraphicHelperTest, HexTextsRoundTripAndAlphaIsNeverWritten) {
    EXPECT_EQ(GraphicHelper::hexToColor("FF8000"), Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
    EXPECT_EQ(GraphicHelper::hexToColor("ff8000"), Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
    EXPECT_EQ(GraphicHelper::colorToHex(GraphicHelper::hexToColor("FF8000")), "FF8000");
    // 0.5 x 255 = 127.5 truncates to 127.
    EXPECT_EQ(GraphicHelper::colorToHex({1.0f, 0.5f, 0.0f, 1.0f}), "FF7F00");
    EXPECT_EQ(GraphicHelper::colorToHex(Color::white()), "FFFFFF");
    EXPECT_EQ(GraphicHelper::colorToHex({0.0f, 0.0f, 1.0f, 0.0f}), "0000FF");
    // Eight digits: the top byte is not a colour channel.
    EXPECT_EQ(GraphicHelper::colorToHex(GraphicHelper::hexToColor("12ABCDEF")), "ABCDEF");
    // Out of range and NaN are clamped before the byte conversion.
    EXPECT_EQ(GraphicHelper::colorToHex({2.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), 1.0f}), "FF0000");
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(GraphicHelperTest, TextsThatAreNotPlainHexAreLoggedAndGiveBlack) {
    // The texts fail in different ways: a leading '#', no text, letters past F, nine digits where
    // 32 bits hold eight, and a sign.
    for (const char* bad : {"#FF8000", "", "FF80ZZ", "123456789", "-FF"}) {
        SCOPED_TRACE(bad);
        // Without this, the message from the previous text would satisfy the check.
        log().clear();
        EXPECT_EQ(GraphicHelper::hexToColor(bad), Color::black());
        EXPECT_TRUE(log().contains(LogType::Error, "is not a hexadecimal colour"));
    }
}

TEST_F(GraphicHelperTest, RandomColoursAreOpaqueAndDrawnFromTheSharedSource) {
    const Color a = GraphicHelper::randColor();
    const Color b = GraphicHelper::randColor();
    for (const Color& c : {a, b}) {
        EXPECT_EQ(c.a, 1.0f);
        for (float v : {c.r, c.g, c.b}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LE(v, 1.0f);
        }
    }
    // The first draw must move the source on; a generator seeded afresh for each call would repeat
    // the colour.
    EXPECT_NE(a, b);
}

TEST_F(GraphicHelperTest, SpritesCoverTheWholeTexture) {
    EXPECT_EQ(GraphicHelper::texture2DToSprite(nullptr), nullptr);
    auto photo = std::make_shared<engine::Texture2D>(64, 32);
    const auto sprite = GraphicHelper::texture2DToSprite(photo);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect(), engine::Rect(0, 0, 64, 32));
    EXPECT_EQ(sprite->pivot(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite->texture2D(), photo);

    // The list fills rows of three from y = 0, so pixel (x, y) is entry y * 3 + x: (2, 0) is entry
    // 2, blue, and (0, 1) is entry 3, white.
    const std::vector<Color> grid = {Color::red(), Color::green(), Color::blue(), Color::white(),
                                     Color::black(), Color::clear()};
    const auto dots = GraphicHelper::colorToSprite(3, 2, grid, engine::TextureFormat::RGBA32, false, true);
    ASSERT_NE(dots, nullptr);
    // Grid sprites have their pivot at the corner, whereas the sprite made from a texture above
    // has it at the centre.
    EXPECT_EQ(dots->pivot(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(dots->rect(), engine::Rect(0, 0, 3, 2));
    const auto& texture = *dots->texture2D();
    EXPECT_FALSE(texture.mipChain());
    EXPECT_TRUE(texture.linear());
    EXPECT_GE(texture.uploadCount(), 1);
    EXPECT_EQ(texture.getPixel(2, 0), Color::blue());
    EXPECT_EQ(texture.getPixel(0, 1), Color::white());
}

TEST_F(GraphicHelperTest, CaptureWritesTheScreenAsPngAndAFailureIsSwallowed) {
    const std::filesystem::path shot = folder / "shot.png";
    GraphicHelper::captureScreenShot(shot.string());
    EXPECT_TRUE(log().contains("Screenshot to: " + shot.string()));
    const auto png = readPng(shot);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->width(), 8);
    EXPECT_EQ(png->height(), 4);
    EXPECT_EQ(png->getPixel(3, 2), Color::black());

    // The parent folder does not exist, so the write fails; the call returns normally but leaves
    // both an error line and one logged exception.
    GraphicHelper::captureScreenShot((folder / "missing" / "shot.png").string());
    EXPECT_TRUE(log().contains(LogType::Error, "Fail CaptureScreenShot"));
    EXPECT_EQ(exceptions().size(), 1u);

    const std::string location = GraphicHelper::screenCapture("engine.png");
    EXPECT_EQ(location, "file://" + folder.string() + "/engine.png");
    EXPECT_TRUE(log().contains("Screenshot location=" + location));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "engine.png"));
}

TEST_F(GraphicHelperTest, AndroidShareOffersTheFreshCaptureForReadingOnly) {
    // A stale screenshot from an earlier share must not be what is offered.
    std::ofstream(folder / "share.png") << "stale";
    int called = 0;
    GraphicHelper::shareScreenShotAndroid(owner(), "My catch", "Look at this tuna!", "share.png",
                                          [&] { ++called; });
    EXPECT_TRUE(engine::Share::shared().empty());  // waits for the end of the frame
    frames(1);
    EXPECT_EQ(called, 1);
    const auto shared = engine::Share::shared();
    ASSERT_EQ(shared.size(), 1u);
    const engine::ShareRequest& r = shared[0];
    EXPECT_EQ(r.subject, "My catch");
    EXPECT_EQ(r.text, "Look at this tuna!");
    EXPECT_EQ(r.chooserTitle, "My catch");
    EXPECT_EQ(r.filePath, (folder / "share.png").string());
    EXPECT_EQ(r.mimeType, "image/png");
    // The identifier given in SetUp followed by ".fileprovider".
    EXPECT_EQ(r.fileAuthority, "com.tidewake.fishing.fileprovider");
    EXPECT_FALSE(r.grantsWrite);
    // The stale text is not a PNG, so decoding the file proves it was rewritten.
    EXPECT_NE(readPng(folder / "share.png"), nullptr);
    EXPECT_TRUE(log().contains("share exist file " + r.filePath));
}

TEST_F(GraphicHelperTest, AFailedCaptureOrBridgeSharesNothingAndStillCallsBack) {
    int called = 0;
    // The file name is taken by a folder: the capture cannot be written.
    std::filesystem::create_directories(folder / "taken.png" / "inner");
    // The folder holds an inner one, so a plain remove of the path would fail as well.
    GraphicHelper::shareScreenShotAndroid(owner(), "t", "d", "taken.png", [&] { ++called; });
    frames(2);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(log().contains("Not exist screen shopt " + (folder / "taken.png").string()));
    EXPECT_TRUE(log().contains(LogType::Error, "Fail CaptureScreenShot"));

    // No activity to share from: the bridge's failure is logged as an exception.
    engine::AndroidBridge::setCurrentActivity("");
    // This capture can be written, so what fails is the step after it. The counter carries on from
    // the first call, hence 2 below.
    GraphicHelper::shareScreenShotAndroid(owner(), "t", "d", "ok.png", [&] { ++called; });
    frames(2);
    EXPECT_EQ(called, 2);
    EXPECT_TRUE(engine::Share::shared().empty());
    EXPECT_TRUE(log().contains(LogType::Exception, "no current activity"));
}

TEST_F(GraphicHelperTest, IosShareHandsTheCaptureToTheShareFunction) {
    std::vector<std::string> calls;
    int called = 0;
    GraphicHelper::shareScreenShotIos(
        owner(), "My catch", "unused", "ios.png",
        [&](const std::string& path, const std::string& title) { calls.push_back(path + "|" + title); },
        [&] { ++called; });
    frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"file://" + folder.string() + "/ios.png|My catch"});
    EXPECT_EQ(called, 1);

    // A throwing share function is logged; the callback still runs.
    GraphicHelper::shareScreenShotIos(
        owner(), "t", "d", "ios.png", [](const std::string&, const std::string&) { throw std::runtime_error("boom"); },
        [&] { ++called; });
    frames(1);
    EXPECT_EQ(called, 2);
    EXPECT_TRUE(log().contains(LogType::Exception, "boom"));
}

}  // namespace
