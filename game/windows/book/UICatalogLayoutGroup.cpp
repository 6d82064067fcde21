/*
 * Fills the fish catalogue in one pass when the book opens: the caught count goes into the header
 * text, then the fish table supplies one item per active fish, size group by size group.
 */
#include "game/windows/book/UICatalogLayoutGroup.h"

#include <memory>

#include "engine/text/Formatter.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/player/user/User.h"
#include "game/windows/UIView.h"
#include "game/windows/fish/UIFishLayoutGroupItem.h"

namespace tidewake {

void UICatalogLayoutGroup::initialize(UILayoutGroupCreateDataPtr createData) {
    UILayoutGroup::initialize(createData);
    const UserCatalog& catalog = User::instance().userCatalog();
    // With 12 fish caught out of 80 this reads "12/80".
    UIView::setText(m_textCatalogCount, engine::format("{0}/{1}", catalog.count(), catalog.maxCount()));
    addItems();
}

void UICatalogLayoutGroup::addItems() {
    const FishTable* fish = GameTableManager::instance().getTable<FishTable>(eTable::Fish);
    if (!fish) return;
    // Items are added in the order of the table's size lists, so that order is the one the player
    // sees.
    for (const auto& [size, rows] : fish->getSortFishSizeListsEnumerator()) {
        for (const auto& row : rows) {
            // Empty entries and inactive fish get no item.
            if (!row || !row->active()) continue;
            // Not forced: a fish not in the book shows darkened.
            auto data = std::make_shared<UIFishLayoutGroupItemCreateData>();
            data->tableId = row->id();
            data->itemType = UIFishLayoutGroupItem::ItemType::None;
            addItem<UIFishLayoutGroupItem>(data);
        }
    }
}

}  // namespace tidewake
