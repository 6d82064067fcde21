#pragma once
// A light: kind (directional by default), colour, intensity and an enabled flag. Headless it
// lights nothing; the game colours it over the day.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"

namespace engine {

enum class LightType : int32_t { Spot = 0, Directional = 1, Point = 2 };

class Light : public Component {
public:
    Light() = default;

    LightType type() const { return m_type; }
    void setType(LightType type) { m_type = type; }
    Color color() const { return m_color; }
    void setColor(Color c) { m_color = c; }
    // Brightness factor; 1 by default.
    float intensity() const { return m_intensity; }
    void setIntensity(float v) { m_intensity = v; }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    LightType m_type = LightType::Directional;
    Color m_color = Color::white();
    float m_intensity = 1.0f;
    bool m_enabled = true;
};

}  // namespace engine
