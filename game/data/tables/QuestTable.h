#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/table/Table.h"
#include "framework/table/TableRow.h"
#include "game/data/enums/eQuestSlot.h"

namespace tidewake {

// A quest: texts, slot, three target fish, the gold it pays and its map.
class QuestRow : public Zelkor::TableRow {
public:
    void parse(const Cells& cells, int32_t& i) override;

    int32_t nameId() const { return m_nameId; }
    int32_t descId() const { return m_descId; }
    tidewake::eQuestSlot eQuestSlot() const { return m_eQuestSlot; }
    // Gold paid on completion.
    int32_t reward() const { return m_reward; }
    int32_t mapId() const { return m_mapId; }

    // Number of target fish: always 3.
    int32_t fishIdsCount() const { return static_cast<int32_t>(m_fishIds.size()); }
    // Whether fishId is one of the targets.
    bool containFishId(int32_t fishId) const;
    // The target fish in cell order.
    const std::vector<int32_t>& getFishEnumerator() const { return m_fishIds; }
    // A new list with the target fish.
    std::vector<int32_t> getFishList() const { return m_fishIds; }

private:
    int32_t m_nameId = 0;
    int32_t m_descId = 0;
    tidewake::eQuestSlot m_eQuestSlot = tidewake::eQuestSlot::Normal;
    std::vector<int32_t> m_fishIds;
    int32_t m_reward = 0;
    int32_t m_mapId = 0;
};

class QuestTable : public Zelkor::Table<QuestRow> {
public:
    // A quest of that slot on one of mapIds, drawn with equal chance by the game's generator;
    // nullptr when there is none.
    std::shared_ptr<const QuestRow> getRandRowBySlotIdx(eQuestSlot eSlot,
                                                        const std::vector<int32_t>& mapIds) const;
};

}  // namespace tidewake
