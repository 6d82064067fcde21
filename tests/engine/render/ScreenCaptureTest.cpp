/*
 * Takes screenshots as a texture and as PNG files and compares the two pixel by pixel. Each test
 * gets its own folder as persistent data path and a screen of 8 x 4, so that relative paths and
 * image sizes can be foreseen.
 */
#include "engine/render/ScreenCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/device/Application.h"
#include "engine/ui/Screen.h"
#include "tests/engine/render/RenderTest.h"

using engine::ScreenCapture;

namespace {

class ScreenCaptureTest : public render_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The test's name is part of the folder name, so different tests do not share files.
        folder = std::filesystem::temp_directory_path() /
                 ("tidewake_capture_" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier, interrupted run may have left.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Application::setPersistentDataPath(folder.string());
        engine::Screen::setSize(8, 4);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        RenderTest::TearDown();
    }
    std::filesystem::path folder;
};

std::vector<uint8_t> readAll(const std::filesystem::path& p) {
    // Binary mode keeps line-end translation from altering the PNG bytes.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST_F(ScreenCaptureTest, AScreenshotIsABlankPngOfTheScreenSize) {
    auto texture = ScreenCapture::captureScreenshotAsTexture();
    EXPECT_EQ(texture->width(), 8);
    EXPECT_EQ(texture->height(), 4);
    EXPECT_EQ(texture->getPixel32(7, 3), engine::Color32(0, 0, 0, 255));
    // A relative path lands in the persistent data folder.
    ASSERT_TRUE(ScreenCapture::captureScreenshot("shot.png"));
    const std::vector<uint8_t> bytes = readAll(folder / "shot.png");
    // The 1 x 1 size is only a start; loading takes the size from the file.
    engine::Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.loadImage(bytes));
    EXPECT_EQ(decoded.width(), 8);
    EXPECT_EQ(decoded.height(), 4);
    EXPECT_EQ(decoded.getPixels32(), texture->getPixels32());
    // An absolute path is used as it is.
    ASSERT_TRUE(ScreenCapture::captureScreenshot((folder / "abs.png").string()));
    EXPECT_TRUE(std::filesystem::exists(folder / "abs.png"));
}

TEST_F(ScreenCaptureTest, AnUnwritablePathIsReported) {
    // The folder in this path does not exist and is not created.
    EXPECT_FALSE(ScreenCapture::captureScreenshot("missing/folder/shot.png"));
    EXPECT_EQ(errors().size(), 1u);
}
