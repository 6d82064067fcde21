/*
 * Follows each write through the in-memory store's three records: the live values that get reads,
 * the committed values that change when a save succeeds, and a log of the write calls. Each test
 * builds its own store, so logs and counts start empty.
 */
#include "engine/prefs/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

using engine::MemoryPreferenceStore;
using engine::PreferenceValue;
using engine::PreferenceWrite;
using Kind = engine::PreferenceWrite::Kind;

TEST(MemoryPreferenceStore, LogsEveryWriteInOrderAndCommitsOnlyOnSave) {
    MemoryPreferenceStore store;
    store.setString("Info", "{}");
    store.setInt("Prol", 1);
    store.setInt("Prol", 2);
    store.deleteKey("Info");
    store.deleteKey("missing");
    // The log records calls, not effects: both writes to Prol and the delete of a key that was not
    // there get an entry.
    EXPECT_EQ(store.writeLog(), (std::vector<PreferenceWrite>{{Kind::SetString, "Info", 0, "{}"},
                                                              {Kind::SetInt, "Prol", 1, ""},
                                                              {Kind::SetInt, "Prol", 2, ""},
                                                              {Kind::Delete, "Info", 0, ""},
                                                              {Kind::Delete, "missing", 0, ""}}));
    EXPECT_EQ(store.get("Prol"), PreferenceValue(2));
    EXPECT_TRUE(store.committed().empty());
    EXPECT_TRUE(store.hasPending());

    EXPECT_TRUE(store.save());
    EXPECT_EQ(store.saveCount(), 1);
    EXPECT_FALSE(store.hasPending());
    // Five writes come down to one committed pair, as Info was set and deleted again before the
    // save.
    EXPECT_EQ(store.committed(), (engine::PreferenceCache::Values{{"Prol", 2}}));

    store.deleteAll();
    EXPECT_EQ(store.writeLog().back().kind, Kind::DeleteAll);
    EXPECT_FALSE(store.hasKey("Prol"));
    // The wipe reaches the live values at once, while the saved Prol stays committed until the
    // next save.
    EXPECT_EQ(store.committed().size(), 1u);
    EXPECT_TRUE(store.save());
    EXPECT_TRUE(store.committed().empty());
    EXPECT_EQ(store.saveCount(), 2);
}

TEST(MemoryPreferenceStore, FailedSaveIsReportedAndKeepsChangesPending) {
    testing_support::LogCapture log;
    MemoryPreferenceStore store;
    store.setString("Gold", "10");
    store.failNextSave();
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(log.contains(engine::LogType::Error, "save failed"));
    EXPECT_EQ(store.failedSaveCount(), 1);
    EXPECT_TRUE(store.hasPending());
    EXPECT_EQ(store.get("Gold"), PreferenceValue(std::string("10")));
    EXPECT_TRUE(store.committed().empty());

    EXPECT_TRUE(store.save());  // only the next save fails
    // The failed attempt counts as well, so one failure and one success give 2.
    EXPECT_EQ(store.saveCount(), 2);
    EXPECT_EQ(store.committed().count("Gold"), 1u);
}
