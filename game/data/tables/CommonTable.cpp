#include "game/data/tables/CommonTable.h"

#include <optional>

#include "engine/text/Culture.h"
#include "engine/text/NumberParse.h"
#include "framework/console/Console.h"

namespace tidewake {

void CommonRow::parse(const Cells& cells, int32_t& i) {
    TableRow::parse(cells, i);
    m_stringValue = toString(cells, i);
    const engine::Culture& culture = engine::Culture::current();
    // The integer reading decides: a fraction or a word sets neither number, so every value,
    // also one read as a float, is authored as a whole number.
    const std::optional<int32_t> whole = engine::text::parseInt32(m_stringValue, culture);
    if (!whole) {
        const char* why = engine::text::parseInt64(m_stringValue, culture)
                              ? "Value was either too large or too small for an Int32."
                              : "Input string was not in a correct format.";
        Zelkor::Console::error("string value change error : {0}, {1}", m_stringValue, why);
        return;
    }
    m_intValue = *whole;
    m_floatVlaue = engine::text::parseFloat(m_stringValue, culture).value_or(static_cast<float>(*whole));
}

}  // namespace tidewake
