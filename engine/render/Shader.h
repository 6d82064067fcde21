#pragma once
// A shader record: its name and the default values of the named properties it declares.
// Shaders are assets found by name; the engine ships the one its image effects fall back on, and
// the layers above add their own.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math/Color.h"

namespace engine {

class Shader {
public:
    Shader(std::string name, std::map<std::string, Color, std::less<>> colors,
           std::map<std::string, float, std::less<>> floats);

    const std::string& name() const { return m_name; }
    // Property defaults the shader declares ("_Color", "_GrayScaleAmount", ...).
    const std::map<std::string, Color, std::less<>>& colorDefaults() const { return m_colors; }
    const std::map<std::string, float, std::less<>>& floatDefaults() const { return m_floats; }
    bool declares(std::string_view property) const;

    // The shader of that name, or nullptr when there is none.
    static std::shared_ptr<const Shader> find(std::string_view name);
    // Registers (or replaces) a shader under its name; returns it.
    static std::shared_ptr<const Shader> add(std::string name,
                                             std::map<std::string, Color, std::less<>> colors = {},
                                             std::map<std::string, float, std::less<>> floats = {});
    // Back to the built-in shaders only.
    static void reset();

private:
    std::string m_name;
    std::map<std::string, Color, std::less<>> m_colors;
    std::map<std::string, float, std::less<>> m_floats;
};

}  // namespace engine
