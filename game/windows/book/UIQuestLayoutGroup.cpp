/*
 * Adds the Normal card first and the Hard card second. A card is given only its slot and reads the
 * slot's quest from the user data itself.
 */
#include "game/windows/book/UIQuestLayoutGroup.h"

#include <memory>

#include "game/windows/book/UIQuestLayoutGroupItem.h"

namespace tidewake {

void UIQuestLayoutGroup::initialize(UILayoutGroupCreateDataPtr createData) {
    UILayoutGroup::initialize(createData);
    addItems();
}

void UIQuestLayoutGroup::addItems() {
    for (eQuestSlot slot : {eQuestSlot::Normal, eQuestSlot::Hard}) {
        auto data = std::make_shared<UIQuestLayoutGroupItemCreateData>();
        data->itemTemplateIndex = 0;
        data->eQuestSlot = slot;
        addItem<UIQuestLayoutGroupItem>(data);
    }
}

}  // namespace tidewake
