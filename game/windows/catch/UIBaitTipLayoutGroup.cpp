// The catch's end: success, failure and bait tip windows.
#include "game/windows/catch/UIBaitTipLayoutGroup.h"

#include <memory>

#include "game/data/enums/eTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/windows/fish/UIFishLayoutGroupItem.h"

namespace tidewake {

// The base group is initialized before any card is added, and the size class comes from the
// record. A record of another type is logged and leaves the group without new cards.
void UIBaitTipLayoutGroup::initialize(UILayoutGroupCreateDataPtr createData) {
    UILayoutGroup::initialize(createData);
    auto data = std::dynamic_pointer_cast<UIBaitTipLayoutGroupCreateData>(createData);
    if (!data) {
        Zelkor::Console::error("Failed initialize(), {0} has no UIBaitTipLayoutGroupCreateData", sceneObject().name());
        return;
    }
    addItems(data->sizeType);
}

void UIBaitTipLayoutGroup::addItems(eSizeType sizeType) {
    const auto* fish = GameTableManager::instance().getTable<FishTable>(eTable::Fish);
    const FishTable::RowList* rows = fish ? fish->getRowsBySizeType(sizeType) : nullptr;
    // A missing fish table, or a size class without a row list, simply adds nothing.
    if (!rows) return;
    for (const std::shared_ptr<const FishRow>& row : *rows) {
        // Inactive fish are left out, so a class of 6 rows with 2 inactive gives 4 cards.
        if (!row || !row->active()) continue;
        auto data = std::make_shared<UIFishLayoutGroupItemCreateData>();
        data->itemTemplateIndex = 0;
        data->tableId = row->id();
        data->itemType = UIFishLayoutGroupItem::ItemType::None;
        data->forceActiveIcon = true;
        // The cards are for reading only, so tapping is turned off once addItem has returned the
        // card.
        if (engine::Ref<UIFishLayoutGroupItem> card = addItem<UIFishLayoutGroupItem>(data)) card->setCanClick(false);
    }
}

}  // namespace tidewake
