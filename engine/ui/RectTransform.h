#pragma once
// The transform of a UI element: a rectangle placed against its parent's rectangle by anchors
// (fractions of the parent's rectangle), a pivot (fraction of its own), an anchored position and
// a size delta (size beyond the anchored span). Lengths are canvas units (pixels at scale 1).
//
// The local position kept by Transform is the truth; the anchored position is read from it
// against the parent's rectangle. When a rectangle changes size or pivot, the children keep
// their anchored positions (their local positions follow). A root canvas drives its own
// rectangle: the screen size divided by the canvas scale factor (see Canvas).

#include <array>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;

    // Lower-left anchor as fractions of the parent's rectangle; (0.5, 0.5) by default.
    Vector2 anchorMin() const { return m_anchorMin; }
    void setAnchorMin(Vector2 v);
    // Upper-right anchor; (0.5, 0.5) by default.
    Vector2 anchorMax() const { return m_anchorMax; }
    void setAnchorMax(Vector2 v);
    // Pivot as fractions of the own rectangle; (0.5, 0.5) by default. The anchored position is
    // kept, so the rectangle moves around the new pivot.
    Vector2 pivot() const { return m_pivot; }
    void setPivot(Vector2 v);
    // Size beyond the span of the anchors; (100, 100) by default.
    Vector2 sizeDelta() const { return m_sizeDelta; }
    void setSizeDelta(Vector2 v);
    // Pivot position relative to the anchor reference point, canvas units.
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 p);
    // Anchored position with the local z.
    Vector3 anchoredPosition3D() const;
    void setAnchoredPosition3D(Vector3 p);
    // Lower-left corner relative to the lower-left anchor.
    Vector2 offsetMin() const;
    void setOffsetMin(Vector2 v);
    // Upper-right corner relative to the upper-right anchor.
    Vector2 offsetMax() const;
    void setOffsetMax(Vector2 v);

    // The rectangle in local space: x = -pivot.x * width, y = -pivot.y * height.
    Rect rect() const;
    // The parent's rectangle in the parent's space (empty when the parent is no RectTransform).
    Rect parentRect() const;
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> worldCorners() const;
    // Corners in local space, same order.
    std::array<Vector3, 4> localCorners() const;
    // Sets the size along one axis to exactly this value with the current anchors.
    void setSizeWithCurrentAnchors(Axis axis, float size);
    // Puts both anchors of the axis on one parent edge and places the rectangle inset from it.
    void setInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Engine side: the rectangle of a root canvas is driven by the screen (nullopt: not driven).
    void setDrivenSize(std::optional<Vector2> size);
    bool isSizeDriven() const { return m_drivenSize.has_value(); }

protected:
    // A canvas in the moved tree may have become or stopped being a root: refit them.
    void onHierarchyChanged() override;

private:
    // The rectangle this would have under a parent rectangle.
    Rect rectUnder(const Rect& parent) const;
    Vector2 anchorReference(const Rect& parent) const;
    // After the own rectangle changed from `before`, keeps each child's anchored position.
    void childrenFollow(const Rect& before);
    void followParent(const Rect& parentBefore, const Rect& parentNow);

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100.0f, 100.0f};
    std::optional<Vector2> m_drivenSize;
};

}  // namespace engine
