#pragma once
// A toast listing what a reward package grants (gold and no-ads lines, in package order).

#include <cstdint>

#include "game/windows/base/UIToastWindow.h"

namespace tidewake {

class UIPackageToastWindowCreateData : public UIToastWindowCreateData {
public:
    int32_t rewardPackageId = 0;
};

class UIPackageToastWindow : public UIToastWindow {
public:
    using UIToastWindow::initialize;

    void initialize(Zelkor::UIWindowCreateDataPtr createData) override;
};

}  // namespace tidewake
