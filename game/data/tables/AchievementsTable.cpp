// The data tables and their rows, loaded from the enciphered resources.
#include "game/data/tables/AchievementsTable.h"

namespace tidewake {

void AchievementsRow::parse(const Cells& cells, int32_t& i) {
    TableRow::parse(cells, i);
    m_achievementType = static_cast<tidewake::eAchievementType>(toInt(cells, i));
    m_value = static_cast<int64_t>(toInt(cells, i));
    m_achievementId = toString(cells, i);
}

}  // namespace tidewake
