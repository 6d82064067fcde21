/*
 * Drives the safe panel's two actions, collecting gold and feeding the fish after a rewarded
 * video, and reads back its texts, toasts and the scheduler's timers. Feeding has two steps: the
 * press only asks the host for a video, and the reward message does the work a frame later. The
 * panel may be gone by then, or the aquarium empty or already fed. Timers are found by kind and
 * key: the aquarium id for the feed count-down, the slot's uid for a fish's end.
 */
#include "game/windows/aquarium/UIAquariumSafe.h"

#include <gtest/gtest.h>

#include "game/data/tables/AquariumTable.h"
#include "tests/game/windows/aquarium/AquariumHudFixture.h"

namespace aquarium_test {
namespace {

using tidewake::eScheduler;
using tidewake::eString;
using tidewake::StringHelper;

class UIAquariumSafeTest : public AquariumHudFixture {
protected:
    // The feed count-down of aquarium 1 as the safe shows it a frame after it starts (whole
    // seconds cut off): m:ss.
    static std::string feedTimeAfterAFrame() {
        auto row = tidewake::GameTableManager::instance().getRow<tidewake::AquariumRow>(tidewake::eTable::Aquarium, 1);
        // After one frame slightly less than the full time is left, so cutting to whole seconds
        // loses one. A feed time of 65 s gives 64 and reads "1:04", with the zero added below ten.
        const int32_t s = static_cast<int32_t>(row->feedTime()) - 1;
        return std::to_string(s / 60) + ":" + (s % 60 < 10 ? "0" : "") + std::to_string(s % 60);
    }
};

TEST_F(UIAquariumSafeTest, GoldIsGroupedAndCollectingPaysItOutOnce) {
    setGold(10);
    hud->initialize();
    frames(1);
    EXPECT_EQ(safe().m_textGold->text(), "0");
    // With no count-down running, the time field shows the feeding text.
    EXPECT_EQ(safe().m_textFeedTime->text(), StringHelper::get(eString::Feeding));
    safe().onCollect();
    frames(1);
    EXPECT_EQ(toastText(), "") << "an empty safe does nothing";
    EXPECT_EQ(user().userCurrency().gold(), 10);

    aquarium().increaseSafeGold(1, 12345);
    frames(1);
    EXPECT_EQ(safe().m_textGold->text(), "12,345");
    safe().onCollect();
    frames(1);
    // 10 + 12345 = 12355, and the safe is emptied in the same step, so collecting again would pay
    // nothing.
    EXPECT_EQ(user().userCurrency().gold(), 12355);
    EXPECT_EQ(aquarium().getSafeGold(1), 0);
    EXPECT_EQ(toastText(), StringHelper::get(eString::CollectComplete));
    EXPECT_EQ(safe().m_textGold->text(), "0");
}

TEST_F(UIAquariumSafeTest, FeedingAfterTheVideoRestartsTheEndedFishAndStartsTheCountDown) {
    aquarium().addFish(1, kBigFish);
    hud->initialize();
    // One second past the fish's 60 s, so its end timer is gone before the feeding and a new one
    // must come from the reward.
    seconds(kBigFishTime + 1.0f);
    list().refresh();
    ASSERT_EQ(work(eScheduler::AquariumFishEnd, aquarium().getSlotEnumerator(1).at(1).uid), nullptr);

    safe().onAdsFeed();
    EXPECT_EQ(videosAsked(), 1);
    EXPECT_EQ(work(eScheduler::AdsAquariumFeed, 1), nullptr) << "nothing before the reward";
    reward();
    ASSERT_NE(work(eScheduler::AdsAquariumFeed, 1), nullptr);
    EXPECT_NE(work(eScheduler::AquariumFishEnd, aquarium().getSlotEnumerator(1).at(1).uid), nullptr);
    // Brings the text up to date now, without relying on the panel's own update.
    safe().refreshFeedTime();
    EXPECT_EQ(safe().m_textFeedTime->text(), feedTimeAfterAFrame());
    EXPECT_FLOAT_EQ(alpha(item(1).m_rectPanel), 1.0f) << "the list shows the fish earning again";
    EXPECT_GT(item(1).m_imgGauge->fillAmount(), 0.9f);

    // During the count-down the video is still asked for, but its reward changes nothing.
    seconds(10.0f);
    const tidewake::ScheduleWork* end = work(eScheduler::AquariumFishEnd, aquarium().getSlotEnumerator(1).at(1).uid);
    ASSERT_NE(end, nullptr);
    // A restart would throw the progress back to its beginning; 10 s of 60 s have passed, enough
    // to make that visible.
    const float progress = end->Evaluate();
    safe().onAdsFeed();
    EXPECT_EQ(videosAsked(), 2);
    reward();
    EXPECT_GE(end->Evaluate(), progress) << "the end timer was not restarted";
}

TEST_F(UIAquariumSafeTest, FeedingAnEmptyAquariumOnlyTellsSo) {
    hud->initialize();
    safe().onAdsFeed();
    reward();
    // The emptiness is found only when the reward arrives. No count-down starts, so the player can
    // feed as soon as there is a fish.
    EXPECT_EQ(toastText(), StringHelper::get(eString::AquariumEmpty));
    EXPECT_EQ(work(eScheduler::AdsAquariumFeed, 1), nullptr);
}

TEST_F(UIAquariumSafeTest, TheFeedRewardWithThePanelGoneFeedsWithoutTouchingIt) {
    aquarium().addFish(1, kBigFish);
    hud->initialize();
    safe().onAdsFeed();
    // The HUD goes between the request and the reward, so the callback must feed through the
    // player's data and not through the panel.
    engine::World::destroy(engine::Ref<engine::SceneObject>(&hud->sceneObject()));
    frames(1);
    reward();
    EXPECT_NE(work(eScheduler::AdsAquariumFeed, 1), nullptr);
    EXPECT_TRUE(log().of(engine::LogType::Exception).empty());
}

TEST_F(UIAquariumSafeTest, WithoutAdsTheMarkHidesAndTheTimeCentresButTheVideoIsStillAsked) {
    // Read before the HUD is initialised, so the comparison below shows that centring changes x
    // and leaves the authored height.
    const float y = safe().m_textFeedTime->sceneObject().getComponent<engine::RectTransform>()->anchoredPosition().y;
    hud->initialize();
    EXPECT_TRUE(safe().m_objAdsFeedIcon->activeSelf());
    user().userInfo().setIsNoAds(true);
    // Setting the flag does not by itself update the panel; the mark and the position change in
    // refresh.
    safe().refresh();
    EXPECT_FALSE(safe().m_objAdsFeedIcon->activeSelf());
    const engine::Vector2 at = safe().m_textFeedTime->sceneObject().getComponent<engine::RectTransform>()->anchoredPosition();
    EXPECT_FLOAT_EQ(at.x, 0.0f);
    EXPECT_FLOAT_EQ(at.y, y);
    safe().onAdsFeed();
    EXPECT_EQ(videosAsked(), 1);
}

}  // namespace
}  // namespace aquarium_test
