#pragma once

#include <cstdint>
#include <vector>

#include "framework/table/Table.h"
#include "framework/table/TableRow.h"

namespace tidewake {

// An aquarium: background template, the slots a new player owns, the safe's cap and feed time.
class AquariumRow : public Zelkor::TableRow {
public:
    void parse(const Cells& cells, int32_t& i) override;

    int32_t bgMapResId() const { return m_bgMapResId; }
    // Slots a new player owns ("1,2"); empty when the cell does not read.
    const std::vector<int32_t>& defaultSlotIds() const { return m_defaultSlotIds; }
    // Cap of the aquarium's safe; 0 when the cell is not a 64-bit integer.
    int64_t maxSafeGold() const { return m_maxSafeGold; }
    // Seconds between feedings.
    float feedTime() const { return m_feedTime; }
    // Whether a new player owns that slot.
    bool containDefaultSlotId(int32_t slotId) const;

private:
    int32_t m_bgMapResId = 0;
    std::vector<int32_t> m_defaultSlotIds;
    int64_t m_maxSafeGold = 0;
    float m_feedTime = 0.0f;
};

class AquariumTable : public Zelkor::Table<AquariumRow> {};

}  // namespace tidewake
