/*
 * Fills fish rows and, once they are loaded, indexes them by size class and counts the active
 * ones. The index shares the table's rows instead of copying them.
 */
#include "game/data/tables/FishTable.h"

namespace tidewake {

void FishRow::parse(const Cells& cells, int32_t& i) {
    TableRow::parse(cells, i);
    m_active = toBool(cells, i);
    m_resId = toInt(cells, i);
    m_spriteName = toString(cells, i);
    m_fishType = static_cast<tidewake::eFishType>(toInt(cells, i));
    m_nameId = toInt(cells, i);
    m_descId = toInt(cells, i);
    m_eSizeType = static_cast<tidewake::eSizeType>(toInt(cells, i));
    m_power = toFloat(cells, i);
    m_price = toInt(cells, i);
    m_collect = toInt(cells, i);
    m_collectTime = toFloat(cells, i);
}

const FishTable::RowList* FishTable::getRowsBySizeType(eSizeType type) const {
    const auto it = m_sortFishSizeLists.find(type);
    return it == m_sortFishSizeLists.end() ? nullptr : &it->second;
}

void FishTable::loadDone() {
    // emplace() leaves an existing list alone, so without this a second load would append to the
    // old rows.
    m_sortFishSizeLists.clear();
    // Creating the four lists up front means a class without fish gives an empty list, not
    // nullptr.
    for (eSizeType type : {eSizeType::Small, eSizeType::Large, eSizeType::Big, eSizeType::Huge})
        m_sortFishSizeLists.emplace(type, RowList{});
    m_activeRowCount = 0;
    for (const auto& [id, row] : getEnumerator()) {
        // A size class outside Small..Huge has no list; the row stays in the table only.
        const auto it = m_sortFishSizeLists.find(row->eSizeType());
        // Inactive rows are listed too; a caller that wants active fish only must check active().
        if (it != m_sortFishSizeLists.end()) it->second.push_back(row);
        // Counted whether or not the row found a list.
        if (row->active()) ++m_activeRowCount;
    }
}

}  // namespace tidewake
