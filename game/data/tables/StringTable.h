#pragma once

#include <string>

#include "framework/table/Table.h"
#include "framework/table/TableRow.h"

namespace tidewake {

// One localised text: only the column of the language set in GameSettings when the table loads.
class StringRow : public Zelkor::TableRow {
public:
    // Reads the id, skips to cell 1 + app.language and keeps that text ("\n" pairs as line breaks).
    void parse(const Cells& cells, int32_t& i) override;
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

class StringTable : public Zelkor::Table<StringRow> {};

}  // namespace tidewake
