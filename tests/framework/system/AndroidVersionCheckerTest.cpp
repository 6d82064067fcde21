/*
 * Tests the check that reads a store page, cuts out the version, compares it with the installed
 * one and tells a callback whether to offer an update. Tests queue pages or failures on a
 * FakeWebBackend under url(), run the check, let frames pass and read the answer, the log and the
 * request list. How often a version was seen is kept in Preferences under the version text itself,
 * so earlier checks in a test change later answers. The same store holds other records, which a
 * page's text must not overwrite.
 */
#include "framework/system/AndroidVersionChecker.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/device/Application.h"
#include "engine/net/FakeWebBackend.h"
#include "engine/net/WebClient.h"
#include "engine/prefs/Preferences.h"
#include "framework/system/AndroidHelper.h"
#include "tests/support/EngineTest.h"

using Zelkor::AndroidVersionChecker;

namespace {

// A page the way the store writes it: the version sits between two "htlgb" spans after the
// "Current Version" label.
std::string storePage(const std::string& version) {
    // The marker appears twice and the version follows the second. The 80 blanks make the page run
    // on well past it, unlike the short page in EveryPathAnswersOnce.
    return "<html>...Updated<div>Current Version</div><span class=\"htlgb\"><div class=\"IQ1z0d\">"
           "<span class=\"htlgb\">" + version + "</span></div></span>" + std::string(80, ' ') +
           "Requires Android</html>";
}

// A refusal and a callback that never ran both leave needUpdate false and version empty; calls
// tells them apart.
struct Answer {
    int calls = 0;
    bool needUpdate = false;
    std::optional<std::string> version;
};

class AndroidVersionCheckerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Online unless a test says otherwise: without a network the check answers false and gives
        // no version.
        engine::Application::setInternetReachability(engine::Reachability::ViaLocalArea);
        // The installed version that the pages are compared with: 1.0.6 is an update, 1.0.5 is
        // not.
        engine::Application::setVersion("1.0.5");
        // Shared with WebClient, so a test can still queue answers and read requests after the
        // backend is installed.
        m_web = std::make_shared<engine::FakeWebBackend>();
        engine::WebClient::useBackend(m_web);
        m_checker = makeObject("Checker")->addComponent<AndroidVersionChecker>();
    }
    // Pages are queued under this address, so it has to match the one the checker builds,
    // identifier and language included.
    std::string url() const { return AndroidVersionChecker::storeUrl("com.tidewake.fishing"); }
    // Runs one check, then 3 s of frames, and gives what the callback saw.
    Answer check(int maxCount = 5) {
        Answer answer;
        // Captures a local by reference, so the callback must have run before this method returns.
        // The 180 frames make 3 s and outlast the 2 s time-out, which covers even a page that
        // never arrives.
        m_checker->check(maxCount, 2.0f, [&](bool need, const std::optional<std::string>& version) {
            ++answer.calls;
            answer.needUpdate = need;
            answer.version = version;
        });
        frames(180);
        return answer;
    }

    std::shared_ptr<engine::FakeWebBackend> m_web;
    engine::Ref<AndroidVersionChecker> m_checker;
};

TEST_F(AndroidVersionCheckerTest, AsksTheStorePageInEnglishForTheIdentifier) {
    EXPECT_EQ(url(), "https://play.google.com/store/apps/details?id=com.tidewake.fishing&hl=en");
    m_web->queue(url(), engine::FakeWebBackend::ok(storePage("1.0.6")));
    check();
    ASSERT_EQ(m_web->requests().size(), 1u);
    EXPECT_EQ(m_web->requests()[0].method, "GET");
    EXPECT_TRUE(log().contains("android client version check httpUrl " + url()));
}

