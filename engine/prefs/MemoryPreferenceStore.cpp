/*
 * Keeps preferences in a PreferenceCache and records each changing call in a log before applying
 * it. Reads see changes at once, while the committed copy moves only on a successful save.
 */
#include "engine/prefs/MemoryPreferenceStore.h"

#include "engine/core/Log.h"

namespace engine {

bool MemoryPreferenceStore::hasKey(std::string_view key) const { return m_cache.find(key) != nullptr; }

std::optional<PreferenceValue> MemoryPreferenceStore::get(std::string_view key) const {
    const PreferenceValue* value = m_cache.find(key);
    if (value == nullptr) return std::nullopt;
    return *value;
}

void MemoryPreferenceStore::setInt(std::string_view key, int32_t value) {
    m_writeLog.push_back({PreferenceWrite::Kind::SetInt, std::string(key), value, {}});
    m_cache.set(key, value);
}

void MemoryPreferenceStore::setString(std::string_view key, std::string_view value) {
    m_writeLog.push_back({PreferenceWrite::Kind::SetString, std::string(key), 0, std::string(value)});
    m_cache.set(key, std::string(value));
}

void MemoryPreferenceStore::deleteKey(std::string_view key) {
    // Logged even when the key is absent, although the cache then changes nothing.
    m_writeLog.push_back({PreferenceWrite::Kind::Delete, std::string(key), 0, {}});
    m_cache.erase(key);
}

void MemoryPreferenceStore::deleteAll() {
    m_writeLog.push_back({PreferenceWrite::Kind::DeleteAll, {}, 0, {}});
    m_cache.clear();
}

bool MemoryPreferenceStore::save() {
    ++m_saveCount;
    if (m_failNextSave) {
        // The flag clears itself, so one request fails one save; returning before the commit
        // leaves the changes pending for a retry.
        m_failNextSave = false;
        ++m_failedSaveCount;
        Log::error("Preferences: save failed: the in-memory store was told to fail");
        return false;
    }
    // The whole visible state is copied, since it already includes the pending changes.
    m_committed = m_cache.values();
    m_cache.markCommitted();
    return true;
}

}  // namespace engine
