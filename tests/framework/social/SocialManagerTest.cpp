/*
 * Tests a manager that keeps platform objects as its children and passes sign-in, user lookups and
 * photo requests on to the one asked for. If that platform has not been created, callbacks are
 * answered at once with a failure. With a Google platform, GameService supplies the sign-in
 * results, the local player and the friends, so these must be set before the calls that read them.
 * The last test uses the platform base class directly to check its friend list.
 */
#include "framework/social/SocialManager.h"

#include <gtest/gtest.h>

#include "engine/device/GameService.h"
#include "engine/net/FakeWebBackend.h"
#include "engine/net/WebClient.h"
#include "framework/social/SocialApple.h"
#include "framework/social/SocialFaceBook.h"
#include "framework/social/SocialGoogle.h"
#include "tests/support/EngineTest.h"

using engine::GameService;
using engine::Ref;
using Zelkor::SocialGoogle;
using Zelkor::SocialPlatform;
using Zelkor::SocialUser;
using ePlatform = SocialPlatform::ePlatform;

namespace {

class TestSocial : public Zelkor::SocialManager<TestSocial> {};

struct Photo {
    std::string user;  // "" for null
    int32_t cur;
    int32_t max;
    float progress;
    // GoogleTest compares whole vectors of rows through this. The float is compared exactly, which
    // works because the expected progress values are 0 and 1.
    bool operator==(const Photo&) const = default;
};

class SocialManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        social = makeObject("Social")->addComponent<TestSocial>();
        caller = makeObject("Caller");
        web = std::make_shared<engine::FakeWebBackend>();
        // Puts the fake behind WebClient, so a photo request in these tests would not go out to
        // the network.
        engine::WebClient::useBackend(web);
    }
    // The returned callback writes to the fixture through this, so it must not be called after the
    // test has ended. A null user is stored as an empty name.
    SocialPlatform::PhotoCallback recordPhotos() {
        return [this](SocialPlatform::UserPtr u, int32_t cur, int32_t max, float p) {
            photos.push_back({u ? u->name() : "", cur, max, p});
        };
    }

    Ref<TestSocial> social;
    Ref<engine::SceneObject> caller;
    std::shared_ptr<engine::FakeWebBackend> web;
    std::vector<Photo> photos;
};

}  // namespace

TEST_F(SocialManagerTest, WithoutThePlatformAnswersAtOnce) {
    std::vector<std::pair<bool, std::string>> logins;
    social->login(ePlatform::Google, [&](bool ok, const std::string& e) { logins.emplace_back(ok, e); });
    social->login(ePlatform::Google, {});
    // No frame has run, so the answer came inside login() itself. The second call had an empty
    // callback and left no entry.
    EXPECT_EQ(logins, (std::vector<std::pair<bool, std::string>>{{false, ""}}));
    social->downloadFriendProfilePhotos(ePlatform::Google, caller, 3, recordPhotos());
    EXPECT_EQ(photos, (std::vector<Photo>{{"", 0, 0, 0}}));
    EXPECT_FALSE(social->existPlatform(ePlatform::Google));
    EXPECT_FALSE(social->isLoggedIn(ePlatform::Google));
    EXPECT_EQ(social->getUser(ePlatform::Google), nullptr);
    // Guest sign-in needs no platform object; the user is there straight after the call.
    social->loginGuest();
    ASSERT_NE(social->guest(), nullptr);
    EXPECT_EQ(social->guest()->id(), "guest");
    EXPECT_EQ(social->guest()->platform(), ePlatform::Guest);
}

