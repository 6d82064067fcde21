#pragma once
// Lays its children out in a grid of equal cells (each child is sized to the cell), filling rows
// (or columns) in sibling order from the start corner. The number of columns (or rows) is fixed
// by the constraint, or else as many as fit the padded width (height).

#include <cstdint>

#include "engine/core/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    // 100 x 100 by default.
    Vector2 cellSize() const { return m_cellSize; }
    void setCellSize(Vector2 size) { m_cellSize = size; }
    Vector2 spacing() const { return m_spacing; }
    void setSpacing(Vector2 spacing) { m_spacing = spacing; }
    Corner startCorner() const { return m_startCorner; }
    void setStartCorner(Corner c) { m_startCorner = c; }
    StartAxis startAxis() const { return m_startAxis; }
    void setStartAxis(StartAxis a) { m_startAxis = a; }
    Constraint constraint() const { return m_constraint; }
    void setConstraint(Constraint c) { m_constraint = c; }
    // Columns or rows of a fixed constraint; at least 1 (smaller values are taken as 1).
    int32_t constraintCount() const { return m_constraintCount; }
    void setConstraintCount(int32_t count) { m_constraintCount = count < 1 ? 1 : count; }

    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override { place(0); }
    void setLayoutVertical() override { place(1); }

private:
    // Cells that fit a length along an axis (at least 1).
    int32_t fitting(int axis) const;
    void place(int axis);

    Vector2 m_cellSize{100.0f, 100.0f};
    Vector2 m_spacing;
    Corner m_startCorner = Corner::UpperLeft;
    StartAxis m_startAxis = StartAxis::Horizontal;
    Constraint m_constraint = Constraint::Flexible;
    int32_t m_constraintCount = 2;
};

}  // namespace engine
