#pragma once
// The special goods: one card per active Shop row, in table order; the row's template index
// picks the card kind (plain, free gold, store purchase).

#include <cstdint>

#include "game/windows/layout/UILayoutGroup.h"

namespace tidewake {

class UIShopLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    int32_t tableId = 0;
};

class UIShopLayoutGroup : public UILayoutGroup {
public:
    void initialize(UILayoutGroupCreateDataPtr createData) override;
    void addItems();
};

}  // namespace tidewake
