/*
 * Drives the bottom panel from the user's saved state: the refresh methods read User and switch
 * markers or write level texts, without caching anything here. The button handlers go through
 * openWindow(), except the aquarium one, which posts a scene message. Both panel switches end in
 * showWindowButtons(), which keeps the window buttons hidden until the carry tutorial is done.
 */
#include "game/windows/hud/UIPlayBottom.h"

#include <memory>

#include "engine/text/Formatter.h"
#include "framework/console/Console.h"
#include "game/player/user/User.h"
#include "game/windows/hud/HudState.h"
#include "game/windows/hud/UIPanelFade.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgLoadScenePlayToAquarium.h"
#include "game/services/scheduler/GameSchedulerManager.h"
#include "game/services/scheduler/eScheduler.h"
#include "game/services/ads/ADManager.h"
#include "game/data/text/StringHelper.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/base/UIGameWindowCreateData.h"
#include "game/windows/base/UIOpenRecords.h"
#include "game/windows/base/eShopTab.h"

namespace tidewake {

namespace {
constexpr int32_t kTextMax = 2104;

// Works for any gear type that has isMaxLevel() and level(). Level 7 gives "Lv 7", but if 7 is the
// last level the text of kTextMax shows instead.
template <class Chain>
void showLevel(const engine::Ref<engine::Text>& label, const Chain& chain) {
    engine::Text* text = label.get();
    if (!text) return;
    text->setText(chain.isMaxLevel() ? StringHelper::get(kTextMax) : engine::format("Lv {0}", chain.level()));
}

// The opener is a pointer to a GameUIManager method, so the handlers share one path and differ
// only in method and create data. The ad call comes first and runs even when there is no window
// manager.
void openWindow(void (GameUIManager::*opener)(UIGameWindowCreateDataPtr), UIGameWindowCreateDataPtr createData) {
    ADManager::ShowYS();
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance()) (windows.get()->*opener)(std::move(createData));
}
}  // namespace

void UIPlayBottom::onAwake() {
    Zelkor::Console::assert_(m_bookMarker.isValid(), "m_bookMarker is null");
    Zelkor::Console::assert_(m_fishnetMarker.isValid(), "m_fishnetMarker is null");
    Zelkor::Console::assert_(m_rodMarker.isValid(), "m_rodMarker is null");
    Zelkor::Console::assert_(m_reelMarker.isValid(), "m_reelMarker is null");
    Zelkor::Console::assert_(m_fishLineMarker.isValid(), "m_fishLineMarker is null");
    Zelkor::Console::assert_(m_aquariumMarker.isValid(), "m_aquariumMarker is null");
    Zelkor::Console::assert_(m_textRodLevel.isValid(), "m_textRodLevel is null");
    Zelkor::Console::assert_(m_textReelLevel.isValid(), "m_textReelLevel is null");
    Zelkor::Console::assert_(m_textFishLineLevel.isValid(), "m_textFishLineLevel is null");
    Zelkor::Console::assert_(m_uiPlayFishingButton.isValid(), "m_uiPlayFishingButton is null");
    Zelkor::Console::assert_(m_objWindowButtons.isValid(), "m_objWindowButtons is null");
    Zelkor::Console::assert_(m_objRestoreButton.isValid(), "m_objRestoreButton is null");
    Zelkor::Console::assert_(m_rectBottomLeft.isValid(), "m_rectBottomLeft is null");
    HudState::show(m_objRestoreButton, false);
    // Moves the panel to x 0 and keeps its authored height.
    if (engine::RectTransform* rect = m_rectBottomLeft.get())
        rect->setAnchoredPosition({0.0f, rect->anchoredPosition().y});
}

void UIPlayBottom::initialize() {
    Zelkor::UIPanel::initialize();
    if (UIPlayFishingButton* button = m_uiPlayFishingButton.get()) button->initialize();
    refreshMarker();
    refreshUpgradeLevel();
    // This only hides. Once the tutorial is done, the buttons keep the state they have until
    // showWindowButtons() is called.
    if (!HudState::isCarryTutorialDone()) HudState::show(m_objWindowButtons, false);
}

void UIPlayBottom::refreshMarker() {
    refreshBookMarker();
    refreshFishnetMarker();
    refreshUpgradeMarker();
    refreshAquariumMarker();
}

void UIPlayBottom::refreshUpgradeLevel() {
    User& user = User::instance();
    showLevel(m_textRodLevel, user.userRod());
    showLevel(m_textReelLevel, user.userReel());
    showLevel(m_textFishLineLevel, user.userFishLine());
}

