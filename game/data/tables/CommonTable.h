#pragma once

#include <cstdint>
#include <string>

#include "framework/table/Table.h"
#include "framework/table/TableRow.h"

namespace tidewake {

// One tuning constant, its one cell kept as text, integer and float.
class CommonRow : public Zelkor::TableRow {
public:
    // Reads the text, then the integer and the float in the current culture; a text that is not
    // a whole number logs "string value change error : {0}, {1}" and leaves both numbers 0.
    void parse(const Cells& cells, int32_t& i) override;

    const std::string& stringValue() const { return m_stringValue; }
    int32_t intValue() const { return m_intValue; }
    float floatVlaue() const { return m_floatVlaue; }

private:
    std::string m_stringValue;
    int32_t m_intValue = 0;
    float m_floatVlaue = 0.0f;
};

class CommonTable : public Zelkor::Table<CommonRow> {};

}  // namespace tidewake
