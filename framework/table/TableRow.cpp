/*
 * Turns the text cells of one table line into typed values. Each reader takes the cell at i and
 * moves i on by one, so calls must follow the column order. A missing cell throws, while a numeric
 * cell that does not parse is reported and replaced by 0, so reading goes on. The convertPart()
 * overloads do the parsing and hand back a reason instead of logging.
 */
#include "framework/table/TableRow.h"

#include <stdexcept>

#include "engine/text/Culture.h"
#include "engine/text/NumberParse.h"
#include "framework/console/Console.h"

namespace Zelkor {

namespace {
std::string quoted(std::string_view part) {
    std::string text = "\"";
    text += part;
    text += '"';
    return text;
}

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[k]) != lower(b[k])) return false;
    }
    return true;
}
}  // namespace

// The id is the first cell, since Table::loadText() starts i at 0. A cell that is not a number
// gives id 0, and a second such row makes Table throw DuplicateKey.
void TableRow::parse(const Cells& cells, int32_t& i) { m_id = toInt(cells, i); }

std::string_view TableRow::take(const Cells& cells, int32_t& i) {
    if (i < 0 || static_cast<std::size_t>(i) >= cells.size())
        throw std::out_of_range("Index was out of range: column " + std::to_string(i) + " of a line with " +
                                std::to_string(cells.size()) + " cells");
    // i moves only on success: with 3 cells, i = 2 returns the last cell and leaves 3, and the
    // next call throws with i still 3.
    return cells[static_cast<std::size_t>(i++)];
}

void TableRow::reportBadCell(std::string_view cell, int32_t column, const std::string& reason) {
    Console::error("value : {0}, column {1}, {2}", std::string(cell), column, reason);
}

int32_t TableRow::toInt(const Cells& cells, int32_t& i) {
    // Saved first because take() advances i, and the report must name the column just read.
    const int32_t column = i;
    const std::string_view cell = take(cells, i);
    std::string reason;
    // The typed null pointer only picks the convertPart() overload; it is never read.
    if (std::optional<int32_t> value = convertPart(cell, static_cast<int32_t*>(nullptr), reason))
        return *value;
    reportBadCell(cell, column, reason);
    return 0;
}

float TableRow::toFloat(const Cells& cells, int32_t& i) {
    const int32_t column = i;
    const std::string_view cell = take(cells, i);
    std::string reason;
    if (std::optional<float> value = convertPart(cell, static_cast<float*>(nullptr), reason)) return *value;
    reportBadCell(cell, column, reason);
    return 0.0f;
}

// Goes through toInt(), so 2 and -1 are true, while the word true is reported and gives false.
bool TableRow::toBool(const Cells& cells, int32_t& i) { return toInt(cells, i) != 0; }

std::string TableRow::toString(const Cells& cells, int32_t& i, bool checkNewLine) {
    const std::string_view cell = take(cells, i);
    std::string text(cell);
    if (!checkNewLine || text.empty()) return text;
    std::string out;
    out.reserve(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
        // A backslash followed by n becomes one line feed; a backslash in last place or before
        // another character is copied as it is.
        if (text[k] == '\\' && k + 1 < text.size() && text[k + 1] == 'n') {
            out += '\n';
            ++k;
        } else {
            out += text[k];
        }
    }
    return out;
}

std::optional<int32_t> TableRow::convertPart(std::string_view part, int32_t*, std::string& reason) {
    // The invariant culture keeps the result independent of the device's language settings.
    std::optional<int32_t> value = engine::text::parseInt32(part, engine::Culture::invariant());
    if (!value) reason = quoted(part) + " is not an int32";
    return value;
}

std::optional<int64_t> TableRow::convertPart(std::string_view part, int64_t*, std::string& reason) {
    std::optional<int64_t> value = engine::text::parseInt64(part, engine::Culture::invariant());
    if (!value) reason = quoted(part) + " is not an int64";
    return value;
}

std::optional<float> TableRow::convertPart(std::string_view part, float*, std::string& reason) {
    std::optional<float> value = engine::text::parseFloat(part, engine::Culture::invariant());
    if (!value) reason = quoted(part) + " is not a float";
    return value;
}

std::optional<double> TableRow::convertPart(std::string_view part, double*, std::string& reason) {
    std::optional<double> value = engine::text::parseDouble(part, engine::Culture::invariant());
    if (!value) reason = quoted(part) + " is not a double";
    return value;
}

std::optional<bool> TableRow::convertPart(std::string_view part, bool*, std::string& reason) {
    // Just the two words are accepted, in any letter case and with blanks around them; "1" is
    // refused here, unlike in toBool().
    const std::string_view word = trimmed(part);
    if (equalsIgnoreCase(word, "true")) return true;
    if (equalsIgnoreCase(word, "false")) return false;
    reason = quoted(part) + " is not a bool";
    return std::nullopt;
}

std::optional<std::string> TableRow::convertPart(std::string_view part, std::string*, std::string&) {
    return std::string(part);
}

}  // namespace Zelkor
