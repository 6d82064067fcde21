#pragma once
// Reads the members of a settings asset's JSON into the fields of a settings record, one member
// at a time: a missing member keeps the field's default, a member of the wrong type or range
// logs a warning naming it and keeps the default too, so one bad value never costs the others.

#include <string>
#include <string_view>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/json/JsonCodec.h"

namespace tidewake {

class SettingsReader {
public:
    // asset: the asset's name for messages ("GameSettings"); object: the JSON object read.
    SettingsReader(std::string_view asset, const engine::Json& object, std::string path = {});

    // A reader of the nested object under name; missing or not an object reads nothing.
    SettingsReader child(std::string_view name) const;

    // Reads a scalar, text or enumeration member into field.
    template <class T>
    void read(std::string_view name, T& field) const {
        const engine::Json* member = find(name);
        if (!member) return;
        T value = field;
        engine::JsonReadContext ctx;
        if (engine::JsonCodec<T>::read(*member, value, ctx))
            field = value;
        else
            reportBad(name, ctx.message());
    }
    // Reads an {"x", "y", "z"} member; missing components keep theirs.
    void read(std::string_view name, engine::Vector3& field) const;
    // Reads an {"r", "g", "b", "a"} member; missing components keep theirs.
    void read(std::string_view name, engine::Color& field) const;

private:
    const engine::Json* find(std::string_view name) const;
    void reportBad(std::string_view name, const std::string& why) const;

    std::string m_asset;
    const engine::Json* m_object;
    std::string m_path;
};

}  // namespace tidewake
