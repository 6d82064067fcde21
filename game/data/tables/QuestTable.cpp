/*
 * Parses quest rows and draws a random quest for a slot among the given maps.
 */
#include "game/data/tables/QuestTable.h"

#include <algorithm>

#include "framework/math/SystemRandom.h"

namespace tidewake {

void QuestRow::parse(const Cells& cells, int32_t& i) {
    TableRow::parse(cells, i);
    m_nameId = toInt(cells, i);
    m_descId = toInt(cells, i);
    m_eQuestSlot = static_cast<tidewake::eQuestSlot>(toInt(cells, i));
    // Emptied first, so parsing the same row again leaves three targets and not six.
    m_fishIds.clear();
    for (int k = 0; k < 3; ++k) m_fishIds.push_back(toInt(cells, i));
    m_reward = toInt(cells, i);
    m_mapId = toInt(cells, i);
}

bool QuestRow::containFishId(int32_t fishId) const {
    return std::find(m_fishIds.begin(), m_fishIds.end(), fishId) != m_fishIds.end();
}

std::shared_ptr<const QuestRow> QuestTable::getRandRowBySlotIdx(eQuestSlot eSlot,
                                                                const std::vector<int32_t>& mapIds) const {
    std::vector<std::shared_ptr<const QuestRow>> candidates;
    for (const auto& [id, row] : getEnumerator()) {
        if (row->eQuestSlot() != eSlot) continue;
        if (std::find(mapIds.begin(), mapIds.end(), row->mapId()) == mapIds.end()) continue;
        candidates.push_back(row);
    }
    // An empty list has no index to draw, so this must come before the range call.
    if (candidates.empty()) return nullptr;
    // The size serves as the excluded upper bound: three candidates give index 0, 1 or 2.
    const int32_t index = Zelkor::SystemRandom::range(0, static_cast<int32_t>(candidates.size()));
    return candidates[static_cast<std::size_t>(index)];
}

}  // namespace tidewake
