#pragma once
// Preference backend on an SQLite file: one row per key, every save one committed transaction, so
// a crash at any point leaves the store as of the last completed save and never a torn entry.
//
// Durability: WAL journal with synchronous FULL, so a save that returned true also survives a
// power cut (each commit syncs the journal; saves are small and infrequent, so this costs little).
// All values are read into memory at open; reads never touch the file.

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/prefs/PreferenceCache.h"
#include "engine/prefs/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePreferenceStore : public PreferenceStore {
public:
    // Opens or creates the database file (its folder must exist). Null, with an engine error, when
    // the file cannot be opened or is not a preference database. `busyTimeout` is how long a save
    // waits for another connection's write lock (usually 2 s). On failure sets `failure` (when
    // given) to why and leaves the file and its journal as they were.
    static std::unique_ptr<SqlitePreferenceStore> open(
        const std::filesystem::path& file, std::chrono::milliseconds busyTimeout = std::chrono::seconds(2),
        StoreOpenFailure* failure = nullptr);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    bool hasKey(std::string_view key) const override;
    std::optional<PreferenceValue> get(std::string_view key) const override;
    void setInt(std::string_view key, int32_t value) override;
    void setString(std::string_view key, std::string_view value) override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    bool save() override;
    bool makeDurable() override;
    bool hasPending() const override { return m_cache.hasPending(); }

    const std::filesystem::path& file() const { return m_file; }

private:
    SqlitePreferenceStore(std::filesystem::path file, sqlite3* db);
    static std::unique_ptr<SqlitePreferenceStore> openFile(const std::filesystem::path& file,
                                                           std::chrono::milliseconds busyTimeout,
                                                           StoreOpenFailure& why);
    bool prepare();
    bool load();
    // Runs one statement of the commit; false with the reason in `error`.
    bool step(sqlite3_stmt* statement, std::string& error);
    bool apply(const PreferenceCache::Changes& changes, std::string& error);

    std::filesystem::path m_file;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_commit = nullptr;
    sqlite3_stmt* m_rollback = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    sqlite3_stmt* m_deleteAll = nullptr;
    PreferenceCache m_cache;
};

}  // namespace engine
