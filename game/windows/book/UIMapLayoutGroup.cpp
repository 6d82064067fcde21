/*
 * Walks the map table in its own order and hands each card its row. The row pointer is shared, so
 * a card keeps its row for later refreshes and taps; without the table no cards are added.
 */
#include "game/windows/book/UIMapLayoutGroup.h"

#include "game/data/enums/eTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/windows/book/UIMapLayoutGroupItem.h"

namespace tidewake {

void UIMapLayoutGroup::initialize(UILayoutGroupCreateDataPtr createData) {
    UILayoutGroup::initialize(createData);
    addItems();
}

void UIMapLayoutGroup::addItems() {
    const MapTable* maps = GameTableManager::instance().getTable<MapTable>(eTable::Map);
    if (!maps) return;
    for (const auto& [id, row] : *maps) {
        auto data = std::make_shared<UIMapLayoutGroupItemCreateData>();
        data->itemTemplateIndex = 0;
        data->mapRow = row;
        addItem<UIMapLayoutGroupItem>(data);
    }
}

}  // namespace tidewake
