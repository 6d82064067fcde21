#pragma once
// What a landed fish catches when used as bait: the fish one size class up (Huge catches Huge).

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/windows/base/UIGameWindow.h"

namespace tidewake {

class UIBaitTipLayoutGroup;

class UIBaitTipWindow : public UIGameWindow {
public:
    using UIGameWindow::initialize;

    // ---- authored (each required) ----
    engine::Ref<engine::Text> m_desc;
    engine::Ref<UIBaitTipLayoutGroup> m_uiBaitTipLayoutGroup;

    // The record must be a UIBaitTipWindowCreateData.
    void initialize(Zelkor::UIWindowCreateDataPtr createData) override;

protected:
    void onAwake() override;
};

class UIBaitTipWindowCreateData : public UIGameWindowCreateData {
public:
    UIBaitTipWindowCreateData() {
        useBlockTouchToClose = true;
        useFade = true;
    }
    int32_t fishTableId = 0;
};

}  // namespace tidewake
