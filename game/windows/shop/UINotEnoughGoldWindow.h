#pragma once
// The not-enough-gold notice: the missing amount, a way to the shop's special tab, and random
// gold after a rewarded advertisement, which starts the shared free-gold cool-down.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "game/windows/base/UIGameWindow.h"

namespace tidewake {

class UINotEnoughGoldWindowCreateData : public UIGameWindowCreateData {
public:
    UINotEnoughGoldWindowCreateData() {
        useBlockTouchToClose = true;
        useFade = true;
    }

    // The missing gold.
    int64_t notEnoughGold = 0;
};

class UINotEnoughGoldWindow : public UIGameWindow {
public:
    using UIGameWindow::initialize;

    engine::Ref<engine::Text> m_textAdsRemainTime;
    engine::Ref<engine::Text> m_textReward;
    engine::Ref<engine::Text> m_textDesc;
    engine::Ref<engine::SceneObject> m_objAdsButton;

    void initialize(Zelkor::UIWindowCreateDataPtr createData) override;
    // To the shop's special tab, then closes.
    void onClickYes();
    // A rewarded video whose reward grants random gold and starts the free-gold cool-down.
    void onAdsGold();
    // What the reward grants (also when the window is gone): gold, cool-down, save, gold toast.
    static void grantAdsGold();

protected:
    void onAwake() override;
    void onEnable() override;

private:
    engine::Routine coRemainTime();
};

}  // namespace tidewake
