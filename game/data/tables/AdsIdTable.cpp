/*
 * Fills advertisement identifier rows and searches them by their fields instead of the row id.
 * Both searches scan the rows in enumeration order and stop at the first match.
 */
#include "game/data/tables/AdsIdTable.h"

namespace tidewake {

void AdsIdRow::parse(const Cells& cells, int32_t& i) {
    TableRow::parse(cells, i);
    m_com = static_cast<tidewake::eAdsCom>(toInt(cells, i));
    m_device = static_cast<tidewake::eDevice>(toInt(cells, i));
    m_unit = static_cast<tidewake::eAdsUnit>(toInt(cells, i));
    m_unitIndex = toInt(cells, i);
    m_appId = toString(cells, i);
    m_unitId = toString(cells, i);
}

// The result shares ownership of the row, so it stays valid while the caller holds it.
std::shared_ptr<const AdsIdRow> AdsIdTable::findRow(eAdsCom com, eDevice device, eAdsUnit unit,
                                                    int32_t unitIndex) const {
    for (const auto& [id, row] : getEnumerator())
        if (row->com() == com && row->device() == device && row->unit() == unit &&
            row->unitIndex() == unitIndex)
            return row;
    return nullptr;
}

// Unit and index are not compared, so rows of one network and device should carry the same
// application id.
std::optional<std::string> AdsIdTable::getAppId(eAdsCom com, eDevice device) const {
    for (const auto& [id, row] : getEnumerator())
        if (row->com() == com && row->device() == device) return row->appId();
    return std::nullopt;
}

}  // namespace tidewake
