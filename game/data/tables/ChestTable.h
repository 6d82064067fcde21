#pragma once

#include <cstdint>
#include <string>

#include "framework/table/Table.h"
#include "framework/table/TableRow.h"
#include "game/data/enums/eChestType.h"

namespace tidewake {

// A chest: how it opens, template, HUD icon template, reward and sprites.
class ChestRow : public Zelkor::TableRow {
public:
    void parse(const Cells& cells, int32_t& i) override;

    tidewake::eChestType chestType() const { return m_chestType; }
    int32_t resId() const { return m_resId; }
    // Template of the play HUD chest strip that shows it.
    int32_t notificatorTemplateIndex() const { return m_notificatorTemplateIndex; }
    // RewardRow id.
    int32_t rewardId() const { return m_rewardId; }
    const std::string& openSpriteName() const { return m_openSpriteName; }
    const std::string& closeSpriteName() const { return m_closeSpriteName; }
    int32_t nameId() const { return m_nameId; }

private:
    tidewake::eChestType m_chestType = tidewake::eChestType::None;
    int32_t m_resId = 0;
    int32_t m_notificatorTemplateIndex = 0;
    int32_t m_rewardId = 0;
    std::string m_openSpriteName;
    std::string m_closeSpriteName;
    int32_t m_nameId = 0;
};

class ChestTable : public Zelkor::Table<ChestRow> {};

}  // namespace tidewake
