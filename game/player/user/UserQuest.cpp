/*
 * Runs one quest per slot and tracks which of its target fish have been caught. addFishId credits
 * a catch, getRemainCount and isCompleted measure progress against the quest's row, and
 * refreshQuest swaps in a quest drawn for the maps the player owns. initialize must run first,
 * since the other calls look slots up and do not create them. New credits and newly drawn quests
 * are saved and announced to the UI by message.
 */
#include "game/player/user/UserQuest.h"

#include <algorithm>

#include "game/data/tables/QuestTable.h"
#include "game/player/user/User.h"
#include "game/player/user/UserSave.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgUIRefreshBookMarker.h"
#include "game/services/messages/MsgUIRefreshQuestMini.h"

namespace tidewake {
namespace {

constexpr eQuestSlot kSlots[] = {eQuestSlot::Normal, eQuestSlot::Hard};

std::shared_ptr<const QuestRow> questRow(int32_t tableId) {
    return UserSave::findRow<QuestRow, QuestTable>(eTable::Quest, tableId);
}

bool credited(const UserQuest::Quest& quest, int32_t fishId) {
    return std::find(quest.completeFishIds.begin(), quest.completeFishIds.end(), fishId) !=
           quest.completeFishIds.end();
}

}  // namespace

void UserQuest::initialize() {
    m_quests.clear();
    // Quest id 0 has no row, so until another id is set the slot takes no credits and does not
    // count as completed.
    for (eQuestSlot slot : kSlots) m_quests[slot] = Quest{};
}

void UserQuest::setData(const std::shared_ptr<UserQuestData::Data>& data) {
    if (!data) {
        resetData();
        saveData();
        return;
    }
    // A slot that the record leaves out keeps what it had, which is the empty quest after
    // initialize.
    for (const auto& entry : data->quests) {
        const auto it = m_quests.find(entry.questSlot);
        if (it == m_quests.end()) continue;
        if (questRow(entry.tableId)) {
            it->second = Quest{entry.tableId, entry.completeFishIds};
            continue;
        }
        Zelkor::Console::error("UserQuest setData(), quest {0} is not found, quest 1 is used", entry.tableId);
        // The credited fish are dropped with the id, as they were counted for a different quest.
        it->second = Quest{1, {}};
    }
}

void UserQuest::saveData() const {
    UserQuestData::Data record;
    for (const auto& [slot, quest] : m_quests) record.quests.push_back({quest.tableId, slot, quest.completeFishIds});
    UserSave::write<UserQuestData>(eUserDataKey::Quest, record);
}

void UserQuest::resetData() {
    for (auto& [slot, quest] : m_quests) quest = Quest{1, {}};
}

int32_t UserQuest::getQuestId(eQuestSlot slot) const {
    const auto it = m_quests.find(slot);
    return it == m_quests.end() ? 0 : it->second.tableId;
}

void UserQuest::addFishId(int32_t fishId) {
    for (auto& [slot, quest] : m_quests) {
        if (quest.tableId <= 0) continue;
        const auto row = questRow(quest.tableId);
        // The credited test keeps the list free of repeats, which isCompleted needs because it
        // compares only sizes.
        if (!row || !row->containFishId(fishId) || credited(quest, fishId)) continue;
        quest.completeFishIds.push_back(fishId);
        GameMsgManager::post<MsgUIRefreshBookMarker>();
        GameMsgManager::post<MsgUIRefreshQuestMini>();
    }
    // Stands outside the loop, so one write covers a fish credited in both slots.
    saveData();
}

int32_t UserQuest::getRemainCount(eQuestSlot slot) const {
    const auto it = m_quests.find(slot);
    if (it == m_quests.end()) return 0;
    const auto row = questRow(it->second.tableId);
    if (!row) return 0;
    // With targets 4, 7 and 9 and only 7 credited, remain ends at 2.
    int32_t remain = 0;
    for (const int32_t fishId : row->getFishEnumerator())
        if (!credited(it->second, fishId)) ++remain;
    return remain;
}

bool UserQuest::isCompleted(eQuestSlot slot) const {
    const auto it = m_quests.find(slot);
    if (it == m_quests.end()) return false;
    const auto row = questRow(it->second.tableId);
    // Compares counts, not ids: with three targets, two credits give 2 >= 3, false, and the third
    // makes it true.
    return row && static_cast<int32_t>(it->second.completeFishIds.size()) >= row->fishIdsCount();
}

bool UserQuest::containFishId(eQuestSlot slot, int32_t fishId) const {
    const auto it = m_quests.find(slot);
    return it != m_quests.end() && credited(it->second, fishId);
}

int32_t UserQuest::refreshQuest(eQuestSlot slot) {
    const auto it = m_quests.find(slot);
    if (it == m_quests.end()) return 0;
    const auto drawn = UserSave::table<QuestTable>(eTable::Quest)
                           .getRandRowBySlotIdx(slot, User::instance().userMap().getAcquired());
    if (!drawn) {
        Zelkor::Console::error("UserQuest refreshQuest(), no quest of slot {0} on the owned maps, quest {1} stays",
                               static_cast<int32_t>(slot), it->second.tableId);
        return it->second.tableId;
    }
    it->second.tableId = drawn->id();
    // Without this, three credits from a finished quest would make the new one count as completed
    // at once.
    it->second.completeFishIds.clear();
    GameMsgManager::post<MsgUIRefreshQuestMini>();
    saveData();
    return it->second.tableId;
}

void UserQuest::completeQuest(eQuestSlot slot) {
    // Each target goes through addFishId, so a fish that the other slot's quest also lists is
    // credited there too, and every call saves. A quest without a row gets no credits, yet the
    // refresh message is still posted.
    const auto row = questRow(getQuestId(slot));
    if (row)
        for (const int32_t fishId : row->getFishEnumerator()) addFishId(fishId);
    GameMsgManager::post<MsgUIRefreshQuestMini>();
}

}  // namespace tidewake
