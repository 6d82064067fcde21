#pragma once
// A tab of the shop: its marker tells what can be afforded there.

#include "game/windows/tab/UIWindowTabItem.h"

namespace tidewake {

class UIShopWindowTabItem : public UIWindowTabItem {
public:
    void initialize(engine::Ref<Zelkor::UITab> tab) override;
    void refreshMarker() override;
};

}  // namespace tidewake
