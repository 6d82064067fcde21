/*
 * Checks the play HUD as a whole: what is visible after initialize(), which parts wait for
 * tutorials, and what its texts, gauges and strips show. The fixture builds the HUD but does not
 * initialise it, so tests that need the starting state call initialize() themselves. Player state
 * is changed through the User singleton, and the HUD is then told to refresh or show itself before
 * it is read.
 */
#include "game/windows/hud/UIPlayScene.h"

#include <gtest/gtest.h>

#include "game/data/settings/GameSettings.h"
#include "game/data/text/StringHelper.h"
#include "game/windows/hud/UIEquippedOptionItemLayoutGroupItem.h"
#include "game/player/user/User.h"
#include "tests/game/windows/hud/HudFixture.h"

namespace {

using tidewake::User;

class UIPlaySceneTest : public shell_test::HudFixture {};

TEST_F(UIPlaySceneTest, InitialiseHidesTheHudAndBeforeTheHoldTutorialAFadeInKeepsItsGatedPartsHidden) {
    ui->initialize();
    EXPECT_FALSE(ui->mainCanvas()->enabled());
    EXPECT_FALSE(ui->uiWaterDepth()->sceneObject().activeSelf());
    EXPECT_FALSE(ui->uiAreaTitle()->sceneObject().activeSelf());
    EXPECT_FALSE(ui->uiPlayCastingPowerGauge()->sceneObject().activeSelf());
    // These calls ask for the panels with a fade. The gated parts must stay hidden even though
    // their panels are being shown.
    ui->setActiveMainPanel(true, true);
    ui->setActiveMainPanelByFishing(true, true);
    bottom().setActivePanel(true, true, 0.2f);
    top().setActivePanel(true, true, 0.2f);
    // 20 frames are about 0.33 s, past the 0.2 s fade, so an end action that wrongly showed a
    // gated part would have run by now.
    frames(20);
    EXPECT_TRUE(ui->mainCanvas()->enabled());
    EXPECT_TRUE(bottom().uiPlayFishingButton()->m_objEffect->activeSelf());
    EXPECT_FALSE(top().uiPlayInfo()->sceneObject().activeSelf());
    EXPECT_FALSE(bottom().m_objWindowButtons->activeSelf());
    EXPECT_FALSE(ui->uiMoveGuide()->sceneObject().activeSelf());
    EXPECT_FALSE(bottom().uiPlayFishingButton()->sceneObject().activeSelf()) << "tutorial 5 not done either";

    User::instance().userTutorial().complete(5);
    User::instance().userTutorial().complete(300);
    // With both tutorials completed the same parts are asked for without a fade, so they can be
    // checked at once, with no frames between.
    bottom().setActivePanel(true, false, 0.2f);
    top().setActivePanel(true, false, 0.2f);
    ui->setActiveMainPanelByMove(true, false);
    EXPECT_TRUE(top().uiPlayInfo()->sceneObject().activeSelf());
    EXPECT_TRUE(bottom().m_objWindowButtons->activeSelf());
    EXPECT_TRUE(ui->uiMoveGuide()->sceneObject().activeSelf());
    EXPECT_TRUE(bottom().uiPlayFishingButton()->sceneObject().activeSelf());
}

TEST_F(UIPlaySceneTest, TheFishnetMarkerShowsAtAFullHoldAndTheLevelsShowMaxAtTheEnd) {
    ui->initialize();
    User& user = User::instance();
    const int32_t max = user.userStatus().maxCarry();
    ASSERT_GT(max, 0);
    // One fish short of the limit is the closest case in which the marker must still be off; the
    // next fish makes the hold full.
    for (int32_t i = 0; i < max - 1; ++i) user.userCarry().addFish(1);
    bottom().refreshFishnetMarker();
    EXPECT_FALSE(bottom().m_fishnetMarker->activeSelf());
    user.userCarry().addFish(1);
    bottom().refreshFishnetMarker();
    EXPECT_TRUE(bottom().m_fishnetMarker->activeSelf());
    top().uiPlayInfo()->refreshCarry();
    EXPECT_EQ(top().uiPlayInfo()->m_carryText->text(), std::to_string(max) + "/" + std::to_string(max));
    EXPECT_FLOAT_EQ(top().uiPlayInfo()->m_carryGauge->fillAmount(), 1.0f);

    EXPECT_EQ(bottom().m_textRodLevel->text(), "Lv 1");
    while (!user.userRod().isMaxLevel()) user.userRod().upgrade();
    // Only the rod was upgraded, so its label changes to the maximum text while the reel's label
    // stays at level 1.
    bottom().refreshUpgradeLevel();
    EXPECT_EQ(bottom().m_textRodLevel->text(), tidewake::StringHelper::get(2104));
    EXPECT_EQ(bottom().m_textReelLevel->text(), "Lv 1");
}

TEST_F(UIPlaySceneTest, DepthIsCutToAWholeNumberWithTheLanguagesUnit) {
    auto& depth = *ui->uiWaterDepth();
    depth.setDepth(12.9f);
    EXPECT_EQ(depth.m_textWaterDepth->text(), "12m");
    tidewake::GameSettings::instance().app().language = tidewake::eLanguage::En;
    // The depth is the same as before and only the language differs, so the label must follow the
    // unit as well as the number.
    depth.setDepth(12.9f);
    EXPECT_EQ(depth.m_textWaterDepth->text(), "12y");
    tidewake::GameSettings::instance().app().language = tidewake::eLanguage::Cn;
    // The text is made again only when it would differ, also after something else wrote it.
    depth.setDepth(13.2f);
    EXPECT_EQ(depth.m_textWaterDepth->text(), "13m");
    depth.m_textWaterDepth->setText("");
    // 13.2 and 13.7 both cut to 13. A check against the last number alone would see no change here
    // and leave the label as the line above wrote it.
    depth.setDepth(13.7f);
    EXPECT_EQ(depth.m_textWaterDepth->text(), "13m");
}

TEST_F(UIPlaySceneTest, TheAreaTitleShowsItsTextAndEndsItself) {
    auto& title = *ui->uiAreaTitle();
    title.setActive(false);
    title.run(tidewake::eAreaType::Port);
    EXPECT_EQ(title.m_text->text(), tidewake::StringHelper::get(2134));
    EXPECT_TRUE(title.sceneObject().activeSelf());
    // The cast drops any fraction of a frame, and the five extra frames make up for it, so the
    // animation's end is surely passed.
    frames(static_cast<int>(tidewake::content::kAreaTitleAnimationTime * 60.0f) + 5);
    EXPECT_FALSE(title.sceneObject().activeSelf()) << "its end event";
    title.run(tidewake::eAreaType::Sea);
    EXPECT_EQ(title.m_text->text(), tidewake::StringHelper::get(2135));
    // The title last showed the Sea text, so this proves that a type without a text leaves the
    // label alone.
    title.run(static_cast<tidewake::eAreaType>(7));
    EXPECT_EQ(title.m_text->text(), tidewake::StringHelper::get(2135)) << "an unknown type keeps the text";
}

TEST_F(UIPlaySceneTest, TheStripsStartWithTheQuestAndFourEmptyItemSlots) {
    ui->initialize();
    auto& items = *top().uiEquippedOptionItemLayoutGroup();
    ASSERT_EQ(items.itemCount(), 4);
    for (const auto& item : items.getEnumerator())
        EXPECT_FALSE(item.as<tidewake::UIEquippedOptionItemLayoutGroupItem>()->m_imgItemIcon->sceneObject().activeSelf());
    EXPECT_EQ(top().uIQuestMiniLayoutGroup()->itemCount(), 1);
    EXPECT_EQ(top().uiPlayChestNotificator()->itemCount(), 0);
}

}  // namespace
