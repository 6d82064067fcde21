#pragma once
// The map list: one card per Map row, inactive rows included.

#include <memory>

#include "game/data/tables/MapTable.h"
#include "game/windows/layout/UILayoutGroup.h"

namespace tidewake {

class UIMapLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    std::shared_ptr<const MapRow> mapRow;
};

class UIMapLayoutGroup : public UILayoutGroup {
public:
    void initialize(UILayoutGroupCreateDataPtr createData) override;
    void addItems();
};

}  // namespace tidewake
