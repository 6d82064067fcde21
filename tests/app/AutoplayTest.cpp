#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "app/AutoplayMemory.h"
#include "app/SimulatedClock.h"

#include "engine/prefs/Preferences.h"
#include "engine/text/TimeSpan.h"
#include "game/data/enums/eAbilityType.h"
#include "game/player/user/User.h"
#include "app/ScreenReader.h"
#include "tests/app/HeadlessPlayFixture.h"

namespace {

// A player past the tutorials (these runs test the play after them) is made by a short run and
// the tutorial record completed in the store it left.
void completeTutorials(const std::string& folder) {
    ASSERT_TRUE(engine::Preferences::open(folder));
    tidewake::User::instance().userTutorial().completeAll();
    ASSERT_TRUE(engine::Preferences::save());
    engine::Preferences::useMemory();
}

// A player with the tutorials done and this much gold more than the start gives.
void preparePlayer(const std::string& folder, int64_t extraGold) {
    completeTutorials(folder);
    if (extraGold <= 0) return;
    ASSERT_TRUE(engine::Preferences::open(folder));
    tidewake::User::instance().userCurrency().increaseGold(extraGold);
    ASSERT_TRUE(engine::Preferences::save());
    engine::Preferences::useMemory();
}

// A player past the tutorials with gold to spare and the second map open: the autoplay sails
// there and tries it, and its first rod holds none of the fish there.
void prepareSecondMap(const std::string& folder) {
    preparePlayer(folder, 8000);
    ASSERT_TRUE(engine::Preferences::open(folder));
    tidewake::User::instance().userMap().acquire(2);
    ASSERT_TRUE(engine::Preferences::save());
    engine::Preferences::useMemory();
}

// The autoplay's memory as its file holds it now (fresh when there is none).
tidewake::AutoplayMemory memoryIn(const std::string& folder) {
    tidewake::AutoplayMemory::Found found = tidewake::AutoplayMemory::Found::Missing;
    return tidewake::AutoplayMemory::load(folder, found);
}

// What a run that resumes a trial on the second map saw: the trial's casts when it started,
// the most casts the trial counted, and whether the player ended back on the first map.
struct Resumed {
    int64_t castsAtStart = -2;
    int64_t mostCasts = -1;
    bool failed = false;  // the memory said the trial failed
    int32_t mapAtEnd = 0;
};

// TIDEWAKE_AUTOPLAY_SECONDS=N plays N seconds instead, with the log shown.
double secondsOr(double seconds) {
    const char* asked = std::getenv("TIDEWAKE_AUTOPLAY_SECONDS");
    return asked ? std::atof(asked) : seconds;
}

}  // namespace

TEST_F(HeadlessPlayFixture, AutoplayShopsClaimsAQuestFishesAndSellsAFullHoldInPort) {
    tidewake::AppOptions o = options(5.0);
    o.fresh = true;
    ASSERT_EQ(play(o), 0);
    preparePlayer(o.dataFolder, 0);
    o = options(secondsOr(200.0));
    o.quiet = std::getenv("TIDEWAKE_AUTOPLAY_SECONDS") == nullptr;
    const nlohmann::json stats = playForStats(o);
    ASSERT_TRUE(stats.is_object());
    EXPECT_EQ(stats["scene"], "Play");
    EXPECT_GE(stats["catches"].get<int>(), 3) << stats.dump();
    // The daily gift, a full hold sold after sailing home, gear bought and a quest claimed, all
    // within the first minutes.
    EXPECT_GE(stats["sales"].get<int>(), 1) << stats.dump();
    EXPECT_GT(stats["goldEarned"].get<int>(), 200) << stats.dump();
    EXPECT_GE(stats["purchases"].get<int>(), 1) << stats.dump();
    EXPECT_GE(stats["quests"].get<int>(), 1) << stats.dump();
}

// Two runs of ten minutes, the second going on from the first's store: the gold earned keeps
// coming (sales, chests, quests) and the player keeps buying or saving for the next boat or crew. A full hour takes about 90 s of
// wall time headless; the suite plays twenty minutes.
TEST_F(HeadlessPlayFixture, AutoplayKeepsEarningGoldRunAfterRun) {
    tidewake::AppOptions o = options(5.0);
    o.fresh = true;
    ASSERT_EQ(play(o), 0);
    completeTutorials(o.dataFolder);
    int64_t lastGold = -1;
    int purchases = 0;
    for (int run = 0; run < 2; ++run) {
        o = options(600.0);
        o.startTime = *o.startTime + engine::TimeSpan::fromSeconds(600.0 * run);  // where the last run stopped
        const nlohmann::json stats = playForStats(o);
        ASSERT_TRUE(stats.is_object()) << "run " << run;
        EXPECT_GE(stats["sales"].get<int>(), 2) << "run " << run << ": " << stats.dump();
        EXPECT_GT(stats["goldEarned"].get<int64_t>(), 1000) << "run " << run << ": " << stats.dump();
        // Each run either spends on gear or saves up: the gold it ends with moved on.
        const int64_t gold = stats["gold"].get<int64_t>();
        if (lastGold >= 0) {
            EXPECT_TRUE(stats["purchases"].get<int>() > 0 || gold > lastGold) << stats.dump();
        }
        purchases += stats["purchases"].get<int>();
        lastGold = gold;
    }
    EXPECT_GE(purchases, 3);
}

