#pragma once
// The opening records of the windows that other folders open (the book, the shop, the gear box,
// the failed catch), beside the window manager, so an opener needs no window's own header.

#include <cstdint>

#include "game/windows/base/UIGameWindowCreateData.h"
#include "game/windows/base/eBookTab.h"
#include "game/windows/base/eBoxMenuTab.h"
#include "game/windows/base/eShopTab.h"

namespace tidewake {

class UIBookWindowCreateData : public UIGameWindowCreateData {
public:
    UIBookWindowCreateData() {
        useBlockTouchToClose = true;
        useFade = true;
    }
    int32_t tabId = static_cast<int32_t>(eBookTab::Quest);
};

class UIShopWindowCreateData : public UIGameWindowCreateData {
public:
    int32_t tabId = static_cast<int32_t>(eShopTab::OptionItem);
};

class UIBoxMenuWindowCreateData : public UIGameWindowCreateData {
public:
    UIBoxMenuWindowCreateData() {
        useBlockTouchToClose = true;
        useFade = true;
    }
    int32_t tabId = static_cast<int32_t>(eBoxMenuTab::Upgrade);
};

class UIFailedWindowCreateData : public UIGameWindowCreateData {
public:
    UIFailedWindowCreateData() {
        useBlockTouchToClose = true;
        useFade = true;
    }
};

}  // namespace tidewake
