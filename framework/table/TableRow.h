#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Zelkor {

// One row of a design table. Subclasses read their columns in parse, after the base, each
// reader taking the cell at the cursor and moving it on by one. Numbers are read in the
// invariant culture: tables are authored with "." decimals whatever the device's culture.
class TableRow {
public:
    using Cells = std::vector<std::string_view>;

    virtual ~TableRow() = default;

    // The row id (cell 0); 0 until parsed.
    int32_t id() const { return m_id; }

    // Reads the id; row types call this first, then read their own cells. Throws
    // std::out_of_range when the line has fewer cells than the row reads.
    virtual void parse(const Cells& cells, int32_t& i);

protected:
    // A signed 32-bit integer (blanks around allowed); 0 with an error for a bad cell.
    static int32_t toInt(const Cells& cells, int32_t& i);
    // A 32-bit float ("7.5", "-1e3"); 0 with an error for a bad cell.
    static float toFloat(const Cells& cells, int32_t& i);
    // The integer reading is not 0; false with the integer's error for a bad cell.
    static bool toBool(const Cells& cells, int32_t& i);
    // The cell as it stands; with checkNewLine every backslash-n pair becomes a line break.
    static std::string toString(const Cells& cells, int32_t& i, bool checkNewLine = false);
    // The cell split at seperator, each part converted to E (int32_t, int64_t, float, double,
    // bool as "True"/"False", std::string); nullopt with an error when any part fails.
    template <class E>
    static std::optional<std::vector<E>> toList(const Cells& cells, char seperator, int32_t& i);

    int32_t m_id = 0;

private:
    // The cell at i, then i moves on; throws std::out_of_range past the last cell.
    static std::string_view take(const Cells& cells, int32_t& i);
    // Logs "value : {cell}, column {column}, {reason}".
    static void reportBadCell(std::string_view cell, int32_t column, const std::string& reason);

    // Part conversions for toList; each returns nullopt and sets reason on failure.
    static std::optional<int32_t> convertPart(std::string_view part, int32_t*, std::string& reason);
    static std::optional<int64_t> convertPart(std::string_view part, int64_t*, std::string& reason);
    static std::optional<float> convertPart(std::string_view part, float*, std::string& reason);
    static std::optional<double> convertPart(std::string_view part, double*, std::string& reason);
    static std::optional<bool> convertPart(std::string_view part, bool*, std::string& reason);
    static std::optional<std::string> convertPart(std::string_view part, std::string*, std::string& reason);
};

template <class E>
std::optional<std::vector<E>> TableRow::toList(const Cells& cells, char seperator, int32_t& i) {
    const int32_t column = i;
    const std::string_view cell = take(cells, i);
    std::vector<E> list;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = cell.find(seperator, start);
        const std::string_view part =
            cell.substr(start, end == std::string_view::npos ? cell.npos : end - start);
        std::string reason;
        std::optional<E> value = convertPart(part, static_cast<E*>(nullptr), reason);
        if (!value) {
            reportBadCell(cell, column, reason);
            return std::nullopt;
        }
        list.push_back(std::move(*value));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return list;
}

}  // namespace Zelkor
