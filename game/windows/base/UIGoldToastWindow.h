#pragma once
// A toast with a gold amount.

#include <cstdint>

#include "game/windows/base/UIToastWindow.h"

namespace tidewake {

class UIGoldToastWindowCreateData : public UIToastWindowCreateData {
public:
    int64_t gold = 0;
};

class UIGoldToastWindow : public UIToastWindow {
public:
    using UIToastWindow::initialize;

    // Authored (required).
    engine::Ref<engine::Text> m_textGold;

    // The toast, then the amount with group separators.
    void initialize(Zelkor::UIWindowCreateDataPtr createData) override;

protected:
    void onAwake() override;
};

}  // namespace tidewake
