#pragma once
// The gear box's tab: marked while any part can be upgraded.

#include "game/windows/tab/UIWindowTabItem.h"

namespace tidewake {

class UIBoxMenuTabItem : public UIWindowTabItem {
public:
    void select() override;
    void refreshMarker() override;
};

}  // namespace tidewake
