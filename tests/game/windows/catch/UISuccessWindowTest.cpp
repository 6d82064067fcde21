#include "game/windows/catch/UISuccessWindow.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/data/enums/eTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/windows/fish/UIFishLayoutGroupItem.h"
#include "game/data/enums/eString.h"
#include "game/data/text/StringHelper.h"
#include "tests/game/windows/WindowsTest.h"

namespace tidewake {
namespace {

constexpr int32_t kTutorialCarry = 300;

class UISuccessWindowTest : public windows_test::WindowsTest {
protected:
    engine::Ref<UISuccessWindow> open(int32_t fishId) {
        auto data = std::make_shared<UISuccessWindowCreateData>();
        data->tableId = fishId;
        ui().openSuccessWindow(data);
        engine::Ref<UISuccessWindow> success = window<UISuccessWindow>(eWindow::SuccessWindow);
        fade();
        return success;
    }
};

TEST_F(UISuccessWindowTest, KeepPutsTheFishInTheHoldAndCreditsTheQuest) {
    // Quest 1 of the Normal slot lists fish 1, 2 and 3.
    engine::Ref<UISuccessWindow> success = open(2);
    ASSERT_TRUE(success);
    EXPECT_EQ(success->m_textName->text(), StringHelper::get(GameTableManager::instance().getRow<FishRow>(eTable::Fish, 2)->nameId()));
    EXPECT_EQ(success->m_textPrice->text(), "15");
    EXPECT_EQ(success->m_textBonusPrice->text(), "");  // the first crew member has no bonus
    EXPECT_EQ(success->m_fishLayoutGroupItem->tableId(), 2);
    EXPECT_TRUE(user().userQuest().containFishId(eQuestSlot::Normal, 2));
    EXPECT_TRUE(saved("Quest"));
    // Before the keep tutorial: only the keep button, centred.
    EXPECT_FALSE(success->m_rectUseBaitButton->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(success->m_rectCarryButton->anchoredPosition().x, 0.0f);

    user().userStatus().setEBaitSize(eSizeType::Large);
    clearWrites();
    success->onCarray();
    success->onCarray();  // a second tap during the fade-out does nothing
    EXPECT_EQ(user().userCarry().count(), 0);  // the work waits for the window to be gone
    fade();
    EXPECT_FALSE(ui().isOpenedByPath(std::string(eWindow::SuccessWindow)));
    ASSERT_EQ(user().userCarry().count(), 1);
    EXPECT_EQ(user().userCarry().getEnumerator()[0]->fishTableId, 2);
    EXPECT_EQ(user().userStatus().eBaitSize(), eSizeType::None);
    EXPECT_TRUE(saved("Carry"));
    EXPECT_EQ(videosAsked(), 0);
    EXPECT_EQ(ui().windowCount(), 0);  // the quest is not complete: no toast
}

TEST_F(UISuccessWindowTest, AfterTheKeepTutorialBothButtonsShow) {
    user().userTutorial().complete(kTutorialCarry);
    engine::Ref<UISuccessWindow> success = open(1);
    EXPECT_TRUE(success->m_rectUseBaitButton->sceneObject().activeSelf());
    EXPECT_LT(success->m_rectCarryButton->anchoredPosition().x, 0.0f);
}

TEST_F(UISuccessWindowTest, FromTheTwentiethCatchEveryCloseAsksForAVideoUntilOneIsRewarded) {
    struct Case {
        int32_t count;
        int videos;
    };
    for (const Case& c : {Case{19, 0}, Case{20, 1}, Case{35, 1}}) {
        SCOPED_TRACE(c.count);
        engine::AndroidBridge::reset();
        user().userInfo().fishingSuccessCount = c.count;
        open(1)->onCarray();
        fade();
        EXPECT_EQ(videosAsked(), c.videos);
        EXPECT_EQ(user().userInfo().fishingSuccessCount, c.count);  // until the reward
    }
    reward();
    EXPECT_EQ(user().userInfo().fishingSuccessCount, 0);
    reward();  // nothing pending: nothing happens
    EXPECT_EQ(user().userInfo().fishingSuccessCount, 0);
}

TEST_F(UISuccessWindowTest, TheQuestToastFlagIsSetOnlyWhenTheToastOpened) {
    user().userQuest().completeQuest(eQuestSlot::Normal);
    ui().openToastWindow("another toast");
    UISuccessWindow::openQuestCompleteToast();  // refused: a toast is open
    EXPECT_FALSE(user().userQuest().isShowedToast());
    frames(120);
    EXPECT_EQ(ui().windowCount(), 0);

    // Keeping a fish with a completed quest shows it once; the next keep does not.
    open(1)->onCarray();
    fade();
    EXPECT_TRUE(user().userQuest().isShowedToast());
    EXPECT_EQ(toastText(), StringHelper::get(2518));
    frames(120);
    open(1)->onCarray();
    fade();
    EXPECT_EQ(ui().windowCount(), 0);
    // Claiming a quest clears the flag: offered again.
    user().userQuest().setIsShowedToast(false);
    UISuccessWindow::openQuestCompleteToast();
    EXPECT_TRUE(user().userQuest().isShowedToast());
}

TEST_F(UISuccessWindowTest, ANonPositiveIdIsLoggedAndStillOfferedToTheQuests) {
    engine::Ref<UISuccessWindow> success = open(0);
    ASSERT_TRUE(success);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Unmatched table Id : 0"));
    EXPECT_EQ(success->m_textName->text(), "");
    EXPECT_TRUE(saved("Quest"));
}

}  // namespace
}  // namespace tidewake