TEST_F(AndroidVersionCheckerTest, EveryPathAnswersOnce) {
    using engine::FakeWebBackend;
    struct Case {
        const char* name;
        bool online;
        // Empty when the case needs no page queued.
        std::optional<FakeWebBackend::Response> response;
        bool needUpdate;
        // Filled just for an offered update; a page with the installed version reports no version
        // either.
        std::optional<std::string> version;
        // Text the log must contain, or null where the case checks none.
        const char* traced;
    };
    FakeWebBackend::Response held = FakeWebBackend::ok(storePage("1.0.6"));
    // Keeps the page from arriving, so the check ends by its own time-out.
    held.hold = true;
    const std::vector<Case> cases = {
        {"no network", false, std::nullopt, false, std::nullopt, nullptr},
        {"error", true, FakeWebBackend::failure(engine::WebError::Transport, "no route"), false, std::nullopt,
         "client version check error : no route"},
        {"time-out", true, held, false, std::nullopt, "Version check time out"},
        {"update offered", true, FakeWebBackend::ok(storePage("1.0.6")), true, "1.0.6", "play store version 1.0.6"},
        {"same version, blanks around it", true, FakeWebBackend::ok(storePage(" 1.0.5 ")), false, std::nullopt,
         "client version curVersion 1.0.5"},
        {"page without markers", true, FakeWebBackend::ok("<html>Current Version 1.0.6</html>"), false,
         std::nullopt, "client version check error"},
        {"text too short after the marker", true,
         FakeWebBackend::ok("Current Version<span class=\"htlgb\">1.0.6</span>"), false, std::nullopt,
         "client version check error"},
        {"empty page", true, FakeWebBackend::ok(""), false, std::nullopt, "client version check error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log().clear();
        engine::Application::setInternetReachability(c.online ? engine::Reachability::ViaLocalArea
                                                              : engine::Reachability::NotReachable);
        if (c.response) m_web->queue(url(), *c.response);
        // The limit of 100 lies far above the counts reached here, so a refusal comes from the
        // case itself.
        const Answer answer = check(100);
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.needUpdate, c.needUpdate);
        EXPECT_EQ(answer.version, c.version);
        if (c.traced) {
            EXPECT_TRUE(log().contains(c.traced));
        }
        // A failed request, a time-out and an unreadable page are traced without being logged as
        // errors.
        EXPECT_TRUE(errors().empty());
    }
    // Four cases carry 1.0.6, but the held page, the one without markers and the short one yield
    // no version to count, which leaves 1.
    EXPECT_EQ(engine::Preferences::getInt("1.0.6"), 1);
    // The key is the text as cut from the page, untrimmed.
    EXPECT_EQ(engine::Preferences::getInt(" 1.0.5 "), 1);
    // Blanks are trimmed for the comparison, where the text equals the installed version, but not
    // for the key.
    EXPECT_FALSE(engine::Preferences::hasKey("1.0.5"));
}

TEST_F(AndroidVersionCheckerTest, OneStoreVersionIsOfferedAtMostMaxCheckCountTimes) {
    // Answers each request for this address, where queue() supplies a single answer.
    m_web->always(url(), engine::FakeWebBackend::ok(storePage("2.0.0")));
    std::vector<bool> offered;
    for (int i = 0; i < 7; ++i) offered.push_back(check(5).needUpdate);
    // Checks one to five raise the count to 5 and offer; six and seven find the limit reached, so
    // they refuse and leave the count at 5.
    EXPECT_EQ(offered, (std::vector<bool>{true, true, true, true, true, false, false}));
    EXPECT_EQ(engine::Preferences::getInt("2.0.0"), 5);

    // 0: a version counted before never offers; a new one is counted once and compared.
    EXPECT_FALSE(check(0).needUpdate);
    // A queued page is served ahead of the standing one, so this check sees 3.0.0.
    m_web->queue(url(), engine::FakeWebBackend::ok(storePage("3.0.0")));
    EXPECT_TRUE(check(0).needUpdate);
    EXPECT_EQ(engine::Preferences::getInt("3.0.0"), 1);
}

