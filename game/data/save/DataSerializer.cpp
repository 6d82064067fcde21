/*
 * Keeps the record holders by key and moves JSON between memory and the engine's preferences as
 * AES text. Reading reports failure as nullopt. Writing stores the text, then commits at once or
 * leaves that to the end of an open group.
 */
#include "game/data/save/DataSerializer.h"

#include "framework/console/Console.h"
#include "framework/crypto/AES.h"
#include "game/data/save/GameConstants.h"

namespace tidewake {

DataSerializer::~DataSerializer() { m_serializeDatas.clear(); }

void DataSerializer::Dispose() { Dispose(true); }

void DataSerializer::Dispose(bool /*disposing*/) { m_serializeDatas.clear(); }

// The map keeps ownership, so the pointer must not be deleted or used after Dispose. An unknown
// key gives nullptr, as does every key once the map is cleared.
DataSerializerData* DataSerializer::findHolder(std::string_view key) const {
    const auto found = m_serializeDatas.find(key);
    return found == m_serializeDatas.end() ? nullptr : found->second.get();
}

std::optional<std::string> DataSerializer::readStoredJson(std::string_view key) {
    // A cipher text of any JSON, even null, is never empty: empty means it did not decipher.
    std::string json = Zelkor::AES::Decode(engine::Preferences::getString(key), GameConstants::AESIv(),
                                           GameConstants::AESKey());
    if (json.empty()) {
        Zelkor::Console::error("Failed readData(), {0} does not decipher; the entry is kept as it is",
                               std::string(key));
        return std::nullopt;
    }
    return json;
}

void DataSerializer::logUnparsable(std::string_view key, const std::string& why) {
    Zelkor::Console::error(
        "Failed readData(), {0} is not a readable record ({1}); the entry is kept as it is", std::string(key),
        why);
}

bool DataSerializer::storeJson(std::string_view key, const std::string& json) {
    // Vector and key must be the same pair as in readStoredJson, or the entry cannot be read back.
    const std::string text = Zelkor::AES::Encode(json, GameConstants::AESIv(), GameConstants::AESKey());
    if (text.empty()) {
        // A bad key or vector: storing "" would destroy the record that is there.
        Zelkor::Console::error(
            "Failed writeData(), {0} enciphers to an empty text; the entry is kept as it is",
            std::string(key));
        return false;
    }
    engine::Preferences::setString(key, text);
    // Inside a group, true means set but not yet committed: two records stored there make two
    // setString calls and share one save().
    if (m_openCommits > 0) {
        m_deferredWrites = true;  // committed with the others when inOneCommit ends
        return true;
    }
    if (!engine::Preferences::save()) {
        Zelkor::Console::error("Failed writeData(), {0} is not committed", std::string(key));
        return false;
    }
    Zelkor::Console::debug("Save");
    return true;
}

// Returns true without saving while a group is still open, say when m_openCommits has gone from 2
// to 1, and also when nothing was deferred.
bool DataSerializer::commitIfOutermost() {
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
