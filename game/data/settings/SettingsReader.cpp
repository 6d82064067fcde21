/*
 * Looks up JSON members by name and tracks the dotted path to them, so a warning can say exactly
 * which member was bad. child() steps into a nested object, and the vector and colour reads are
 * built from it, handing each component to the scalar read.
 */
#include "game/data/settings/SettingsReader.h"

#include "framework/console/Console.h"

namespace tidewake {

// Only a pointer to the JSON is kept, so the JSON must outlive the reader and its children.
SettingsReader::SettingsReader(std::string_view asset, const engine::Json& object, std::string path)
    : m_asset(asset), m_object(object.is_object() ? &object : nullptr), m_path(std::move(path)) {}

SettingsReader SettingsReader::child(std::string_view name) const {
    // Static because the returned reader points at it after this call ends.
    static const engine::Json empty;
    const engine::Json* member = find(name);
    // "fishingLine" under the path "fishing" becomes "fishing.fishingLine"; at the root the name
    // stands alone.
    std::string path = m_path.empty() ? std::string(name) : m_path + "." + std::string(name);
    if (member && !member->is_object()) {
        reportBad(name, "expected an object");
        member = nullptr;
    }
    return SettingsReader(m_asset, member ? *member : empty, std::move(path));
}

// With a default of (0, -0.98, 0), a member {"y": -2} gives (0, -2, 0).
void SettingsReader::read(std::string_view name, engine::Vector3& field) const {
    const SettingsReader vector = child(name);
    vector.read("x", field.x);
    vector.read("y", field.y);
    vector.read("z", field.z);
}

void SettingsReader::read(std::string_view name, engine::Color& field) const {
    const SettingsReader color = child(name);
    color.read("r", field.r);
    color.read("g", field.g);
    color.read("b", field.b);
    color.read("a", field.a);
}

const engine::Json* SettingsReader::find(std::string_view name) const {
    if (!m_object) return nullptr;
    const auto it = m_object->find(std::string(name));
    return it == m_object->end() ? nullptr : &*it;
}

void SettingsReader::reportBad(std::string_view name, const std::string& why) const {
    const std::string member = m_path.empty() ? std::string(name) : m_path + "." + std::string(name);
    Zelkor::Console::warning("{0} {1}: {2}, the default is kept", m_asset, member, why);
}

}  // namespace tidewake
