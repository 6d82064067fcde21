#pragma once
// Stand-in for a cursor over the rows of a host content query (AndroidBridge::managedQuery).
// It starts before the first row; moveToFirst and moveToNext step through the rows, and
// getColumnIndex and getString read the current row in the columns the query asked for (its
// projection). A failure of the host throws HostError.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A failure inside the host (a missing class, field or column, a read off the rows, storage
// gone during a walk).
class HostError : public std::runtime_error {
public:
    explicit HostError(const std::string& what) : std::runtime_error(what) {}
};

// What a content location holds, as tests script it: named columns and rows of texts.
struct HostContent {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;  // each row as long as columns
    // Moving onto this row throws, as a host whose storage goes away in the middle of a walk.
    std::optional<std::size_t> failAtRow;
};

class ContentCursor {
public:
    // Rows of content in the projection's columns; throws HostError when content lacks one.
    ContentCursor(HostContent content, std::vector<std::string> projection);

    // Onto the first row; false when there are none.
    bool moveToFirst();
    // Onto the next row; false once past the last one.
    bool moveToNext();
    // The position of a projection column, -1 when the query did not ask for it.
    int32_t getColumnIndex(const std::string& column) const;
    // The current row's text in a projection column; throws off the rows or for a bad index.
    std::string getString(int32_t columnIndex) const;
    // Number of rows.
    int32_t getCount() const { return static_cast<int32_t>(m_content.rows.size()); }

private:
    bool moveTo(std::size_t row);

    HostContent m_content;
    std::vector<std::string> m_projection;
    std::vector<std::size_t> m_sources;  // the content column of each projection column
    std::size_t m_position = kBeforeFirst;
    static constexpr std::size_t kBeforeFirst = SIZE_MAX;
};

}  // namespace engine
