#pragma once
// The quest board: one card per quest slot (Normal, Hard).

#include "game/data/enums/eQuestSlot.h"
#include "game/windows/layout/UILayoutGroup.h"

namespace tidewake {

class UIQuestLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    tidewake::eQuestSlot eQuestSlot = tidewake::eQuestSlot::Normal;
};

class UIQuestLayoutGroup : public UILayoutGroup {
public:
    void initialize(UILayoutGroupCreateDataPtr createData) override;
    void addItems();
};

}  // namespace tidewake
