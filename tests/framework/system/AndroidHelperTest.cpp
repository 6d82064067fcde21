/*
 * Tests the gallery listing against image tables set on AndroidBridge. getAllGalleryImagePaths()
 * walks the external location and then the internal one, keeps rows whose path ends in an accepted
 * extension and stops at the limit or at a failure. The bridge records its calls, so queried() can
 * show which locations were asked as well as what came back. SetUp() selects the Android platform
 * and fills both tables; a test that needs other rows replaces a table before the call.
 */
#include "framework/system/AndroidHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/AndroidBridge.h"
#include "engine/device/Application.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AndroidBridge;
using engine::HostContent;
using Zelkor::AndroidHelper;
using Paths = std::vector<std::string>;

// Image rows as the media store keeps them: the file's path in "_data" among other columns.
HostContent images(const Paths& paths) {
    HostContent content{{"_id", "_data"}, {}, std::nullopt};
    // The id is the row's index, taken before the row is added: /a.png and /b.txt become rows 0
    // and 1.
    for (const std::string& path : paths) content.rows.push_back({std::to_string(content.rows.size()), path});
    return content;
}

// The locations queried since the first `from` calls of the bridge.
std::vector<std::string> queried(std::size_t from = 0) {
    std::vector<std::string> locations;
    const auto calls = AndroidBridge::calls();
    // The record of calls keeps growing during a test, so a caller that asks repeatedly passes the
    // earlier count as from. A query without an argument is listed as empty text, not dropped.
    for (std::size_t i = from; i < calls.size(); ++i)
        if (calls[i].method == "managedQuery") locations.push_back(calls[i].argument.value_or(""));
    return locations;
}

class AndroidHelperTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::setPlatform(engine::DevicePlatform::Android);
        // Three rows qualify: a.PNG, b.JpEg and f.jpg. The others are near misses: another last
        // extension (notes.txt, c.jpg.bak), no dot (jpg), nothing after the dot (d.) and a dot in
        // the folder name (e.png/readme).
        AndroidBridge::setContent(
            AndroidBridge::kExternalImages,
            images({"/sdcard/DCIM/a.PNG", "/sdcard/notes.txt", "/sdcard/b.JpEg", "/sdcard/c.jpg.bak",
                    "/sdcard/jpg", "/sdcard/d.", "/sdcard/e.png/readme", "/sdcard/f.jpg"}));
        // The gif is left out, so this location adds two images.
        AndroidBridge::setContent(
            AndroidBridge::kInternalImages,
            images({"/system/media/g.gif", "/system/media/h.Jpg", "/system/media/i.jpeg"}));
    }
};

TEST_F(AndroidHelperTest, GalleryListsTheImagesOfBothLocationsInOrderWhateverTheCaseOfTheirExtension) {
    const Paths all{"file:////sdcard/DCIM/a.PNG", "file:////sdcard/b.JpEg", "file:////sdcard/f.jpg",
                    "file:////system/media/h.Jpg", "file:////system/media/i.jpeg"};
    // Zero and a negative limit both mean no limit.
    for (int32_t noLimit : {0, -1}) {
        SCOPED_TRACE(noLimit);
        const std::size_t from = AndroidBridge::calls().size();
        EXPECT_EQ(AndroidHelper::getAllGalleryImagePaths(noLimit), all);
        EXPECT_EQ(queried(from),
                  (std::vector<std::string>{AndroidBridge::kExternalImages, AndroidBridge::kInternalImages}));
        const auto calls = AndroidBridge::calls();
        ASSERT_GT(calls.size(), from);
        // The current activity is fetched ahead of the first query.
        EXPECT_EQ(calls[from].method, std::string(AndroidBridge::kPlayerClass) + ".currentActivity");
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(AndroidHelperTest, GalleryStopsAsSoonAsItHoldsTheLimit) {
    // Within the first location: the rows after the cut are never read, the second location
    // never asked (a failure waiting on the next row would show).
    HostContent first = images({"/a.png", "/b.jpg", "/c.jpeg", "/d.png"});
    // Rows count from 0, so the failure waits on /c.jpeg; the limit of 2 is met by rows 0 and 1.
    first.failAtRow = 2;
    AndroidBridge::setContent(AndroidBridge::kExternalImages, first);
    EXPECT_EQ(AndroidHelper::getAllGalleryImagePaths(2), (Paths{"file:////a.png", "file:////b.jpg"}));
    EXPECT_EQ(queried(), (std::vector<std::string>{AndroidBridge::kExternalImages}));
    EXPECT_TRUE(errors().empty());

    // Across the two locations.
    AndroidBridge::setContent(AndroidBridge::kExternalImages, images({"/a.png", "/b.txt"}));
    EXPECT_EQ(AndroidHelper::getAllGalleryImagePaths(2),
              (Paths{"file:////a.png", "file:////system/media/h.Jpg"}));
    // The limit counts accepted images, not rows. Above, b.txt and g.gif took no place, so h.Jpg
    // was the second; here /a.png alone is enough.
    EXPECT_EQ(AndroidHelper::getAllGalleryImagePaths(1), (Paths{"file:////a.png"}));
    // A limit above the supply gives what there is: a.png, h.Jpg and i.jpeg.
    EXPECT_EQ(AndroidHelper::getAllGalleryImagePaths(10).size(), 3u);
}

TEST_F(AndroidHelperTest, AFailureInTheWalkIsLoggedAndWhatWasGatheredIsReturned) {
    HostContent failing = images({"/a.png", "/b.txt", "/c.jpg", "/d.png"});
    // Fails on /d.png, after /a.png and /c.jpg were accepted.
    failing.failAtRow = 3;
    AndroidBridge::setContent(AndroidBridge::kExternalImages, failing);
    EXPECT_EQ(AndroidHelper::getAllGalleryImagePaths(0), (Paths{"file:////a.png", "file:////c.jpg"}));
    ASSERT_EQ(exceptions().size(), 1u);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "exception: "));
    // The failure ends the whole walk: the internal location is not asked, and its two images are
    // absent from the result.
    EXPECT_EQ(queried(), (std::vector<std::string>{AndroidBridge::kExternalImages}));

    // Off Android nothing is reached: an empty list and the failure logged.
    log().clear();
    // Both tables are still filled, so the empty list below comes from the platform.
    engine::Application::setPlatform(engine::DevicePlatform::LinuxDesktop);
    EXPECT_TRUE(AndroidHelper::getAllGalleryImagePaths(0).empty());
    // The count began again with the cleared log, so this is the new failure and not the earlier
    // one.
    EXPECT_EQ(exceptions().size(), 1u);
}

}  // namespace
