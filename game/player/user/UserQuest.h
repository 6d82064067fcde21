#pragma once
// The player's two running quests, one per slot (saved under "Quest"). A quest names three target
// fish; each caught target is credited once; all credited completes it.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/data/enums/eQuestSlot.h"
#include "game/data/records/UserQuestData.h"

namespace tidewake {

class UserQuest {
public:
    struct Quest {
        // The quest row; 0 = none.
        int32_t tableId = 0;
        // The credited target fish, in order of crediting.
        std::vector<int32_t> completeFishIds;
    };
    using Quests = std::map<eQuestSlot, Quest>;

    // One empty quest per slot.
    void initialize();
    // Without a record: both slots reset to quest row 1 and saved at once. With one: each saved
    // slot's quest and credited fish; a quest id without its row falls back to row 1 (logged).
    void setData(const std::shared_ptr<UserQuestData::Data>& data);
    void saveData() const;
    // Both slots quest row 1 with nothing credited.
    void resetData();

    const Quests& getEnumerator() const { return m_quests; }
    int32_t getQuestId(eQuestSlot slot) const;
    // Credits a caught fish to every quest that lists it and has not credited it; always saves.
    void addFishId(int32_t fishId);
    // Target cells whose fish is not credited; 0 for a missing slot.
    int32_t getRemainCount(eQuestSlot slot) const;
    bool isCompleted(eQuestSlot slot) const;
    bool containFishId(eQuestSlot slot, int32_t fishId) const;
    // Draws a new quest for the slot from the owned maps and returns its id (0 for a missing
    // slot). Without a candidate the current quest stays (logged) and its id is returned.
    int32_t refreshQuest(eQuestSlot slot);
    // Credits every target of the slot's quest.
    void completeQuest(eQuestSlot slot);

    // The quest-complete toast was shown since the last new quest (not saved).
    bool isShowedToast() const { return m_isShowedToast; }
    void setIsShowedToast(bool value) { m_isShowedToast = value; }

private:
    Quests m_quests;
    bool m_isShowedToast = false;
};

}  // namespace tidewake
