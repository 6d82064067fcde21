#pragma once
// The play HUD's top panel: options button, hold counter, chest strip, equipped items, quest.

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/UIPanel.h"
#include "game/windows/hud/UIEquippedOptionItemLayoutGroup.h"
#include "game/windows/hud/UIPlayChestNotificator.h"
#include "game/windows/hud/UIPlayInfo.h"
#include "game/windows/hud/UIQuestMiniLayoutGroup.h"

namespace tidewake {

class UIPlayTop : public Zelkor::UIPanel {
public:
    using Zelkor::UIPanel::Dispose;

    // Authored.
    engine::Ref<UIPlayInfo> m_uiPlayInfo;
    engine::Ref<UIPlayChestNotificator> m_uiPlayChestNotificator;
    engine::Ref<UIEquippedOptionItemLayoutGroup> m_uiEquippedOptionItemLayoutGroup;
    engine::Ref<UIQuestMiniLayoutGroup> m_uiQuestMiniLayoutGroup;
    engine::Ref<engine::Button> m_btnOption;
    engine::Ref<engine::CanvasGroup> m_fishingPanelCanvasGroup;

    engine::Ref<UIPlayInfo> uiPlayInfo() const { return m_uiPlayInfo; }
    engine::Ref<UIPlayChestNotificator> uiPlayChestNotificator() const { return m_uiPlayChestNotificator; }
    engine::Ref<UIEquippedOptionItemLayoutGroup> uiEquippedOptionItemLayoutGroup() const {
        return m_uiEquippedOptionItemLayoutGroup;
    }
    engine::Ref<UIQuestMiniLayoutGroup> uIQuestMiniLayoutGroup() const { return m_uiQuestMiniLayoutGroup; }

    // Info panel and the three lists built; hidden before tutorial 300.
    void initialize() override;
    // Option button, info panel, chest strip and quest list; the panel's group fades (seconds).
    void setActivePanel(bool active, bool isFade, float fadeTime);
    // Info panel (m_fishingPanelCanvasGroup fades); the chest strip's taps follow at once.
    void setActivePanelByFishing(bool active, bool isFade, float fadeTime);
    // Option button: the ad bridge's pause call, then the options window.
    void onOpenOptionWindow();

protected:
    void onAwake() override;
};

}  // namespace tidewake
