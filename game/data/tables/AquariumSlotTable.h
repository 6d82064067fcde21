#pragma once

#include <cstdint>
#include <string>

#include "framework/table/Table.h"
#include "framework/table/TableRow.h"
#include "game/data/enums/ePriceType.h"

namespace tidewake {

// One aquarium slot (the row id is the slot id) and its price.
class AquariumSlotRow : public Zelkor::TableRow {
public:
    void parse(const Cells& cells, int32_t& i) override;

    int32_t price() const { return m_price; }
    tidewake::ePriceType priceType() const { return m_priceType; }

private:
    int32_t m_price = 0;
    tidewake::ePriceType m_priceType = tidewake::ePriceType::None;
};

class AquariumSlotTable : public Zelkor::Table<AquariumSlotRow> {};

}  // namespace tidewake
