#pragma once
// Preference backend for tests: nothing touches the disk; every set and delete is logged in order,
// saves are counted, and the next save can be made to fail.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceCache.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {

// One call that changed the store, in the order made.
struct PreferenceWrite {
    enum class Kind { SetInt, SetString, Delete, DeleteAll };
    Kind kind = Kind::SetInt;
    std::string key;
    int32_t intValue = 0;  // SetInt only
    std::string text;      // SetString only

    bool operator==(const PreferenceWrite&) const = default;
};

class MemoryPreferenceStore : public PreferenceStore {
public:
    bool hasKey(std::string_view key) const override;
    std::optional<PreferenceValue> get(std::string_view key) const override;
    void setInt(std::string_view key, int32_t value) override;
    void setString(std::string_view key, std::string_view value) override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    bool save() override;
    bool hasPending() const override { return m_cache.hasPending(); }

    // Every set and delete since construction (or the last clearWriteLog), in order.
    const std::vector<PreferenceWrite>& writeLog() const { return m_writeLog; }
    void clearWriteLog() { m_writeLog.clear(); }
    // Calls of save(), successful or not.
    int saveCount() const { return m_saveCount; }
    // Calls of save() that failed.
    int failedSaveCount() const { return m_failedSaveCount; }
    // Makes the next save() fail as a disk would: error logged, false returned, changes kept pending.
    void failNextSave() { m_failNextSave = true; }
    // What a restart would find: the values of the last successful save.
    const PreferenceCache::Values& committed() const { return m_committed; }

private:
    PreferenceCache m_cache;
    PreferenceCache::Values m_committed;
    std::vector<PreferenceWrite> m_writeLog;
    int m_saveCount = 0;
    int m_failedSaveCount = 0;
    bool m_failNextSave = false;
};

}  // namespace engine
