/*
 * Runs the photo downloads of the base platform against a fake web backend that holds one response
 * per address. addFriends() gives the platform its list, a download call starts the work, and
 * frames() moves it on. Each callback becomes a row of user name, current count, total and
 * progress, with an empty name for a null user. Rows sent while a download is running have a total
 * of 0, so finals() leaves them out and keeps the answers that carry a count.
 */
#include "framework/social/SocialPlatform.h"

#include <gtest/gtest.h>

#include "engine/net/FakeWebBackend.h"
#include "engine/net/WebClient.h"
#include "engine/render/Texture2D.h"
#include "framework/social/SocialUser.h"
#include "tests/support/EngineTest.h"

using engine::FakeWebBackend;
using engine::Ref;
using Zelkor::SocialPlatform;
using Zelkor::SocialUser;
using ePlatform = SocialPlatform::ePlatform;

namespace {

struct Photo {
    std::string user;  // "" for null
    int32_t cur;
    int32_t max;
    float progress;
    bool operator==(const Photo&) const = default;
};

// Uses the engine's own encoder to get bytes that decode as a picture. The string is built from a
// range because PNG data contains zero bytes, at which a C string would end.
std::string png() {
    engine::Texture2D texture(2, 2);
    std::vector<uint8_t> bytes = texture.encodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

class SocialPlatformTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform = makeObject("Platform")->addComponent<SocialPlatform>();
        caller = makeObject("Caller");
        web = std::make_shared<FakeWebBackend>();
        engine::WebClient::useBackend(web);
    }
    // Each name doubles as the id and as the end of the photo address, so a test can set the
    // response for a friend by name. Users and names are passed in the same order.
    void addFriends(const std::vector<std::string>& names) {
        std::vector<SocialPlatform::UserPtr> users;
        for (const auto& n : names)
            users.push_back(std::make_shared<SocialUser>(ePlatform::Google, n, n, "https://img.test/" + n, false));
        platform->setFriends(users, names);
    }
    SocialPlatform::PhotoCallback record() {
        return [this](SocialPlatform::UserPtr u, int32_t cur, int32_t max, float p) {
            photos.push_back({u ? u->name() : "", cur, max, p});
        };
    }
    // Drops every row with a total of 0, which includes the immediate answer given when there is
    // no friend list; a test for that case has to look at photos itself.
    std::vector<Photo> finals() const {
        std::vector<Photo> out;
        for (const Photo& p : photos)
            if (p.max != 0) out.push_back(p);
        return out;
    }

    Ref<SocialPlatform> platform;
    Ref<engine::SceneObject> caller;
    std::shared_ptr<FakeWebBackend> web;
    std::vector<Photo> photos;
};

}  // namespace

TEST_F(SocialPlatformTest, FriendPhotosOneAFrameWithTheirCounts) {
    addFriends({"Ayu", "Bass", "Carp"});
    for (const char* n : {"Ayu", "Bass", "Carp"}) web->always(std::string("https://img.test/") + n, FakeWebBackend::ok(png()));
    platform->downloadFriendProfilePhotos(caller, 5, record());
    // The first request leaves inside the call and the next one a frame later, so the downloads
    // are started one per frame.
    EXPECT_EQ(web->requests().size(), 1u);
    frames(1);
    EXPECT_EQ(web->requests().size(), 2u);
    frames(3);
    // Five photos were asked for but only three friends exist, so the total is 3 and the current
    // count runs from 1 to 3.
    EXPECT_EQ(finals(), (std::vector<Photo>{{"Ayu", 1, 3, 1}, {"Bass", 2, 3, 1}, {"Carp", 3, 3, 1}}));
    EXPECT_NE(platform->getFriend(2)->profilePhotoSprite(), nullptr);
    EXPECT_NE(platform->getFriend(2)->profilePhotoTexture2D(), nullptr);
    // Already downloaded: answered from the sprite, without a request.
    photos.clear();
    platform->downloadFriendProfilePhoto("Bass", caller, record());
    EXPECT_EQ(photos, (std::vector<Photo>{{"Bass", 1, 1, 1}}));
    // Still the three requests of the first round.
    EXPECT_EQ(web->requests().size(), 3u);
}

