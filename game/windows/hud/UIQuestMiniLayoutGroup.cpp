/*
 * Fills the list during set-up by handing one record per wanted quest slot to the layout base,
 * which is initialized first.
 */
#include "game/windows/hud/UIQuestMiniLayoutGroup.h"

#include <memory>

#include "game/windows/hud/UIQuestMiniLayoutGroupItem.h"

namespace tidewake {

void UIQuestMiniLayoutGroup::initialize(UILayoutGroupCreateDataPtr createData) {
    UILayoutGroup::initialize(std::move(createData));
    addItems();
}

void UIQuestMiniLayoutGroup::addItems() {
    for (eQuestSlot slot : {eQuestSlot::Normal, eQuestSlot::Hard}) {
        // Leaves Normal as the one slot that gets an entry.
        if (slot == eQuestSlot::Hard) continue;
        auto data = std::make_shared<UIQuestMiniLayoutGroupItemCreateData>();
        data->_eQuestSlot = slot;
        addItem<UIQuestMiniLayoutGroupItem>(data);
    }
}

}  // namespace tidewake