TEST_F(SocialManagerTest, SignInSetsTheUserAndAnswersOnce) {
    GameService::setLocalPlayer("p-7", "Marlin");
    Ref<SocialGoogle> google = social->createPlatform<SocialGoogle>({});
    ASSERT_TRUE(google);
    EXPECT_EQ(google->sceneObject().name(), "SocialGoogle");
    EXPECT_EQ(social->getPlatform<SocialGoogle>(ePlatform::Google), google);
    // The platform exists but is of another class, so asking for it as SocialApple gives null.
    EXPECT_FALSE(social->getPlatform<Zelkor::SocialApple>(ePlatform::Google));

    std::vector<std::pair<bool, std::string>> logins;
    auto record = [&](bool ok, const std::string& e) { logins.emplace_back(ok, e); };
    // One failure is queued for two sign-ins: the first uses it up and reports "cancelled", the
    // second finds nothing queued and succeeds with an empty error text.
    GameService::queueAuthenticateResult(false, "cancelled");
    social->login(ePlatform::Google, record);
    social->login(ePlatform::Google, record);
    frames(2);
    EXPECT_EQ(logins, (std::vector<std::pair<bool, std::string>>{{false, "cancelled"}, {true, ""}}));
    ASSERT_NE(social->getUser(ePlatform::Google), nullptr);
    EXPECT_EQ(social->getUser(ePlatform::Google)->name(), "Marlin");
    EXPECT_TRUE(social->isLoggedIn(ePlatform::Google));

    // A second sign-in logs the assertion and replaces the user; an empty callback is skipped.
    GameService::setLocalPlayer("p-8", "Tarpon");
    // Cleared so that the assertion found below can come only from this sign-in.
    log().clear();
    social->login(ePlatform::Google, {});
    frames(2);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Assertion failed"));
    EXPECT_EQ(social->getUser(ePlatform::Google)->name(), "Tarpon");
}

TEST_F(SocialManagerTest, DuplicatePlatformThrowsAndLeavesNoObject) {
    social->createPlatform<SocialGoogle>({});
    // Counted after the first platform was added, so an equal count later shows that the refused
    // one left no child behind.
    const std::size_t children = social->transform().childCount();
    EXPECT_THROW(social->createPlatform<SocialGoogle>({}), Zelkor::DuplicateKey);
    EXPECT_EQ(social->transform().childCount(), children);
}

TEST_F(SocialManagerTest, FriendsOfTheGameServiceComeWithTheirPictures) {
    GameService::setFriends({{"f1", "Cod"}, {"f2", "Eel"}});
    // Only "f2" gets a picture, so friend 0 is expected without a sprite and friend 1 with one.
    GameService::setPlayerImage("f2", std::make_shared<engine::Texture2D>(4, 4));
    Ref<SocialGoogle> google = social->createPlatform<SocialGoogle>({});
    std::vector<bool> results;
    google->getFriends(10, [&](bool ok) { results.push_back(ok); });  // not signed in
    EXPECT_EQ(google->friendCount(), 0);
    social->login(ePlatform::Google, {});
    google->getFriends(10, [&](bool ok) { results.push_back(ok); });
    // The first request came before sign-in and reported false with no friends listed; the second
    // came after it and reported true.
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_EQ(google->friendNames(), (std::vector<std::string>{"Cod", "Eel"}));
    EXPECT_EQ(google->getFriend(0)->profilePhotoSprite(), nullptr);
    ASSERT_NE(google->getFriend(1)->profilePhotoSprite(), nullptr);
    EXPECT_EQ(google->getFriend(1)->profilePhotoSprite()->pivot(), engine::Vector2(0.5f, 0.5f));
    // The service downloads nothing itself.
    social->downloadFriendProfilePhotos(ePlatform::Google, caller, 5, recordPhotos());
    // Although five photos were asked for, there is one row: no user, 1 of 1, full progress. A
    // caller that waits for the current count to reach the total still finishes.
    EXPECT_EQ(photos, (std::vector<Photo>{{"", 1, 1, 1}}));
}

TEST_F(SocialManagerTest, GetFriendChecksBothEnds) {
    Ref<SocialPlatform> base = makeObject("Base")->addComponent<SocialPlatform>();
    EXPECT_EQ(base->getFriend(0), nullptr);  // no list
    base->addFriend(ePlatform::Google, "a", "Ayu", nullptr, false);
    base->addFriend(ePlatform::Google, "b", "Bass", nullptr, true);
    // Entries are told apart by name, not id: "c" repeats "Ayu" and is dropped, which leaves two
    // friends with "Bass" at index 1.
    base->addFriend(ePlatform::Google, "c", "Ayu", nullptr, false);  // name already listed
    EXPECT_EQ(base->friendCount(), 2);
    log().clear();
    // With two friends the valid indexes are 0 and 1. Both 7 and -1 give null and a warning that
    // names the index.
    EXPECT_EQ(base->getFriend(7), nullptr);
    EXPECT_TRUE(log().contains(engine::LogType::Warning, "Failed getFriend, friendIndex 7"));
    EXPECT_EQ(base->getFriend(-1), nullptr);
    EXPECT_TRUE(log().contains(engine::LogType::Warning, "Failed getFriend, friendIndex -1"));
    EXPECT_EQ(base->getFriend(1)->name(), "Bass");
}
