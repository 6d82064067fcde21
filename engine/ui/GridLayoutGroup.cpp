/*
 * Computes how much room a grid needs, then positions its children one axis at a time. The two
 * calculate methods turn child count and constraint into columns and rows and report the lengths;
 * place works the counts out again and writes position and size for its axis. With a flexible
 * constraint the row count depends on the rectangle's current width, so the width has to be
 * settled before the vertical input is calculated.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// a / b rounded up for a >= 0; written without a + b, which overflows for a large count b.
int32_t ceilDiv(int32_t a, int32_t b) { return b > 0 ? a / b + (a % b != 0 ? 1 : 0) : 0; }
float along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

// One spacing is added to the room because n cells have only n - 1 gaps: 320 wide without padding,
// cells of 100 and spacing 10 give 330 / 110 = 3. The extra 0.001 keeps such an exact fit from
// rounding down to 2.
int32_t GridLayoutGroup::fitting(int axis) const {
    const RectTransform* own = ownRect();
    const float size = own ? along(own->rect().size(), axis) : 0.0f;
    const float pad = axis == 0 ? padding().horizontal() : padding().vertical();
    const float step = along(m_cellSize, axis) + along(m_spacing, axis);
    // Written as a negated test so that a not-a-number step also ends here, along with zero and
    // negative ones, before the division.
    if (!(step > 0.0f)) return 1;
    const float n = std::floor((size - pad + along(m_spacing, axis) + 0.001f) / step);
    // Bounded before converting: a huge rectangle must not overflow the count.
    return n >= 1.0f ? static_cast<int32_t>(std::fmin(n, 1e6f)) : 1;
}

void GridLayoutGroup::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    const auto n = static_cast<int32_t>(liveChildCount());
    int32_t minColumns = 1, preferredColumns = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_constraintCount;
    } else if (m_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = ceilDiv(n, m_constraintCount);
    } else {
        // Aims at a roughly square grid: 10 children prefer 4 columns, while the minimum stays at
        // one column.
        preferredColumns = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<double>(n))));
    }
    // The last column has no gap after it: 3 columns of 100 with spacing 10 need 330 - 10 = 320
    // plus padding.
    auto width = [&](int32_t columns) {
        return padding().horizontal() + (m_cellSize.x + m_spacing.x) * static_cast<float>(columns) -
               m_spacing.x;
    };
    setLayoutInputForAxis(width(minColumns), width(preferredColumns), -1.0f, 0);
}

void GridLayoutGroup::calculateLayoutInputVertical() {
    const auto n = static_cast<int32_t>(liveChildCount());
    int32_t rows = 1;
    if (m_constraint == Constraint::FixedColumnCount)
        rows = ceilDiv(n, m_constraintCount);
    else if (m_constraint == Constraint::FixedRowCount)
        rows = m_constraintCount;
    else
        rows = ceilDiv(n, fitting(0));
    const float height =
        padding().vertical() + (m_cellSize.y + m_spacing.y) * static_cast<float>(rows) - m_spacing.y;
    // Minimum and preferred height are equal, since the row count is already decided: 5 children
    // at 2 columns need 3 rows either way.
    setLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::place(int axis) {
    LentVector<RectTransform*> children = liveChildren();
    const auto n = static_cast<int32_t>(children.size());
    // Besides saving work, this keeps the upper bounds of the clamps below at 1 or more, as
    // std::clamp requires.
    if (n == 0) return;
    int32_t columns = 1, rows = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        columns = m_constraintCount;
        rows = ceilDiv(n, columns);
    } else if (m_constraint == Constraint::FixedRowCount) {
        rows = m_constraintCount;
        columns = ceilDiv(n, rows);
    } else {
        columns = fitting(0);
        rows = fitting(1);
    }
    const bool byRows = m_startAxis == StartAxis::Horizontal;
    const int32_t perLine = byRows ? columns : rows;
    // Counts only columns that hold children, so alignment works on the occupied block: 3 children
    // in rows of 5 use 3 columns.
    const int32_t usedColumns =
        byRows ? std::clamp(columns, 1, n) : std::clamp(columns, 1, ceilDiv(n, perLine));
    const int32_t usedRows = byRows ? std::clamp(rows, 1, ceilDiv(n, perLine)) : std::clamp(rows, 1, n);
    const Vector2 required{
        static_cast<float>(usedColumns) * m_cellSize.x + static_cast<float>(usedColumns - 1) * m_spacing.x,
        static_cast<float>(usedRows) * m_cellSize.y + static_cast<float>(usedRows - 1) * m_spacing.y};
    const float start = startOffset(axis, along(required, axis));
    const int corner = static_cast<int>(m_startCorner);
    for (int32_t i = 0; i < n; ++i) {
        // The remainder is the place within a line and the quotient is the line: with 3 per line,
        // child 4 lands at x = 1, y = 1.
        int32_t x = byRows ? i % perLine : i / perLine;
        int32_t y = byRows ? i / perLine : i % perLine;
        // Relies on the order of the Corner values: odd ones are on the right, the last two at the
        // bottom. Mirroring stays within the used cells, so with 3 used columns column 0 becomes
        // 2.
        if (corner % 2 == 1) x = usedColumns - 1 - x;
        if (corner / 2 == 1) y = usedRows - 1 - y;
        const int32_t cell = axis == 0 ? x : y;
        setChildAlongAxis(
            *children[static_cast<std::size_t>(i)], axis,
            start + (along(m_cellSize, axis) + along(m_spacing, axis)) * static_cast<float>(cell),
            along(m_cellSize, axis));
    }
}

}  // namespace engine
