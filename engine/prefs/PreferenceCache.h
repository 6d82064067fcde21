#pragma once
// The visible state of a preference backend: committed values with the pending changes applied,
// and the pending changes themselves, coalesced per key, for the next commit.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

class PreferenceCache {
public:
    using Values = std::map<std::string, PreferenceValue, std::less<>>;

    // What the next commit must do, in this order: delete every row when clearAll, then apply each
    // entry (a value to write, or none to delete the key).
    struct Changes {
        bool clearAll = false;
        std::map<std::string, std::optional<PreferenceValue>, std::less<>> entries;
        bool empty() const { return !clearAll && entries.empty(); }
    };

    // Replaces everything with the committed values of a freshly opened store.
    void reset(Values committed);
    // The key's visible value, or null; valid until the next change.
    const PreferenceValue* find(std::string_view key) const;
    // Sets a value (visible at once, pending until committed).
    void set(std::string_view key, PreferenceValue value);
    // Deletes a key when it exists.
    void erase(std::string_view key);
    // Deletes every key.
    void clear();

    const Changes& pending() const { return m_pending; }
    bool hasPending() const { return !m_pending.empty(); }
    // Called once the pending changes are durable.
    void markCommitted() { m_pending = Changes{}; }
    const Values& values() const { return m_values; }

private:
    Values m_values;
    Changes m_pending;
};

}  // namespace engine