// With gold to spare the autoplay goes through the shop's boat and crew tabs, buys what it can
// pay for and equips it (the hold is empty: it shops in the port before the first trip out).
TEST_F(HeadlessPlayFixture, AutoplayBuysAndEquipsABoatAndACrewItCanPayFor) {
    tidewake::AppOptions o = options(5.0);
    o.fresh = true;
    ASSERT_EQ(play(o), 0);
    preparePlayer(o.dataFolder, 20000);
    tidewake::AppOptions run = options(40.0);
    run.quiet = std::getenv("TIDEWAKE_AUTOPLAY_SECONDS") == nullptr;
    const nlohmann::json stats = playForStats(run);
    ASSERT_TRUE(stats.is_object());
    tidewake::User& user = tidewake::User::instance();
    EXPECT_GE(user.userBoat().equipId(), 2) << stats.dump();
    EXPECT_GE(user.userCrew().equipId(), 2) << stats.dump();
    EXPECT_GE(stats["purchases"].get<int>(), 2) << stats.dump();
    // Nothing was bought on credit.
    EXPECT_GE(stats["gold"].get<int64_t>(), 0);
}

// With a second map open and gold to spare, the autoplay sails to the new map from the port, buys
// a lure for a cast, and, when the stronger fish there break off every time (the first rod
// holds none of them), sails back to the first map.
TEST_F(HeadlessPlayFixture, AutoplayTriesAnOpenedMapWithALureAndGoesBackWhenItsFishAreTooStrong) {
    tidewake::AppOptions o = options(5.0);
    o.fresh = true;
    ASSERT_EQ(play(o), 0);
    // Enough for the second boat and crew member, and lures after them.
    prepareSecondMap(o.dataFolder);

    tidewake::AppOptions run = options(secondsOr(240.0));
    run.quiet = std::getenv("TIDEWAKE_AUTOPLAY_SECONDS") == nullptr;
    int32_t farthestMap = 0;
    bool lureOnHook = false;
    ASSERT_EQ(play(run,
                   [&](int64_t, engine::ScriptedInput&) {
                       if (!tidewake::User::hasInstance()) return true;
                       tidewake::User& user = tidewake::User::instance();
                       farthestMap = std::max(farthestMap, user.userMap().curMapId());
                       lureOnHook = lureOnHook || user.userOptionItem().isEquip(tidewake::eAbilityType::BaitGrade);
                       return true;
                   }),
              0);
    EXPECT_EQ(farthestMap, 2);
    EXPECT_TRUE(lureOnHook);
    EXPECT_EQ(tidewake::User::instance().userMap().curMapId(), 1) << "back after the failed trial";
}

// Runs that resume the folder of one that stopped in the trial of the second map.
class AutoplayResumeTest : public HeadlessPlayFixture {
protected:
    // Plays from where the last run's clock stopped, watching the memory's trial.
    Resumed resumeTrial(tidewake::AppOptions run) {
        Resumed seen;
        run.startTime = tidewake::SimulatedClock::savedStop(run.dataFolder);
        EXPECT_TRUE(run.startTime);
        EXPECT_EQ(play(run,
                       [&](int64_t frame, engine::ScriptedInput&) {
                           if (frame % 30 != 0) return true;
                           const tidewake::AutoplayMemory memory = memoryIn(run.dataFolder);
                           if (seen.castsAtStart == -2) seen.castsAtStart = memory.trialCasts;
                           seen.mostCasts = std::max(seen.mostCasts, memory.trialCasts);
                           seen.failed = seen.failed || memory.goBack;
                           return true;
                       }),
                  0);
        seen.mapAtEnd = tidewake::User::instance().userMap().curMapId();
        return seen;
    }
};

