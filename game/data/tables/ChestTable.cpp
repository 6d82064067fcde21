/*
 * Fills a chest row; the open sprite's column comes before the closed one's, and swapping the two
 * reads would exchange them.
 */
#include "game/data/tables/ChestTable.h"

namespace tidewake {

void ChestRow::parse(const Cells& cells, int32_t& i) {
    TableRow::parse(cells, i);
    m_chestType = static_cast<tidewake::eChestType>(toInt(cells, i));
    m_resId = toInt(cells, i);
    m_notificatorTemplateIndex = toInt(cells, i);
    m_rewardId = toInt(cells, i);
    m_openSpriteName = toString(cells, i);
    m_closeSpriteName = toString(cells, i);
    m_nameId = toInt(cells, i);
}

}  // namespace tidewake
