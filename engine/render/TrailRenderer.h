#pragma once
// A trail left behind by its moving object: each render phase, while emitting, the object's
// position is added when it moved at least minVertexDistance from the newest point; points
// older than time() seconds (scaled time) are dropped. Point 0 is the oldest.

#include <cstdint>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    TrailRenderer();
    ~TrailRenderer() override;

    // Seconds a point lives; 5 by default.
    float time() const { return m_time; }
    void setTime(float seconds) { m_time = seconds; }
    float startWidth() const { return m_startWidth; }
    void setStartWidth(float w) { m_startWidth = w; }
    float endWidth() const { return m_endWidth; }
    void setEndWidth(float w) { m_endWidth = w; }
    // Sets both widths.
    void setWidth(float w) { m_startWidth = m_endWidth = w; }
    float widthMultiplier() const { return m_widthMultiplier; }
    void setWidthMultiplier(float m) { m_widthMultiplier = m; }
    Color startColor() const { return m_startColor; }
    void setStartColor(Color c) { m_startColor = c; }
    Color endColor() const { return m_endColor; }
    void setEndColor(Color c) { m_endColor = c; }
    // Minimum distance in world units between successive points; 0.1 by default.
    float minVertexDistance() const { return m_minVertexDistance; }
    void setMinVertexDistance(float d) { m_minVertexDistance = d; }
    // Whether new points are added.
    bool emitting() const { return m_emitting; }
    void setEmitting(bool emitting) { m_emitting = emitting; }

    int32_t positionCount() const { return static_cast<int32_t>(m_points.size()); }
    // Point i (0 oldest); out of range logs an error and gives (0, 0, 0).
    Vector3 getPosition(int32_t index) const;
    // Removes every point.
    void clear() { m_points.clear(); }

    Bounds bounds() const override;

    // Render phase: ages the trail and adds the object's position (called by the render pass).
    void sample();
    // Live trail renderers in creation order.
    static const std::vector<TrailRenderer*>& all();

private:
    struct Point {
        Vector3 position;
        double born;
    };
    std::vector<Point> m_points;
    float m_time = 5.0f;
    float m_startWidth = 1.0f;
    float m_endWidth = 1.0f;
    float m_widthMultiplier = 1.0f;
    Color m_startColor = Color::white();
    Color m_endColor = Color::white();
    float m_minVertexDistance = 0.1f;
    bool m_emitting = true;
};

}  // namespace engine
