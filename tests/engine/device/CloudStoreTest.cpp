/*
 * Saves and loads named blobs through the static CloudStore, with scripted outcomes and a stopped
 * clock. A queued outcome is used up by the next request, and without one the request succeeds.
 * The store and the clock are both shared by the process, so the fixture restores both.
 */
#include "engine/device/CloudStore.h"

#include <gtest/gtest.h>

#include "engine/text/WallClock.h"

using engine::CloudBlob;
using engine::CloudOutcome;
using engine::CloudStore;

namespace {

class CloudStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        CloudStore::reset();
        // With a running clock, the saved ticks could not be compared for equality with a later
        // now().
        engine::WallClock::setFixed(engine::DateTime(2026, 3, 14, 9, 26, 53));
    }
    void TearDown() override {
        CloudStore::reset();
        engine::WallClock::reset();
    }
};

TEST_F(CloudStoreTest, SavesWithTheLocalTimeAndLoadsBack) {
    std::vector<bool> saves;
    CloudStore::save("save", "blob-1", [&](bool ok) { saves.push_back(ok); });
    CloudStore::queueOutcome(CloudOutcome::Failure);
    CloudStore::save("save", "blob-2", [&](bool ok) { saves.push_back(ok); });
    EXPECT_EQ(saves, (std::vector<bool>{true, false}));
    ASSERT_TRUE(CloudStore::stored("save"));
    // The failed save leaves the earlier blob in place.
    EXPECT_EQ(CloudStore::stored("save")->data, "blob-1");
    EXPECT_EQ(CloudStore::stored("save")->savedTicks, engine::WallClock::now().ticks());

    bool found = false;
    std::string data;
    CloudStore::load("save", [&](bool ok, bool has, const CloudBlob& blob) {
        found = ok && has;
        data = blob.data;
    });
    EXPECT_TRUE(found);
    EXPECT_EQ(data, "blob-1");
    // An unknown name is a successful load that finds nothing. found is still true from the load
    // above, so it turns false only if this callback runs with ok true and has false.
    CloudStore::load("other", [&](bool ok, bool has, const CloudBlob&) { found = !ok || has; });
    EXPECT_FALSE(found);
}

TEST_F(CloudStoreTest, NoAnswerAndDeferredAnswers) {
    int answers = 0;
    CloudStore::queueOutcome(CloudOutcome::NoAnswer);
    CloudStore::save("save", "x", [&](bool) { ++answers; });
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(CloudStore::stored("save"));
    CloudStore::setDeferred(true);
    CloudStore::load("save", [&](bool, bool, const CloudBlob&) { ++answers; });
    EXPECT_EQ(answers, 0);
    // Just the deferred load is waiting; the unanswered save was counted but left nothing to
    // deliver.
    EXPECT_EQ(CloudStore::answerPending(), 1u);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(CloudStore::saveCount(), 1);
    EXPECT_EQ(CloudStore::loadCount(), 1);
}

}  // namespace
