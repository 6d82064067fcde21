#pragma once
// Per-renderer overrides of named material properties (colours and floats), applied on top of
// the renderer's shared material without copying it.

#include <map>
#include <string>
#include <string_view>

#include "engine/core/math/Color.h"

namespace engine {

class MaterialPropertyBlock {
public:
    void setColor(std::string_view property, Color value) { m_colors[std::string(property)] = value; }
    void setFloat(std::string_view property, float value) { m_floats[std::string(property)] = value; }
    bool hasColor(std::string_view property) const { return m_colors.find(property) != m_colors.end(); }
    bool hasFloat(std::string_view property) const { return m_floats.find(property) != m_floats.end(); }
    // The value set, or transparent black / 0 when none is.
    Color getColor(std::string_view property) const;
    float getFloat(std::string_view property) const;
    // Drops every value.
    void clear();
    bool isEmpty() const { return m_colors.empty() && m_floats.empty(); }

    const std::map<std::string, Color, std::less<>>& colors() const { return m_colors; }
    const std::map<std::string, float, std::less<>>& floats() const { return m_floats; }

private:
    std::map<std::string, Color, std::less<>> m_colors;
    std::map<std::string, float, std::less<>> m_floats;
};

}  // namespace engine
