/*
 * Keeps a process-wide table of shader records by name, seeded with the built-in ones. Lookups and
 * additions go through one registry, and a record is immutable once made, so replacing or
 * resetting an entry leaves whoever still holds the old pointer with a valid, unchanged shader.
 */
#include "engine/render/Shader.h"

namespace engine {

namespace {
using Registry = std::map<std::string, std::shared_ptr<const Shader>, std::less<>>;

// The shaders the build ships with.
Registry builtIns() {
    Registry r;
    auto put = [&r](std::string name, std::map<std::string, Color, std::less<>> colors,
                    std::map<std::string, float, std::less<>> floats) {
        // Passes name as a copy, because the next line still needs it for the key.
        auto shader = std::make_shared<const Shader>(name, std::move(colors), std::move(floats));
        r.emplace(std::move(name), std::move(shader));
    };
    // Plain full-screen copy used by image effects without a material of their own.
    put("Hidden/BlitCopy", {}, {});
    return r;
}

Registry& registry() {
    // Filled on first use, so it is ready even for a caller that runs during static
    // initialisation.
    static Registry r = builtIns();
    return r;
}
}  // namespace

Shader::Shader(std::string name, std::map<std::string, Color, std::less<>> colors,
               std::map<std::string, float, std::less<>> floats)
    : m_name(std::move(name)), m_colors(std::move(colors)), m_floats(std::move(floats)) {}

bool Shader::declares(std::string_view property) const {
    // A property counts whichever of the two maps holds it.
    return m_colors.find(property) != m_colors.end() || m_floats.find(property) != m_floats.end();
}

std::shared_ptr<const Shader> Shader::find(std::string_view name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

std::shared_ptr<const Shader> Shader::add(std::string name, std::map<std::string, Color, std::less<>> colors,
                                          std::map<std::string, float, std::less<>> floats) {
    auto shader = std::make_shared<const Shader>(name, std::move(colors), std::move(floats));
    registry()[std::move(name)] = shader;
    return shader;
}

void Shader::reset() { registry() = builtIns(); }

}  // namespace engine
