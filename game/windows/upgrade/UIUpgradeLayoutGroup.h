#pragma once
// The upgrade list: one card each for the rod, the fishing line and the reel.

#include "game/windows/layout/UILayoutGroup.h"
#include "game/windows/upgrade/UIUpgradeLayoutGroupItem.h"

namespace tidewake {

class UIUpgradeLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    UIUpgradeLayoutGroupItem::eUpgradeType type = UIUpgradeLayoutGroupItem::eUpgradeType::Rod;
};

class UIUpgradeLayoutGroup : public UILayoutGroup {
public:
    void initialize(UILayoutGroupCreateDataPtr createData) override;
};

}  // namespace tidewake