// A run stopped after four casts on the new map: the next run counts on from there and sails
// back after the twelfth cast, not twelve casts later.
TEST_F(AutoplayResumeTest, ARunStoppedInAMapsTrialLeavesItToTheNextRun) {
    tidewake::AppOptions o = options(5.0);
    o.fresh = true;
    ASSERT_EQ(play(o), 0);
    prepareSecondMap(o.dataFolder);

    tidewake::AppOptions first = options(240.0);
    int32_t mapAtStop = 0;
    ASSERT_EQ(play(first,
                   [&](int64_t frame, engine::ScriptedInput&) {
                       if (frame % 30 != 0 || memoryIn(first.dataFolder).trialCasts < 4) return true;
                       mapAtStop = tidewake::User::instance().userMap().curMapId();
                       return false;
                   }),
              0);
    ASSERT_EQ(mapAtStop, 2) << "the first run did not reach four casts on the second map";
    ASSERT_EQ(memoryIn(first.dataFolder).trialCasts, 4);

    const Resumed seen = resumeTrial(options(240.0));
    EXPECT_EQ(seen.castsAtStart, 4);
    EXPECT_EQ(seen.mostCasts, 11) << "the trial ends with its twelfth cast";
    EXPECT_TRUE(seen.failed);
    EXPECT_EQ(seen.mapAtEnd, 1) << "back after the failed trial";
}

// The game binary killed mid-trial, without any of its end-of-run steps: the next run resumes
// the trial all the same.
TEST_F(AutoplayResumeTest, ARunKilledInAMapsTrialLeavesItToTheNextRun) {
    tidewake::AppOptions o = options(5.0);
    o.fresh = true;
    ASSERT_EQ(play(o), 0);
    prepareSecondMap(o.dataFolder);

    const pid_t pid = spawnGame({"--data", o.dataFolder, "--seconds", "600", "--quiet", "--seed", "7",
                                 "--start-time", "2026-05-01T09:00:00"});
    ASSERT_GT(pid, 0);
    // Killed as soon as the trial has counted a cast or two.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    int64_t castsAtKill = -1;
    while (std::chrono::steady_clock::now() < deadline) {
        castsAtKill = memoryIn(o.dataFolder).trialCasts;
        if (castsAtKill >= 2) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run ended before the trial";
    ASSERT_GE(castsAtKill, 2);
    castsAtKill = memoryIn(o.dataFolder).trialCasts;  // a cast may have come after the last look
    ASSERT_GE(castsAtKill, 2);
    ASSERT_LT(castsAtKill, 12);

    const Resumed seen = resumeTrial(options(240.0));
    EXPECT_EQ(seen.castsAtStart, castsAtKill);
    EXPECT_EQ(seen.mostCasts, 11);
    EXPECT_TRUE(seen.failed);
    EXPECT_EQ(seen.mapAtEnd, 1) << "back after the failed trial";
}

// A chest only a video opens is tapped once to learn it, in the first run; the runs after it
// leave it alone.
TEST_F(HeadlessPlayFixture, AVideoOnlyChestIsTappedOnceAndNotInTheRunsAfter) {
    tidewake::AppOptions o = options(5.0);
    o.fresh = true;
    ASSERT_EQ(play(o), 0);
    preparePlayer(o.dataFolder, 0);
    ASSERT_TRUE(engine::Preferences::open(o.dataFolder));
    int32_t uid = 0;
    ASSERT_TRUE(tidewake::User::instance().userChest().acquireChest(2, uid, 0, 300));  // a gold chest
    ASSERT_TRUE(engine::Preferences::save());
    engine::Preferences::useMemory();

    for (int run = 0; run < 3; ++run) {
        int64_t shownFrames = 0;  // frames with the video-only chest's window open
        tidewake::AppOptions next = options(60.0);
        next.startTime = *next.startTime + engine::TimeSpan::fromSeconds(60.0 * run);
        ASSERT_EQ(play(next,
                       [&](int64_t, engine::ScriptedInput&) {
                           // The window of a chest only a video opens (a chest found at sea
                           // shows its window too, with a button that takes it).
                           engine::Ref<engine::SceneObject> window =
                               tidewake::ScreenReader::findShown("UIChestInfoWindow");
                           if (window && !tidewake::ScreenReader::shownUnder(*window, "BtnAdsGet").empty())
                               ++shownFrames;
                           return true;
                       }),
                  0);
        if (run == 0) {
            EXPECT_GT(shownFrames, 0) << "the chest was never tried";
        } else {
            EXPECT_EQ(shownFrames, 0) << "run " << run << " tapped the chest again";
        }
    }
    EXPECT_EQ(memoryIn(o.dataFolder).videoChests.count("UIPlayChestNotificatorItemGold"), 1u);
}
