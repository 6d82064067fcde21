/*
 * Fills one tutorial step in column order: two names, four timings, the text id, the next id and a
 * time-stop flag that is true above 0.
 */
#include "game/data/tables/TutorialTable.h"

namespace tidewake {

void TutorialRow::parse(const Cells& cells, int32_t& i) {
    TableRow::parse(cells, i);
    m_templateName = toString(cells, i);
    m_tagName = toString(cells, i);
    m_openDelayTime = toFloat(cells, i);
    m_fadeOpenTime = toFloat(cells, i);
    m_fadeCloseTime = toFloat(cells, i);
    m_closeDelayTime = toFloat(cells, i);
    m_descId = toInt(cells, i);
    m_nextId = toInt(cells, i);
    m_isTimeStop = toInt(cells, i) > 0;
}

}  // namespace tidewake
