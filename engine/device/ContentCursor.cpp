/*
 * Walks scripted rows with a single position and reads them through a projection: the constructor
 * resolves each requested column to its place in the content, the moves set the position, and
 * getString combines the two.
 */
#include "engine/device/ContentCursor.h"

#include <algorithm>
#include <utility>

namespace engine {

ContentCursor::ContentCursor(HostContent content, std::vector<std::string> projection)
    : m_content(std::move(content)), m_projection(std::move(projection)) {
    for (const std::string& column : m_projection) {
        const auto it = std::find(m_content.columns.begin(), m_content.columns.end(), column);
        if (it == m_content.columns.end()) throw HostError("no such column: " + column);
        // With content columns id, name, date and projection date, id this holds 2, 0, so
        // getString(0) reads row[2].
        m_sources.push_back(static_cast<std::size_t>(it - m_content.columns.begin()));
    }
}

bool ContentCursor::moveTo(std::size_t row) {
    // Tested before the position changes, so a throw leaves the cursor where it was and repeating
    // the move throws again.
    if (m_content.failAtRow && *m_content.failAtRow == row)
        throw HostError("content went away at row " + std::to_string(row));
    m_position = std::min(row, m_content.rows.size());
    return m_position < m_content.rows.size();
}

bool ContentCursor::moveToFirst() { return moveTo(0); }

bool ContentCursor::moveToNext() {
    // kBeforeFirst is SIZE_MAX, so it passes the first test too; the second lets a fresh cursor
    // through to row 0.
    if (m_position >= m_content.rows.size() && m_position != kBeforeFirst) return false;
    return moveTo(m_position == kBeforeFirst ? 0 : m_position + 1);
}

int32_t ContentCursor::getColumnIndex(const std::string& column) const {
    const auto it = std::find(m_projection.begin(), m_projection.end(), column);
    return it == m_projection.end() ? -1 : static_cast<int32_t>(it - m_projection.begin());
}

std::string ContentCursor::getString(int32_t columnIndex) const {
    // Covers both ends, since before the first row the position is SIZE_MAX and past the last it
    // is rows.size().
    if (m_position >= m_content.rows.size()) throw HostError("cursor is not on a row");
    if (columnIndex < 0 || static_cast<std::size_t>(columnIndex) >= m_sources.size())
        throw HostError("no column " + std::to_string(columnIndex));
    const std::vector<std::string>& row = m_content.rows[m_position];
    const std::size_t source = m_sources[static_cast<std::size_t>(columnIndex)];
    if (source >= row.size()) throw HostError("row " + std::to_string(m_position) + " is short");
    return row[source];
}

}  // namespace engine
