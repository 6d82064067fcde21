#pragma once
// A landed fish: its card, name, price and crew bonus; the player keeps it in the hold or puts
// it back on the hook as bait. Closes only through those two buttons; their work runs once the
// window is gone.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/windows/base/UIGameWindow.h"

namespace tidewake {

class UIFishLayoutGroupItem;

class UISuccessWindow : public UIGameWindow {
public:
    using UIGameWindow::initialize;

    // Catches from which every closing asks for a rewarded video.
    static constexpr int32_t kAdsFishingSuccessCount = 20;

    // ---- authored (each required) ----
    engine::Ref<UIFishLayoutGroupItem> m_fishLayoutGroupItem;
    engine::Ref<engine::Text> m_textName;
    engine::Ref<engine::Text> m_textPrice;
    engine::Ref<engine::Text> m_textBonusPrice;
    engine::Ref<engine::RectTransform> m_rectCarryButton;
    engine::Ref<engine::RectTransform> m_rectUseBaitButton;

    // The record must be a UISuccessWindowCreateData: tutorial, the fish shown, quests credited.
    void initialize(Zelkor::UIWindowCreateDataPtr createData) override;
    // The caught-fish achievement.
    void onFadeOpenEnd() override;

    // Buttons: keep the fish, use it as bait, list what it catches as bait.
    void onCarray();
    void onUseBait();
    void onOpenBaitTipWindow();
    // Empty; nothing calls it.
    void openReviewWindow() {}

    int32_t tableId() const { return m_tableId; }

    // From the 20th catch on: a rewarded video whose reward resets the catch count.
    static void showAds();
    // The quest-complete toast, once until a quest is claimed (the flag is set only when the
    // toast did open).
    static void openQuestCompleteToast();

protected:
    void onAwake() override;

private:
    // After the close (the window is gone): the hold, the fish released, the effect and sound.
    static void onCloseCallbackByCarry(int32_t tableId);
    static void onCloseCallbackByUseBait();

    int32_t m_tableId = 0;
};

class UISuccessWindowCreateData : public UIGameWindowCreateData {
public:
    // The landed fish's Fish row id.
    int32_t tableId = 0;
};

}  // namespace tidewake
