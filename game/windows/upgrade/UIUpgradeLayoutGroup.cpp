/*
 * Fills the list with its cards once the base list is set up, in the order rod, fishing line,
 * reel.
 */
#include "game/windows/upgrade/UIUpgradeLayoutGroup.h"

#include <memory>

namespace tidewake {

void UIUpgradeLayoutGroup::initialize(UILayoutGroupCreateDataPtr createData) {
    UILayoutGroup::initialize(createData);
    using eUpgradeType = UIUpgradeLayoutGroupItem::eUpgradeType;
    for (eUpgradeType type : {eUpgradeType::Rod, eUpgradeType::FishLine, eUpgradeType::Reel}) {
        // Each card gets its own data object, so no two cards share a type.
        auto data = std::make_shared<UIUpgradeLayoutGroupItemCreateData>();
        data->type = type;
        addItem<UIUpgradeLayoutGroupItem>(data);
    }
}

}  // namespace tidewake
