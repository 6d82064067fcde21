#pragma once

#include <cstdint>
#include <string>

#include "framework/table/Table.h"
#include "framework/table/TableRow.h"
#include "game/data/enums/eAchievementType.h"

namespace tidewake {

// An achievement of the game service.
class AchievementsRow : public Zelkor::TableRow {
public:
    void parse(const Cells& cells, int32_t& i) override;

    tidewake::eAchievementType achievementType() const { return m_achievementType; }
    // The count, or the fish id.
    int64_t value() const { return m_value; }
    // The game service identifier.
    const std::string& achievementId() const { return m_achievementId; }

private:
    tidewake::eAchievementType m_achievementType = tidewake::eAchievementType::None;
    int64_t m_value = 0;
    std::string m_achievementId;
};

class AchievementsTable : public Zelkor::Table<AchievementsRow> {};

}  // namespace tidewake