TEST_F(AndroidVersionCheckerTest, AVersionNamingAnotherRecordOrBlankIsNeverCountedNorOffered) {
    // The game keeps its save records in the same store, each a text under one of these keys.
    const std::vector<std::string> recordKeys = {
        "Info", "Currency", "OptionItem", "Chest",   "Crew", "Boat",         "Carry",    "Quest",       "Rod",
        "Reel", "FishLine", "Aquarium",   "Catalog", "Map",  "DailyReserve", "Tutorial", "ShopFreeGold"};
    for (const std::string& key : recordKeys) {
        SCOPED_TRACE(key);
        // A text and not a number: writing a count under this key would destroy the record.
        const std::string record = "{\"" + key + "\":1234}";
        engine::Preferences::setString(key, record);
        m_web->queue(url(), engine::FakeWebBackend::ok(storePage(key)));
        const Answer answer = check();
        EXPECT_EQ(answer.calls, 1);
        EXPECT_FALSE(answer.needUpdate);
        EXPECT_EQ(answer.version, std::nullopt);
        EXPECT_EQ(engine::Preferences::getString(key), record);
        // Asked directly as well: true means the version is not to be offered, and the record is
        // compared again below because this call must not write either.
        EXPECT_TRUE(AndroidVersionChecker::isAlreadyCheck(5, key));
        EXPECT_EQ(engine::Preferences::getString(key), record);
    }
    // Text of nothing but blanks is treated as already checked and gets no key, although the key
    // is otherwise the untrimmed text.
    for (const std::string blank : {"", " ", " \t "}) {
        SCOPED_TRACE("blank '" + blank + "'");
        m_web->queue(url(), engine::FakeWebBackend::ok(storePage(blank)));
        const Answer answer = check();
        EXPECT_EQ(answer.calls, 1);
        EXPECT_FALSE(answer.needUpdate);
        EXPECT_TRUE(AndroidVersionChecker::isAlreadyCheck(5, blank));
        EXPECT_FALSE(engine::Preferences::hasKey(blank));
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(AndroidVersionCheckerTest, TimeOutComesAtTheFirstPollPastTheTime) {
    engine::FakeWebBackend::Response held = engine::FakeWebBackend::ok(storePage("1.0.6"));
    held.hold = true;
    m_web->queue(url(), held);
    int calls = 0;
    m_checker->check(5, 0.5f, [&](bool, const std::optional<std::string>&) { ++calls; });
    frames(30);  // 0.5 s summed: not yet past
    EXPECT_EQ(calls, 0);
    // Brings the sum to 32 frames, about 0.53 s. The time must be exceeded, not just reached, so
    // the 30 frames before gave no answer.
    frames(2);
    EXPECT_EQ(calls, 1);
    // The late answer changes nothing.
    m_web->releaseHeld();
    // Gives the released page time to arrive; a second callback would raise the count to 2.
    frames(5);
    EXPECT_EQ(calls, 1);
}

// Needs no fixture, since parsing works on the text alone. In the second example the piece between
// the first two labels is just an x, so nothing is found although a complete page follows.
TEST(AndroidVersionCheckerParse, CutsTheTextBetweenTheTagsAfterTheSecondMarker) {
    EXPECT_EQ(AndroidVersionChecker::parseStoreVersion(storePage("1.2.3")), "1.2.3");
    // Only the piece up to the next "Current Version" is searched.
    EXPECT_EQ(AndroidVersionChecker::parseStoreVersion("Current Version x Current Version" + storePage("1.2.3")),
              std::nullopt);
}

// In the first case the text after the dash starts with 27, and reading stops at the blank. No
// dash, nothing after it or letters after it give 0.
TEST_F(AndroidVersionCheckerTest, ApiLevelReadsTheNumberAfterTheFirstDash) {
    struct Case {
        const char* os;
        int level;
    };
    for (const Case& c : {Case{"Android OS 8.1 / API-27 (OPM1)", 27}, Case{"Android OS 9 / API-28 (PPR1/1)", 28},
                          Case{"Linux 6.1", 0}, Case{"OS-", 0}, Case{"OS-ab", 0}}) {
        engine::Application::setOperatingSystem(c.os);
        EXPECT_EQ(Zelkor::AndroidHelper::getApiLevel(), c.level) << c.os;
        // Levels from 26 up count as over, so 27 and 28 do, and an unreadable level of 0 does not.
        EXPECT_EQ(Zelkor::AndroidHelper::isOreoOver(), c.level > 25) << c.os;
    }
}

}  // namespace
