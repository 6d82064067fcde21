/*
 * Parses store products and looks them up by a linear scan that compares productId, the Google
 * identifier.
 */
#include "game/data/tables/InAppTable.h"

namespace tidewake {

void InAppRow::parse(const Cells& cells, int32_t& i) {
    TableRow::parse(cells, i);
    m_googleProductId = toString(cells, i);
    m_appleProductId = toString(cells, i);
    m_rewardId = toInt(cells, i);
    // Only a cell of exactly 1 sets the flag; 0, 2 and -1 read as false.
    m_onlyOnce = toInt(cells, i) == 1;
}

std::vector<std::string> InAppTable::getAllProductIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, row] : getEnumerator()) ids.push_back(row->productId());
    return ids;
}

std::shared_ptr<const InAppRow> InAppTable::getRowByProductId(const std::string& productId) const {
    for (const auto& [id, row] : getEnumerator())
        if (row->productId() == productId) return row;
    return nullptr;
}

}  // namespace tidewake
