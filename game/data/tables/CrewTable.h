#pragma once

#include <cstdint>
#include <string>

#include "framework/table/Table.h"
#include "framework/table/TableRow.h"

namespace tidewake {

// A crew member: texts, template, price and the extra share of every sale.
class CrewRow : public Zelkor::TableRow {
public:
    void parse(const Cells& cells, int32_t& i) override;

    int32_t nameId() const { return m_nameId; }
    int32_t resId() const { return m_resId; }
    const std::string& spriteName() const { return m_spriteName; }
    int32_t price() const { return m_price; }
    float goldBonusRate() const { return m_goldBonusRate; }

private:
    int32_t m_nameId = 0;
    int32_t m_resId = 0;
    std::string m_spriteName;
    int32_t m_price = 0;
    float m_goldBonusRate = 0.0f;
};

class CrewTable : public Zelkor::Table<CrewRow> {};

}  // namespace tidewake
