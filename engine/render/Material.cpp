/*
 * Looks a property up in the values set on the material first, then in the shader's defaults, then
 * falls back to a constant. Setters write only to the material's own maps, so the shared shader
 * stays unchanged.
 */
#include "engine/render/Material.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

Material::Material(std::shared_ptr<const Shader> shader) : m_shader(std::move(shader)) {
    if (!m_shader) Log::error("Material: created without a shader");
    // Copied once, so a later setShader() leaves the material's name as it was.
    m_name = m_shader ? m_shader->name() : std::string();
}

Material::Material(std::string_view shaderName) : Material(Shader::find(shaderName)) {
    // The delegated constructor has already logged the missing shader; this second message adds
    // the name that was looked up.
    if (!m_shader) Log::error("Material: no shader named \"" + std::string(shaderName) + "\"");
}

const std::string& Material::shaderName() const {
    static const std::string none;
    return m_shader ? m_shader->name() : none;
}

bool Material::hasProperty(std::string_view property) const {
    if (m_colors.find(property) != m_colors.end() || m_floats.find(property) != m_floats.end()) return true;
    return m_shader && m_shader->declares(property);
}

Color Material::getColor(std::string_view property) const {
    if (auto it = m_colors.find(property); it != m_colors.end()) return it->second;
    if (m_shader)
        if (auto it = m_shader->colorDefaults().find(property); it != m_shader->colorDefaults().end())
            return it->second;
    return Color::clear();
}

void Material::setColor(std::string_view property, Color value) {
    // The map's transparent comparator finds a string_view directly, so a std::string is built
    // only for a new property.
    auto it = m_colors.find(property);
    if (it != m_colors.end())
        it->second = value;
    else
        m_colors.emplace(std::string(property), value);
}

float Material::getFloat(std::string_view property) const {
    if (auto it = m_floats.find(property); it != m_floats.end()) return it->second;
    if (m_shader)
        if (auto it = m_shader->floatDefaults().find(property); it != m_shader->floatDefaults().end())
            return it->second;
    return 0.0f;
}

void Material::setFloat(std::string_view property, float value) {
    auto it = m_floats.find(property);
    if (it != m_floats.end())
        it->second = value;
    else
        m_floats.emplace(std::string(property), value);
}

// The fraction is cut towards zero: 2.9 gives 2 and -2.9 gives -2. Floats hold whole numbers
// exactly only up to 16777216, so setInt() with 16777217 reads back as 16777216.
int32_t Material::getInt(std::string_view property) const {
    const float v = getFloat(property);
    // Range-checked: a float outside int32 (or NaN) is not converted.
    if (!(v > -2147483648.0f && v < 2147483648.0f)) return 0;
    return static_cast<int32_t>(v);
}

void Material::copyPropertiesFromMaterial(const Material& other) {
    // Merges: equal names are overwritten, and properties set only on this material stay.
    for (const auto& [k, v] : other.m_colors) setColor(k, v);
    for (const auto& [k, v] : other.m_floats) setFloat(k, v);
}

}  // namespace engine
