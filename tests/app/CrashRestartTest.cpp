// The real game binary killed with SIGKILL at random moments of its play and its saves: each
// restart must find every stored record whole and no committed gold lost.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "tests/app/HeadlessPlayFixture.h"

namespace {

constexpr int kKills = 200;
// A run is killed after 5..450 ms: inside the start-up's write-back of every record, the daily
// gift and the first catches of the autoplay.
constexpr int kMinDelayMs = 5;
constexpr int kMaxDelayMs = 450;

// Starts the game on the folder with the autoplay, its output dropped; the child's pid or -1.
pid_t startGame(const std::string& folder, int seed) {
    return HeadlessPlayFixture::spawnGame({"--data", folder, "--seconds", "3600", "--quiet", "--seed", std::to_string(seed)});
}

}  // namespace

// The checker below is only as good as its reading: a torn or foreign entry must be named.
TEST_F(HeadlessPlayFixture, TheStoreReadingNamesEveryRecordThatDoesNotReadBack) {
    makePlayerPastTutorials();
    const std::string folder = options(0.0).dataFolder;
    ASSERT_TRUE(engine::Preferences::open(folder));
    const std::string tutorial = engine::Preferences::getString("Tutorial");
    ASSERT_FALSE(tutorial.empty());
    engine::Preferences::setString("Tutorial", tutorial.substr(0, tutorial.size() / 2));  // cut mid-write
    engine::Preferences::setString("Carry", "bm90IGEgcmVjb3Jk");                            // not the cipher's
    engine::Preferences::setInt("Quest", 5);                                              // wrong kind
    ASSERT_TRUE(engine::Preferences::save());
    engine::Preferences::useMemory();
    const StoredGame stored = readStore(folder);
    EXPECT_EQ(stored.unreadable, (std::vector<std::string>{"Quest", "Carry", "Tutorial"}));
}

TEST_F(HeadlessPlayFixture, KilledWhileSavingEveryRestartFindsWholeRecordsAndNoLostGold) {
    makePlayerPastTutorials();
    const std::string folder = options(0.0).dataFolder;
    const StoredGame start = readStore(folder);
    ASSERT_TRUE(start.opened);
    ASSERT_TRUE(start.unreadable.empty());
    int records = start.records;

    std::mt19937 random(28);
    std::uniform_int_distribution<int> delay(kMinDelayMs, kMaxDelayMs);
    int exitedEarly = 0, unreadWhileStopped = 0;
    int64_t lastGold = start.gold.value_or(0);
    bool goldStored = start.gold.has_value();
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t pid = startGame(folder, 100 + kill);
        ASSERT_GT(pid, 0) << "cannot start the game";
        std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        // Frozen first, so that the gold read is the last one committed before the kill.
        ::kill(pid, SIGSTOP);
        int status = 0;
        ::waitpid(pid, &status, WUNTRACED);
        if (!WIFSTOPPED(status)) {
            ++exitedEarly;
            continue;
        }
        const StoredGame frozen = readStore(folder, std::chrono::milliseconds(500));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        if (!frozen.opened) ++unreadWhileStopped;  // frozen in the middle of the store's own bookkeeping
        EXPECT_TRUE(frozen.unreadable.empty()) << "kill " << kill << ": a reader saw a torn record";
        if (frozen.gold) {
            lastGold = *frozen.gold;
            goldStored = true;
        }

        const StoredGame stored = readStore(folder, std::chrono::milliseconds(2000));
        ASSERT_TRUE(stored.opened) << "kill " << kill;
        ASSERT_TRUE(stored.unreadable.empty()) << "kill " << kill << ": " << stored.unreadable.front() << " is torn";
        ASSERT_GE(stored.records, records) << "kill " << kill << ": a record was lost";
        records = stored.records;
        // No gold record until the first change of gold; once there, it never goes away.
        ASSERT_TRUE(stored.gold || !goldStored) << "kill " << kill << ": the gold record was lost";
        if (!stored.gold) continue;
        goldStored = true;
        ASSERT_GE(*stored.gold, lastGold) << "kill " << kill;
        lastGold = *stored.gold;
    }
    EXPECT_EQ(exitedEarly, 0);
    EXPECT_LT(unreadWhileStopped, kKills / 10);
    EXPECT_GT(records, 0);
    RecordProperty("goldAtStart", std::to_string(start.gold.value_or(0)));
    RecordProperty("goldAtEnd", std::to_string(lastGold));
}
