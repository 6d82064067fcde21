/*
 * Applies each change twice: to the visible values that reads use, and to the pending set that a
 * commit replays. Setting a key to 1, then 2, then erasing it leaves a single pending deletion.
 */
#include "engine/prefs/PreferenceCache.h"

#include <utility>

namespace engine {

void PreferenceCache::reset(Values committed) {
    m_values = std::move(committed);
    m_pending = Changes{};
}

const PreferenceValue* PreferenceCache::find(std::string_view key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
}

void PreferenceCache::set(std::string_view key, PreferenceValue value) {
    auto visible = m_values.find(key);
    if (visible == m_values.end()) {
        // Copied here because the pending entry below takes the value itself.
        m_values.emplace(std::string(key), value);
    } else {
        visible->second = value;
    }
    auto entry = m_pending.entries.find(key);
    if (entry == m_pending.entries.end()) {
        m_pending.entries.emplace(std::string(key), std::move(value));
    } else {
        entry->second = std::move(value);
    }
}

void PreferenceCache::erase(std::string_view key) {
    const auto visible = m_values.find(key);
    // An absent key adds no pending deletion, so hasPending does not change.
    if (visible == m_values.end()) return;
    m_values.erase(visible);
    auto entry = m_pending.entries.find(key);
    if (entry == m_pending.entries.end()) {
        m_pending.entries.emplace(std::string(key), std::nullopt);
    } else {
        entry->second.reset();
    }
}

void PreferenceCache::clear() {
    m_values.clear();
    // Earlier entries are moot once everything is deleted; later sets are replayed after the
    // clear.
    m_pending.entries.clear();
    m_pending.clearAll = true;
}

}  // namespace engine
