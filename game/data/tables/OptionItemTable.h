/*
 * Declares the row type that holds one option item and the table of such rows. parse fills the
 * fields in cell order and the const getters hand them out. A row that has not been parsed holds
 * zeros, an empty sprite name and the ability None.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/table/Table.h"
#include "framework/table/TableRow.h"
#include "game/data/enums/eAbilityType.h"

namespace tidewake {

// An option item of the shop: texts, hook effect, price and ability.
class OptionItemRow : public Zelkor::TableRow {
public:
    void parse(const Cells& cells, int32_t& i) override;

    int32_t nameId() const { return m_nameId; }
    int32_t descId() const { return m_descId; }
    int32_t resId() const { return m_resId; }
    const std::string& spriteName() const { return m_spriteName; }
    int32_t price() const { return m_price; }
    int32_t maxCount() const { return m_maxCount; }
    // The return type is qualified because this method's name hides the enumeration's name inside
    // the class.
    tidewake::eAbilityType eAbilityType() const { return m_eAbilityType; }
    float abilityValue() const { return m_abilityValue; }

private:
    int32_t m_nameId = 0;
    int32_t m_descId = 0;
    int32_t m_resId = 0;
    std::string m_spriteName;
    int32_t m_price = 0;
    int32_t m_maxCount = 0;
    tidewake::eAbilityType m_eAbilityType = tidewake::eAbilityType::None;
    float m_abilityValue = 0.0f;
};

class OptionItemTable : public Zelkor::Table<OptionItemRow> {};

}  // namespace tidewake
