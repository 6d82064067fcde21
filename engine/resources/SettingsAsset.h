#pragma once
// A settings asset: a JSON file of the resource folder ("Settings/GameSettings" from
// Settings/GameSettings.json), parsed once. Readers take the JSON as it stands or read it into a
// record of their own with readInto (unknown members ignored, missing ones keep the defaults).

#include <string>

#include "engine/json/Json.h"

namespace engine {

class SettingsAsset {
public:
    SettingsAsset(std::string name, Json data) : m_name(std::move(name)), m_data(std::move(data)) {}

    // The file name without extension ("GameSettings").
    const std::string& name() const { return m_name; }
    // The parsed JSON, members in file order.
    const Json& data() const { return m_data; }
    // Reads the JSON into a record, starting from its current values; the record is untouched
    // unless the result is Ok.
    template <JsonRecord R>
    JsonReadResult readInto(R& record) const {
        return fromJsonValue(m_data, record);
    }

private:
    std::string m_name;
    Json m_data;
};

}  // namespace engine
