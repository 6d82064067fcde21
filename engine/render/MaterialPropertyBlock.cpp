/*
 * Looks overrides up by string_view without building a std::string, as the maps compare with
 * std::less<>; a miss returns a default and inserts nothing.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

Color MaterialPropertyBlock::getColor(std::string_view property) const {
    auto it = m_colors.find(property);
    return it == m_colors.end() ? Color::clear() : it->second;
}

float MaterialPropertyBlock::getFloat(std::string_view property) const {
    auto it = m_floats.find(property);
    return it == m_floats.end() ? 0.0f : it->second;
}

void MaterialPropertyBlock::clear() {
    m_colors.clear();
    m_floats.clear();
}

}  // namespace engine
