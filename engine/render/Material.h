#pragma once
// A material: a shader and the values of its named colour and float properties. Materials are
// shared assets held by std::shared_ptr; a renderer's material() makes its own copy on first
// access so that changing it leaves the shared one alone.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math/Color.h"
#include "engine/render/Shader.h"

namespace engine {

class Material {
public:
    // A material of this shader with the shader's defaults; a missing shader logs an error and
    // gives a material without one (shaderName() empty).
    explicit Material(std::shared_ptr<const Shader> shader);
    // A material of the shader registered under that name (see above when there is none).
    explicit Material(std::string_view shaderName);
    // A copy of every value and the shader.
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::shared_ptr<const Shader>& shader() const { return m_shader; }
    void setShader(std::shared_ptr<const Shader> shader) { m_shader = std::move(shader); }
    // The shader's name, empty without one.
    const std::string& shaderName() const;

    // True when the property was set on this material or its shader declares it.
    bool hasProperty(std::string_view property) const;
    // A set value, else the shader's default, else transparent black / 0.
    Color getColor(std::string_view property) const;
    void setColor(std::string_view property, Color value);
    float getFloat(std::string_view property) const;
    void setFloat(std::string_view property, float value);
    // Integers are stored as floats, as the shaders read them.
    int32_t getInt(std::string_view property) const;
    void setInt(std::string_view property, int32_t value) { setFloat(property, static_cast<float>(value)); }

    // The main colour, "_Color".
    Color color() const { return getColor("_Color"); }
    void setColor(Color value) { setColor("_Color", value); }

    // Copies every set value of other (the shader stays).
    void copyPropertiesFromMaterial(const Material& other);
    // The values set on this material (not the shader defaults).
    const std::map<std::string, Color, std::less<>>& colors() const { return m_colors; }
    const std::map<std::string, float, std::less<>>& floats() const { return m_floats; }

private:
    std::string m_name;
    std::shared_ptr<const Shader> m_shader;
    std::map<std::string, Color, std::less<>> m_colors;
    std::map<std::string, float, std::less<>> m_floats;
};

}  // namespace engine
