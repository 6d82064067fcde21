/*
 * Exercises the static Preferences interface, which passes its calls to one current store. The
 * fixture installs a memory store before each test and keeps a pointer to it, so a test can write
 * through Preferences and then read save counts and committed values from the store itself. Tests
 * that switch to another store do not use that pointer afterwards.
 */
#include "engine/prefs/Preferences.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/LogCapture.h"

using engine::Preferences;

namespace {

// Every test starts and ends on a fresh in-memory store, so no file outlives its folder.
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override { m_memory = &Preferences::useMemory(); }
    void TearDown() override { Preferences::useMemory(); }
    engine::MemoryPreferenceStore* m_memory = nullptr;
};

}  // namespace

TEST_F(PreferencesTest, ChangesAreVisibleAtOnceAndKindsDoNotMix) {
    EXPECT_FALSE(Preferences::hasKey("Prol"));
    // A missing key reads as 0 or an empty text unless the caller passes its own default.
    EXPECT_EQ(Preferences::getInt("Prol"), 0);
    EXPECT_EQ(Preferences::getInt("Prol", -1), -1);
    EXPECT_EQ(Preferences::getString("Info"), "");

    Preferences::setInt("Prol", 1);
    Preferences::setString("Info", "text");
    EXPECT_TRUE(Preferences::hasKey("Prol"));
    EXPECT_EQ(Preferences::getInt("Prol"), 1);
    EXPECT_EQ(Preferences::getString("Info", "fallback"), "text");
    // A key set as one kind reads as the default through the other.
    EXPECT_EQ(Preferences::getString("Prol", "fallback"), "fallback");
    EXPECT_EQ(Preferences::getInt("Info", 5), 5);

    // Setting a key with the other kind replaces both value and kind, so the int read that follows
    // falls back to its default of 9.
    Preferences::setString("Prol", "now a text");
    EXPECT_EQ(Preferences::getInt("Prol", 9), 9);
    Preferences::deleteKey("Prol");
    EXPECT_FALSE(Preferences::hasKey("Prol"));
    Preferences::deleteAll();
    EXPECT_FALSE(Preferences::hasKey("Info"));
    // None of the sets and deletes above triggered a save by itself.
    EXPECT_EQ(m_memory->saveCount(), 0);
}

TEST_F(PreferencesTest, FlushPendingSavesOnlyWhenNeededAndReportsFailure) {
    // With nothing pending, a flush succeeds without calling save on the store, so the count stays
    // 0.
    EXPECT_TRUE(Preferences::flushPending());
    EXPECT_EQ(m_memory->saveCount(), 0);

    Preferences::setInt("1.2.3", 2);
    testing_support::LogCapture log;
    m_memory->failNextSave();
    EXPECT_FALSE(Preferences::flushPending());
    EXPECT_TRUE(log.contains(engine::LogType::Error, "save failed"));
    EXPECT_TRUE(m_memory->committed().empty());

    EXPECT_TRUE(Preferences::flushPending());
    // The failed flush and its retry make two attempts; the flush with nothing pending added none.
    EXPECT_EQ(m_memory->saveCount(), 2);
    EXPECT_EQ(m_memory->committed().at("1.2.3"), engine::PreferenceValue(2));
}

TEST_F(PreferencesTest, OpenUsesTheDataFolderAndSwitchingSavesPendingChanges) {
    prefs_testing::TempFolder folder;
    const auto dataFolder = folder.path() / "data" / "nested";
    ASSERT_TRUE(Preferences::open(dataFolder));
    // Neither folder level existed before, so open has created both along with the file.
    EXPECT_TRUE(std::filesystem::exists(dataFolder / Preferences::kFileName));
    Preferences::setString("Info", "kept");
    Preferences::useMemory();  // as a quit would, switching away commits what is pending
    EXPECT_FALSE(Preferences::hasKey("Info"));

    // The memory store in between had no Info, so the value read here must come from the file.
    ASSERT_TRUE(Preferences::open(dataFolder));
    EXPECT_EQ(Preferences::getString("Info"), "kept");
}

TEST_F(PreferencesTest, FailedOpenKeepsTheCurrentStore) {
    prefs_testing::TempFolder folder;
    // A regular file stands where the data folder should be, so the folder cannot be used or
    // created.
    const auto notAFolder = folder.path() / "file";
    std::FILE* out = std::fopen(notAFolder.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fclose(out);

    Preferences::setInt("Prol", 1);
    testing_support::LogCapture log;
    EXPECT_FALSE(Preferences::open(notAFolder));
    EXPECT_TRUE(log.contains(engine::LogType::Error, "data folder"));
    EXPECT_EQ(&Preferences::store(), m_memory);
    EXPECT_EQ(Preferences::getInt("Prol"), 1);
}

TEST_F(PreferencesTest, TheChangeCountGrowsWithEverySetDeleteAndSwitchButNotWithReads) {
    uint64_t count = Preferences::changeCount();
    // Each call compares with the count seen by the call before and then moves that baseline, so
    // it covers just the steps in between.
    auto changed = [&] {
        const uint64_t now = Preferences::changeCount();
        const bool grew = now > count;
        count = now;
        return grew;
    };
    Preferences::setInt("Prol", 1);
    EXPECT_TRUE(changed());
    Preferences::setString("Info", "text");
    EXPECT_TRUE(changed());
    (void)Preferences::getString("Info");
    (void)Preferences::hasKey("Prol");
    // A save commits values without changing what a reader sees, so like the two reads above it
    // leaves the count alone.
    ASSERT_TRUE(Preferences::save());
    EXPECT_FALSE(changed());
    Preferences::deleteKey("Prol");
    EXPECT_TRUE(changed());
    Preferences::deleteAll();
    EXPECT_TRUE(changed());
    Preferences::useMemory();  // another store may hold anything
    EXPECT_TRUE(changed());
}
