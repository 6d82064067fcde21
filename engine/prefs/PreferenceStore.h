#pragma once
// A backend of the key-value preference store: integers and texts under arbitrary text keys.
// Changes are visible at once and become durable only when save() commits them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Why a store file did not open: Damaged when the file is not a readable database (torn,
// overwritten, foreign), Unavailable for everything else (permissions, locks, a full disk).
enum class StoreOpenFailure { None, Damaged, Unavailable };

// A stored value: an int or a text; a key holds one kind at a time.
using PreferenceValue = std::variant<int32_t, std::string>;

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    // True when the key holds a value of either kind (pending changes included).
    virtual bool hasKey(std::string_view key) const = 0;
    // The key's current value, or none when absent.
    virtual std::optional<PreferenceValue> get(std::string_view key) const = 0;
    // Sets the key to an int (replacing a text).
    virtual void setInt(std::string_view key, int32_t value) = 0;
    // Sets the key to a text (replacing an int).
    virtual void setString(std::string_view key, std::string_view value) = 0;
    // Removes the key; nothing when absent.
    virtual void deleteKey(std::string_view key) = 0;
    // Removes every key.
    virtual void deleteAll() = 0;
    // Commits every pending change in one transaction. On failure logs an engine error, keeps the
    // changes pending (and visible) and returns false.
    virtual bool save() = 0;
    // True when some change has not been committed yet.
    virtual bool hasPending() const = 0;
    // Puts the committed changes on the disk so that a power cut keeps them (at pause and quit);
    // false (logged) on failure. Nothing to do for a store without a disk.
    virtual bool makeDurable() { return true; }
};

}  // namespace engine