TEST_F(SocialPlatformTest, DownloadErrorsAreLoggedWithTheirTexts) {
    struct Case {
        std::string url;
        FakeWebBackend::Response response;
        std::string text;
    };
    // Four ways to fail: an HTTP status, a connection failure, a body that is not a picture, and a
    // plain http address. The last has a valid picture waiting in the backend, so its error can
    // come only from the check of the address.
    const std::vector<Case> cases = {
        {"https://img.test/404", {404, "", {}, engine::WebError::Http, "", false}, "Failed download profile photo, error : 404 Not Found"},
        {"https://img.test/slow", FakeWebBackend::failure(engine::WebError::Timeout, "timed out"),
         "Failed download profile photo, error : timed out"},
        {"https://img.test/text", FakeWebBackend::ok("not a picture"), "Failed download profile photo, error : not a PNG image"},
        {"http://img.test/plain", FakeWebBackend::ok(png()), "Failed download profile photo, error : not an https address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        web->always(c.url, c.response);
        photos.clear();
        log().clear();
        // A new user for each case, so no sprite from an earlier case can answer in place of a
        // download.
        auto user = std::make_shared<SocialUser>(ePlatform::Google, "id", "Who", c.url, false);
        platform->downloadProfilePhoto(user, caller, record());
        frames(2);
        EXPECT_TRUE(log().contains(engine::LogType::Error, c.text));
        // A failed download still reports 1 of 1, but with a null user and progress 0, so the
        // caller's count completes and the failure can be told from a success.
        EXPECT_EQ(finals(), (std::vector<Photo>{{"", 1, 1, 0}}));
        EXPECT_EQ(user->profilePhotoSprite(), nullptr);
    }
    // No address and no user: (null, counts, 0).
    photos.clear();
    platform->downloadProfilePhoto(std::make_shared<SocialUser>(ePlatform::Google, "id", "Who", "", false), caller,
                                   record());
    platform->downloadProfilePhoto(nullptr, caller, record());
    // No frame runs before this check: with nothing to download, both calls answer immediately.
    EXPECT_EQ(photos, (std::vector<Photo>{{"", 1, 1, 0}, {"", 1, 1, 0}}));
}

TEST_F(SocialPlatformTest, ProgressIsReportedWhileTheDownloadRuns) {
    auto held = FakeWebBackend::ok(png());
    // A held response keeps the download open until releaseHeld(), which leaves time for progress
    // rows to arrive.
    held.hold = true;
    web->always("https://img.test/Ayu", held);
    addFriends({"Ayu"});
    platform->downloadFriendProfilePhoto(0, caller, record());
    frames(3);
    ASSERT_FALSE(photos.empty());
    // A progress row names no user and has zero counts; only its last field would change as data
    // comes in.
    EXPECT_EQ(photos.front(), (Photo{"", 0, 0, 0}));
    EXPECT_TRUE(finals().empty());
    web->releaseHeld();
    frames(2);
    EXPECT_EQ(finals(), (std::vector<Photo>{{"Ayu", 1, 1, 1}}));
}

TEST_F(SocialPlatformTest, ADestroyedCallerHearsNothing) {
    web->always("https://img.test/404", {404, "", {}, engine::WebError::Http, "", false});
    // Destroyed before the downloads are requested, with a frame so that the reference is really
    // dead. Both calls below would report a failure to a living caller, one after a request and
    // the other directly.
    engine::World::destroy(caller);
    frames(1);
    platform->downloadProfilePhoto(std::make_shared<SocialUser>(ePlatform::Google, "i", "W", "https://img.test/404", false),
                                   caller, record());
    platform->downloadProfilePhoto(nullptr, caller, record());
    frames(3);
    EXPECT_TRUE(photos.empty());
}

TEST_F(SocialPlatformTest, StoppingEndsEveryFriendDownload) {
    auto held = FakeWebBackend::ok(png());
    held.hold = true;
    for (const char* n : {"Ayu", "Bass", "Carp"}) web->always(std::string("https://img.test/") + n, held);
    addFriends({"Ayu", "Bass", "Carp"});
    platform->downloadFriendProfilePhotos(caller, 3, record());
    // "Ayu" was requested in the call and "Bass" in this frame, so the stop finds two downloads
    // open and one not yet started.
    frames(1);
    platform->stopDownloadFriendProfilePhotosRoutine();
    // Released only after the stop, so the two open downloads could now finish; neither may report
    // a photo.
    web->releaseHeld();
    frames(4);
    EXPECT_TRUE(finals().empty());
    EXPECT_EQ(web->requests().size(), 2u);  // the third never started
}

TEST_F(SocialPlatformTest, AListReplacedMidDownloadKeepsTheOneStarted) {
    for (const char* n : {"Ayu", "Bass", "Carp"}) web->always(std::string("https://img.test/") + n, FakeWebBackend::ok(png()));
    addFriends({"Ayu", "Bass", "Carp"});
    platform->downloadFriendProfilePhotos(caller, 3, record());
    // A platform replacing its list (here: emptying it through a fresh platform state).
    platform->setFriends({}, {});
    frames(4);
    // "Bass" and "Carp" come up only after the list was emptied, yet all three are delivered with
    // a total of 3: the running download works from the list it started with.
    EXPECT_EQ(finals(), (std::vector<Photo>{{"Ayu", 1, 3, 1}, {"Bass", 2, 3, 1}, {"Carp", 3, 3, 1}}));
}

TEST_F(SocialPlatformTest, WithoutAListTheDownloadsAnswerAtOnce) {
    platform->downloadFriendProfilePhotos(caller, 3, record());
    platform->downloadFriendProfilePhoto(0, caller, record());
    platform->downloadFriendProfilePhotos(caller, 3, {});
    // The two calls answer differently without a list: the one for several friends gives zero
    // counts, the one for a single friend gives 1 of 1 with full progress and no user. The call
    // with an empty callback adds no row.
    EXPECT_EQ(photos, (std::vector<Photo>{{"", 0, 0, 0}, {"", 1, 1, 1}}));
    std::vector<std::pair<bool, bool>> inits;
    platform->initialize([&](bool i, bool l) { inits.emplace_back(i, l); });
    EXPECT_TRUE(inits.empty());  // not initialised: the platform's own set-up runs instead
}
