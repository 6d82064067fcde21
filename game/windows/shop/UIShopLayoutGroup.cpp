/*
 * Fills the goods list from the Shop table, handing each card its row id and template index
 * through the create data.
 */
#include "game/windows/shop/UIShopLayoutGroup.h"

#include <memory>

#include "game/data/enums/eTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ShopTable.h"
#include "game/windows/shop/UIShopLayoutGroupItem.h"

namespace tidewake {

void UIShopLayoutGroup::initialize(UILayoutGroupCreateDataPtr createData) {
    // The base is set up before any card is added to it.
    UILayoutGroup::initialize(createData);
    addItems();
}

void UIShopLayoutGroup::addItems() {
    const ShopTable* table = GameTableManager::instance().getTable<ShopTable>(eTable::Shop);
    if (!table) return;
    for (const auto& [id, row] : *table) {
        // Null and inactive rows are passed over and leave no gap in the list.
        if (!row || !row->active()) continue;
        auto data = std::make_shared<UIShopLayoutGroupItemCreateData>();
        data->tableId = id;
        data->itemTemplateIndex = row->templateIndex();
        addItem<UIShopLayoutGroupItem>(data);
    }
}

}  // namespace tidewake