// Asking for true is not enough: before the carry tutorial is done the result is still hidden,
// whichever panel switch asked for it.
void UIPlayBottom::showWindowButtons(bool active) {
    HudState::show(m_objWindowButtons, active && HudState::isCarryTutorialDone());
}

// The fade runs on the canvas group of the panel's own object, but the switch turns only the
// fishing button and the window buttons on or off; the panel object itself stays active.
void UIPlayBottom::setActivePanel(bool active, bool isFade, float fadeTime) {
    engine::Ref<UIPlayBottom> self(this);
    UIPanelFade::setActive(UIPanelFade::groupOf(sceneObject()), active, isFade, fadeTime, [self](bool on) {
        // A fade out calls this at its end, when the panel may already be destroyed.
        if (!self) return;
        if (UIPlayFishingButton* button = self->m_uiPlayFishingButton.get()) button->setActive(on);
        self->showWindowButtons(on);
    });
}

// Uses the canvas group of the window buttons' object, not the panel's, so the fishing button
// neither fades nor switches. Before the carry tutorial is done the fade can run, but the buttons
// stay off.
void UIPlayBottom::setActivePanelByFishing(bool active, bool isFade, float fadeTime) {
    engine::SceneObject* buttons = m_objWindowButtons.get();
    if (!buttons) return;
    engine::Ref<UIPlayBottom> self(this);
    UIPanelFade::setActive(UIPanelFade::groupOf(*buttons), active, isFade, fadeTime, [self](bool on) {
        if (self) self->showWindowButtons(on);
    });
}

void UIPlayBottom::refreshBookMarker() {
    const UserQuest& quest = User::instance().userQuest();
    HudState::show(m_bookMarker, quest.isCompleted(eQuestSlot::Normal) || quest.isCompleted(eQuestSlot::Hard));
}

// Uses >= so that a hold above its limit counts as full: with a limit of 10, counts 10 and 12 show
// the marker and 9 hides it.
void UIPlayBottom::refreshFishnetMarker() {
    User& user = User::instance();
    HudState::show(m_fishnetMarker, user.userCarry().count() >= user.userStatus().maxCarry());
}

void UIPlayBottom::refreshUpgradeMarker() {
    User& user = User::instance();
    HudState::show(m_rodMarker, user.userRod().canUpgrade());
    HudState::show(m_reelMarker, user.userReel().canUpgrade());
    HudState::show(m_fishLineMarker, user.userFishLine().canUpgrade());
}

// An empty aquarium is handled first, because it has no fish timers either and a count of 0 would
// wrongly show the marker.
void UIPlayBottom::refreshAquariumMarker() {
    User& user = User::instance();
    if (user.userAquarium().isFishEmpty(user.userInfo().curAquariumId())) {
        HudState::show(m_aquariumMarker, false);
        return;
    }
    engine::Ref<GameSchedulerManager> schedulers = GameSchedulerManager::instance();
    const Scheduler* ends = schedulers ? schedulers->GetScheduler(eScheduler::AquariumFishEnd) : nullptr;
    // With fish inside, 2 running timers hide the marker and 0 show it. Without the scheduler the
    // marker keeps its last state.
    if (ends) HudState::show(m_aquariumMarker, ends->GetScheduleWorkCount() == 0);
}

void UIPlayBottom::onOpenBookWindow() {
    openWindow(&GameUIManager::openBookWindow, std::make_shared<UIBookWindowCreateData>());
}
void UIPlayBottom::onOpenCarryWindow() {
    openWindow(&GameUIManager::openCarryWindow, std::make_shared<UIGameWindowCreateData>());
}
void UIPlayBottom::onOpenBoxMenuWindow() {
    openWindow(&GameUIManager::openBoxMenuWindow, std::make_shared<UIBoxMenuWindowCreateData>());
}
void UIPlayBottom::onOpenShopWindow() {
    auto data = std::make_shared<UIShopWindowCreateData>();
    // The create data holds the tab as a plain integer, hence the cast; it asks for the option
    // item tab.
    data->tabId = static_cast<int32_t>(eShopTab::OptionItem);
    openWindow(&GameUIManager::openShopWindow, data);
}
// Opens no window, so it bypasses openWindow() and the ad call made there; the receiver of the
// message does the rest.
void UIPlayBottom::onOpenAquarium() { GameMsgManager::post<MsgLoadScenePlayToAquarium>(); }

}  // namespace tidewake
