#pragma once
// A polyline through a settable number of points, with widths and colours at its start and end.
// Points are in world space (the default) or in the object's local space.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    LineRenderer() = default;

    int32_t positionCount() const { return static_cast<int32_t>(m_positions.size()); }
    // Resizes the point list; new points are (0, 0, 0). A negative count logs an error and
    // gives 0.
    void setPositionCount(int32_t count);
    // Point i; out of range logs an error and changes nothing / gives (0, 0, 0).
    void setPosition(int32_t index, Vector3 position);
    Vector3 getPosition(int32_t index) const;
    // Copies the first min(size, positionCount) points in; returns how many were copied.
    int32_t setPositions(std::span<const Vector3> positions);
    // Copies the first min(size, positionCount) points out; returns how many were copied.
    int32_t getPositions(std::span<Vector3> out) const;
    const std::vector<Vector3>& positions() const { return m_positions; }

    // Widths in world units at the first and the last point; 1 by default.
    float startWidth() const { return m_startWidth; }
    void setStartWidth(float width) { m_startWidth = width; }
    float endWidth() const { return m_endWidth; }
    void setEndWidth(float width) { m_endWidth = width; }
    float widthMultiplier() const { return m_widthMultiplier; }
    void setWidthMultiplier(float m) { m_widthMultiplier = m; }
    Color startColor() const { return m_startColor; }
    void setStartColor(Color c) { m_startColor = c; }
    Color endColor() const { return m_endColor; }
    void setEndColor(Color c) { m_endColor = c; }
    bool useWorldSpace() const { return m_useWorldSpace; }
    void setUseWorldSpace(bool world) { m_useWorldSpace = world; }
    // Joins the last point back to the first.
    bool loop() const { return m_loop; }
    void setLoop(bool loop) { m_loop = loop; }

    // Point i in world space (transformed from local space when useWorldSpace is off).
    Vector3 worldPosition(int32_t index) const;
    // The box around every point, grown by half the widest width.
    Bounds bounds() const override;

private:
    bool checkIndex(int32_t index, const char* operation) const;

    std::vector<Vector3> m_positions;
    float m_startWidth = 1.0f;
    float m_endWidth = 1.0f;
    float m_widthMultiplier = 1.0f;
    Color m_startColor = Color::white();
    Color m_endColor = Color::white();
    bool m_useWorldSpace = true;
    bool m_loop = false;
};

}  // namespace engine
