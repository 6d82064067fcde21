/*
 * Sorts the player's option items into three sub-lists by the ability in each item's table row.
 * initialize runs the base set-up and then adds the cards; the other methods reach the sub-lists
 * through subList, so the mapping from ability to list is kept in one place. The ability lists
 * written out in refresh and Dispose must name the same abilities as that switch, or a sub-list is
 * passed over.
 */
#include "game/windows/list/UIOptionItemLayoutGroup.h"

#include "framework/console/Console.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/OptionItemTable.h"
#include "game/player/user/User.h"
#include "game/windows/list/UIOptionItemLayoutGroupItem.h"

namespace tidewake {

void UIOptionItemLayoutGroup::onAwake() {
    UILayoutGroup::onAwake();
    // Reported at wake-up because the methods below quietly skip an empty sub-list.
    Zelkor::Console::assert_(m_uiBaitGuardLayoutGroup.isValid(), "m_uiBaitGuardLayoutGroup is null");
    Zelkor::Console::assert_(m_uiHideBaitLayoutGroup.isValid(), "m_uiHideBaitLayoutGroup is null");
    Zelkor::Console::assert_(m_uiHookLayoutGroup.isValid(), "m_uiHookLayoutGroup is null");
}

engine::Ref<UILayoutGroup> UIOptionItemLayoutGroup::subList(eAbilityType type) const {
    switch (type) {
        case eAbilityType::BaitGuard: return m_uiBaitGuardLayoutGroup;
        case eAbilityType::HideBait: return m_uiHideBaitLayoutGroup;
        // The hook sub-list is the one for BaitGrade.
        case eAbilityType::BaitGrade: return m_uiHookLayoutGroup;
        default: return {};
    }
}

void UIOptionItemLayoutGroup::initialize(UILayoutGroupCreateDataPtr createData) {
    UILayoutGroup::initialize(createData);
    GameTableManager& tables = GameTableManager::instance();
    for (const auto& [tableId, item] : User::instance().userOptionItem().getItemsEnumerator()) {
        (void)item;
        auto row = tables.getRow<OptionItemRow>(eTable::OptionItem, tableId);
        // An owned item gets no card when its row is missing or its ability has no sub-list.
        if (!row) continue;
        UILayoutGroup* list = subList(row->eAbilityType()).get();
        if (!list) continue;
        auto data = std::make_shared<UIOptionItemLayoutGroupItemCreateData>();
        data->tableId = tableId;
        list->addItem<UIOptionItemLayoutGroupItem>(data);
    }
}

void UIOptionItemLayoutGroup::refresh() {
    for (eAbilityType type : {eAbilityType::BaitGuard, eAbilityType::HideBait, eAbilityType::BaitGrade}) refresh(type);
}

void UIOptionItemLayoutGroup::refresh(eAbilityType type) {
    if (UILayoutGroup* list = subList(type).get()) list->refresh();
}

void UIOptionItemLayoutGroup::Dispose(bool disposing) {
    if (disposing) {
        // The sub-lists go before the base; with disposing false they are left alone and only the
        // base runs.
        for (eAbilityType type : {eAbilityType::BaitGuard, eAbilityType::HideBait, eAbilityType::BaitGrade})
            if (UILayoutGroup* list = subList(type).get()) list->Dispose(true);
    }
    UILayoutGroup::Dispose(disposing);
}

engine::Ref<UIOptionItemLayoutGroupItem> UIOptionItemLayoutGroup::getItemByTableId(eAbilityType type,
                                                                                  int32_t tableId) const {
    UILayoutGroup* list = subList(type).get();
    if (!list) return {};
    for (const engine::Ref<UILayoutGroupItem>& item : list->getEnumerator()) {
        // The sub-list yields base items, so the cast passes over any other kind of card. The
        // first card with the id wins.
        auto* card = dynamic_cast<UIOptionItemLayoutGroupItem*>(item.get());
        if (card && card->tableId() == tableId) return engine::Ref<UIOptionItemLayoutGroupItem>(card);
    }
    return {};
}

}  // namespace tidewake
