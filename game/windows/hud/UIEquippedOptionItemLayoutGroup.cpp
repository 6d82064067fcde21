/*
 * Builds the strip from the user's equip table and finds its icons again by item or by ability.
 * Both searches walk m_items in order, so they see an icon's current values, including an id
 * changed later through its refreshData().
 */
#include "game/windows/hud/UIEquippedOptionItemLayoutGroup.h"

#include <memory>

#include "game/player/user/User.h"
#include "game/windows/hud/UIEquippedOptionItemLayoutGroupItem.h"

namespace tidewake {

void UIEquippedOptionItemLayoutGroup::initialize(UILayoutGroupCreateDataPtr createData) {
    UILayoutGroup::initialize(std::move(createData));
    for (const auto& [type, tableId] : User::instance().userOptionItem().getEquipsEnumerator()) {
        auto data = std::make_shared<UIEquippedOptionItemLayoutGroupItemCreateData>();
        data->type = type;
        data->tableId = tableId;
        addItem<UIEquippedOptionItemLayoutGroupItem>(data);
    }
}

// With tableId 0 this finds the first icon whose slot is empty, since an empty slot stores 0.
engine::Ref<UIEquippedOptionItemLayoutGroupItem> UIEquippedOptionItemLayoutGroup::getItemByTableId(
    int32_t tableId) const {
    for (const engine::Ref<UILayoutGroupItem>& entry : m_items) {
        engine::Ref<UIEquippedOptionItemLayoutGroupItem> item = entry.as<UIEquippedOptionItemLayoutGroupItem>();
        if (item && item->tableId() == tableId) return item;
    }
    return {};
}

// An icon's type is set only when it is created, so this lookup still works after the slot's item
// changes.
engine::Ref<UIEquippedOptionItemLayoutGroupItem> UIEquippedOptionItemLayoutGroup::getItemByType(
    eAbilityType type) const {
    for (const engine::Ref<UILayoutGroupItem>& entry : m_items) {
        engine::Ref<UIEquippedOptionItemLayoutGroupItem> item = entry.as<UIEquippedOptionItemLayoutGroupItem>();
        if (item && item->type() == type) return item;
    }
    return {};
}

}  // namespace tidewake
