#pragma once
// The application's key-value preference store: a static facade over the current backend.
//
// Start-up: `Preferences::open(dataFolder)` selects the SQLite file in the data folder; until then
// (and in tests, via `useMemory()`) an in-memory store serves. `set` and `delete` are visible at
// once; `save()` commits every pending change in one transaction. At pause and at quit of the
// player the store commits what is pending and makes it durable (commitDurably), so nothing set
// is lost when the caller did not save. Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {

class Preferences {
public:
    // File name of the SQLite store inside the data folder.
    static constexpr std::string_view kFileName = "preferences.db";

    // Creates the folder when needed and switches to the SQLite store in it. On failure logs an
    // engine error, keeps the current store, sets `failure` (when given) and returns false.
    static bool open(const std::filesystem::path& dataFolder, StoreOpenFailure* failure = nullptr);
    // Switches to the SQLite store in this file (its folder must exist); false as for open.
    static bool useSqlite(const std::filesystem::path& file, StoreOpenFailure* failure = nullptr);
    // Switches to a fresh in-memory store and returns it for inspection.
    static MemoryPreferenceStore& useMemory();
    // Switches to the given backend; the previous one's pending changes are saved first.
    static void use(std::unique_ptr<PreferenceStore> store);
    // The current backend.
    static PreferenceStore& store();

    // True when the key holds an int or a text.
    static bool hasKey(std::string_view key);
    // The key's int, or `defaultValue` when absent or holding a text.
    static int32_t getInt(std::string_view key, int32_t defaultValue = 0);
    // The key's text, or `defaultValue` when absent or holding an int.
    static std::string getString(std::string_view key, std::string_view defaultValue = "");
    static void setInt(std::string_view key, int32_t value);
    static void setString(std::string_view key, std::string_view value);
    // Removes the key; nothing when absent.
    static void deleteKey(std::string_view key);
    // Removes every key.
    static void deleteAll();
    // Grows with every set and delete made through this facade and every switch of backend, so a
    // reader can tell, without reading, that nothing changed since it last looked.
    static uint64_t changeCount();
    // Commits every pending change in one transaction; false (logged, changes kept) on failure.
    static bool save();
    // Saves when something is pending (the pause and quit hook); true when nothing is left pending.
    static bool flushPending();
    // flushPending, then makes the committed changes durable against a power cut (the pause and
    // quit listener); true when both succeeded.
    static bool commitDurably();
};

}  // namespace engine
