/*
 * Builds the top panel's children and shows or hides them in two ways: the whole panel, or just
 * the part that changes with fishing. Both go through UIPanelFade with a callback that switches
 * the scene objects. Both also switch the info panel under the same carry tutorial condition, so
 * neither can reveal the hold counter too early.
 */
#include "game/windows/hud/UIPlayTop.h"

#include <memory>

#include "framework/console/Console.h"
#include "game/windows/hud/HudState.h"
#include "game/windows/hud/UIPanelFade.h"
#include "game/services/ads/ADManager.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/base/UIGameWindowCreateData.h"

namespace tidewake {

namespace {
// Gives the scene object that a component sits on, or an empty reference when the component is not
// set, which spares the callers a null check before the dereference.
template <class T>
engine::Ref<engine::SceneObject> objectOf(const engine::Ref<T>& component) {
    T* c = component.get();
    return c ? engine::Ref<engine::SceneObject>(&c->sceneObject()) : engine::Ref<engine::SceneObject>();
}
}  // namespace

void UIPlayTop::onAwake() {
    Zelkor::Console::assert_(m_uiPlayInfo.isValid(), "m_uiPlayInfo is null");
    Zelkor::Console::assert_(m_uiPlayChestNotificator.isValid(), "m_uiPlayChestNotificator is null");
    Zelkor::Console::assert_(m_uiEquippedOptionItemLayoutGroup.isValid(), "m_uiEquippedOptionItemLayoutGroup is null");
    Zelkor::Console::assert_(m_uiQuestMiniLayoutGroup.isValid(), "m_uiQuestMiniLayoutGroup is null");
    Zelkor::Console::assert_(m_btnOption.isValid(), "m_btnOption is null");
    Zelkor::Console::assert_(m_fishingPanelCanvasGroup.isValid(), "m_fishingPanelCanvasGroup is null");
}

// The children are built before the panel may be hidden, so their contents are ready when it is
// shown later.
void UIPlayTop::initialize() {
    Zelkor::UIPanel::initialize();
    if (UIPlayInfo* info = m_uiPlayInfo.get()) info->initialize();
    if (UIPlayChestNotificator* chests = m_uiPlayChestNotificator.get())
        chests->initialize(std::make_shared<UILayoutGroupCreateData>());
    if (UIEquippedOptionItemLayoutGroup* items = m_uiEquippedOptionItemLayoutGroup.get())
        items->initialize(std::make_shared<UILayoutGroupCreateData>());
    if (UIQuestMiniLayoutGroup* quests = m_uiQuestMiniLayoutGroup.get())
        quests->initialize(std::make_shared<UILayoutGroupCreateData>());
    // The fade is off here, so the panel is hidden without a transition. When the tutorial is
    // already done, the panel keeps its present state.
    if (!HudState::isCarryTutorialDone()) setActivePanel(false, false, 0.2f);
}

// The fade covers the group of the panel's own object, while the callback switches four children
// one by one. The equipped item list is not among them and is affected only through that group.
void UIPlayTop::setActivePanel(bool active, bool isFade, float fadeTime) {
    engine::Ref<UIPlayTop> self(this);
    UIPanelFade::setActive(UIPanelFade::groupOf(sceneObject()), active, isFade, fadeTime, [self](bool on) {
        if (!self) return;
        HudState::show(objectOf(self->m_btnOption), on);
        // For example, on = true before the carry tutorial shows the option button, chests and
        // quest list but keeps the hold counter off.
        HudState::show(objectOf(self->m_uiPlayInfo), on && HudState::isCarryTutorialDone());
        HudState::show(objectOf(self->m_uiPlayChestNotificator), on);
        HudState::show(objectOf(self->m_uiQuestMiniLayoutGroup), on);
    });
}

// The chest strip stays visible and only has its interaction changed, outside the callback, so its
// taps do not wait for the panel's fade.
void UIPlayTop::setActivePanelByFishing(bool active, bool isFade, float fadeTime) {
    if (UIPlayChestNotificator* chests = m_uiPlayChestNotificator.get()) chests->interactable(active, isFade);
    engine::Ref<UIPlayTop> self(this);
    // Uses the separate fishing group, so the option button and the quest list are not switched
    // with it.
    UIPanelFade::setActive(m_fishingPanelCanvasGroup, active, isFade, fadeTime, [self](bool on) {
        if (self) HudState::show(objectOf(self->m_uiPlayInfo), on && HudState::isCarryTutorialDone());
    });
}

// The pause call comes first and is made even when there is no window manager to open the window.
void UIPlayTop::onOpenOptionWindow() {
    ADManager::ShowPause();
    // The options window's own record comes with that window.
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance())
        windows->openOptionWindow(std::make_shared<UIGameWindowCreateData>());
}

}  // namespace tidewake
