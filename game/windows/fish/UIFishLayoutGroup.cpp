/*
 * Builds a list of fish cards from one of two sources, chosen by the create record's type: the
 * player's hold or the fish list of a quest row. Each card gets its own create record, and addItem
 * turns that record into a card. Only a quest list reads its source again on refresh, so it keeps
 * the slot it was made for.
 */
#include "game/windows/fish/UIFishLayoutGroup.h"

#include <vector>

#include "game/data/enums/eTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/QuestTable.h"
#include "game/player/user/User.h"
#include "game/windows/fish/UIFishLayoutGroupItem.h"

namespace tidewake {

namespace {
constexpr const char* kFirstCarryCardTag = "TutorialFishnet2";

// Goes from slot to quest id to Quest row; a missing row gives an empty list, so callers need no
// check of their own.
std::vector<int32_t> questFish(eQuestSlot slot) {
    const int32_t questId = User::instance().userQuest().getQuestId(slot);
    // A slot without a quest (id 0) has no fish.
    if (questId <= 0) return {};
    auto row = GameTableManager::instance().getRow<QuestRow>(eTable::Quest, questId);
    return row ? row->getFishList() : std::vector<int32_t>{};
}

// Used both to build a card and to refresh it, so the two give the same result for the same fish
// and slot.
std::shared_ptr<UIFishLayoutGroupItemCreateData> questCard(int32_t fishId, eQuestSlot slot) {
    auto data = std::make_shared<UIFishLayoutGroupItemCreateData>();
    data->tableId = fishId;
    data->itemType = UIFishLayoutGroupItem::ItemType::Quest;
    data->eQuestSlot = slot;
    data->forceActiveIcon = true;
    return data;
}
}  // namespace

void UIFishLayoutGroup::initialize(UILayoutGroupCreateDataPtr createData) {
    UILayoutGroup::initialize(createData);
    auto data = std::dynamic_pointer_cast<UIFishLayoutGroupCreateData>(createData);
    if (!data) {
        Zelkor::Console::error("Failed initialize(), {0} has no UIFishLayoutGroupCreateData", sceneObject().name());
        return;
    }
    m_eGroupType = data->type;
    if (m_eGroupType == eType::Quest) {
        m_eQuestSlot = data->eQuestSlot;
        for (int32_t fishId : questFish(m_eQuestSlot))
            if (engine::Ref<UIFishLayoutGroupItem> card = addItem<UIFishLayoutGroupItem>(questCard(fishId, m_eQuestSlot)))
                card->setCanClick(true);
        return;
    }
    // A copy: cards may leave the hold while the list is built.
    const UserCarry::Items items = User::instance().userCarry().getEnumerator();
    for (const std::shared_ptr<UserCarry::CarryItem>& item : items) {
        if (!item) continue;
        auto cardData = std::make_shared<UIFishLayoutGroupItemCreateData>();
        cardData->tableId = item->fishTableId;
        cardData->itemType = UIFishLayoutGroupItem::ItemType::Fishnet;
        cardData->carryItem = item;
        // Read before addItem, because afterwards the count may include the new card; cards added
        // later find a count above 0 and get no tag.
        const bool first = itemCount() == 0;
        engine::Ref<UIFishLayoutGroupItem> card = addItem<UIFishLayoutGroupItem>(cardData);
        if (card && first) card->sceneObject().setTag(kFirstCarryCardTag);
    }
}

// The base refresh runs for both kinds; a hold list is done after it.
void UIFishLayoutGroup::refresh() {
    UILayoutGroup::refresh();
    if (m_eGroupType != eType::Quest) return;
    const std::vector<int32_t> fish = questFish(m_eQuestSlot);
    const std::vector<engine::Ref<UILayoutGroupItem>> items = getEnumerator();
    // Cards and fish are paired by position, up to the end of the shorter list; no card is added
    // or removed here.
    for (std::size_t i = 0; i < fish.size() && i < items.size(); ++i)
        if (auto* card = dynamic_cast<UIFishLayoutGroupItem*>(items[i].get()))
            card->refreshByData(questCard(fish[i], m_eQuestSlot));
}

}  // namespace tidewake
