/*
 * Moves a record's JSON between the header's templates and the preference store, passing it
 * through the AES cipher. Reading runs storedText and then decipher; writing runs through
 * storeJson, which enciphers before it touches the store. m_openCommits and m_deferredWrites,
 * shared by storeJson and commitIfOutermost, decide whether a write is committed at once or when
 * the outermost inOneCommit ends.
 */
#include "game/data/save/DataSerializer.h"

#include <variant>

#include "framework/console/Console.h"
#include "framework/crypto/AES.h"
#include "game/data/save/GameConstants.h"

namespace tidewake {

// Clears the map directly because a virtual Dispose(bool) called from here would no longer reach
// an override; a derived class's own resources need Dispose() before destruction.
DataSerializer::~DataSerializer() { m_serializeDatas.clear(); }

void DataSerializer::Dispose() { Dispose(true); }

void DataSerializer::Dispose(bool /*disposing*/) { m_serializeDatas.clear(); }

DataSerializerData* DataSerializer::findHolder(std::string_view key) const {
    const auto found = m_serializeDatas.find(key);
    return found == m_serializeDatas.end() ? nullptr : found->second.get();
}

std::string DataSerializer::storedText(std::string_view key) {
    const std::optional<engine::PreferenceValue> value = engine::Preferences::store().get(key);
    if (!value) return {};
    if (const auto* number = std::get_if<int32_t>(&*value)) return std::to_string(*number);
    return std::get<std::string>(*value);
}

std::optional<std::string> DataSerializer::decipher(const std::string& stored) {
    // A cipher text of any JSON, even null, is never empty: empty means it did not decipher.
    std::string json = Zelkor::AES::Decode(stored, GameConstants::AESIv(), GameConstants::AESKey());
    if (json.empty()) return std::nullopt;
    return json;
}

void DataSerializer::logDamaged(const DamagedEntry& damaged) {
    Zelkor::Console::error("Failed readData(), {0} {1}; the entry is kept as it is", damaged.key, damaged.reason);
}

bool DataSerializer::storeJson(std::string_view key, const std::string& json) {
    const std::string text = Zelkor::AES::Encode(json, GameConstants::AESIv(), GameConstants::AESKey());
    if (text.empty()) {
        // A bad key or vector: storing "" would destroy the record that is there.
        Zelkor::Console::error(
            "Failed writeData(), {0} enciphers to an empty text; the entry is kept as it is",
            std::string(key));
        return false;
    }
    engine::Preferences::setString(key, text);
    if (m_openCommits > 0) {
        m_deferredWrites = true;  // committed with the others when inOneCommit ends
        // True here means stored but not yet committed; a failed commit shows only in
        // inOneCommit's result.
        return true;
    }
    if (!engine::Preferences::save()) {
        Zelkor::Console::error("Failed writeData(), {0} is not committed", std::string(key));
        return false;
    }
    Zelkor::Console::debug("Save");
    return true;
}

bool DataSerializer::commitIfOutermost() {
    // With two nested inOneCommit calls, the inner one ends with the count at 1 and leaves the
    // flag set; the outer one ends at 0 and saves once for both.
    if (m_openCommits > 0 || !m_deferredWrites) return true;
    m_deferredWrites = false;
    if (!engine::Preferences::save()) {
        Zelkor::Console::error("Failed writeData(), the save is not committed");
        return false;
    }
    Zelkor::Console::debug("Save");
    return true;
}

}  // namespace tidewake
