#pragma once

#include <cstdint>
#include <string>

#include "framework/table/Table.h"
#include "framework/table/TableRow.h"

namespace tidewake {

// A boat: template, texts, top speed, hold and sailing range, price.
class BoatRow : public Zelkor::TableRow {
public:
    void parse(const Cells& cells, int32_t& i) override;

    int32_t resId() const { return m_resId; }
    int32_t nameId() const { return m_nameId; }
    const std::string& spriteName() const { return m_spriteName; }
    // Top speed, units a second.
    float speed() const { return m_speed; }
    // Fish in the hold.
    int32_t carry() const { return m_carry; }
    // How far right the boat may sail (an integer cell).
    float move() const { return m_move; }
    int32_t price() const { return m_price; }

private:
    int32_t m_resId = 0;
    int32_t m_nameId = 0;
    std::string m_spriteName;
    float m_speed = 0.0f;
    int32_t m_carry = 0;
    float m_move = 0.0f;
    int32_t m_price = 0;
};

class BoatTable : public Zelkor::Table<BoatRow> {};

}  // namespace tidewake
