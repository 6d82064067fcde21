/*
 * Keeps a single language's text per row, so another language needs the table loaded again.
 */
#include "game/data/tables/StringTable.h"

#include "game/data/settings/GameSettings.h"

namespace tidewake {

void StringRow::parse(const Cells& cells, int32_t& i) {
    TableRow::parse(cells, i);
    // With the id in cell 0, a language value of 2 skips cells 1 and 2 and reads cell 3.
    i += static_cast<int32_t>(GameSettings::instance().app().language);
    m_text = toString(cells, i, true);
}

}  // namespace tidewake
