#include "engine/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Stored in the kind column.
constexpr int kKindInt = 1;
// Both numbers are written into saved files, so changing one would make existing rows load as the
// wrong type or be skipped.
constexpr int kKindText = 2;

// A row uses int_value or text_value according to kind, and the upsert sets the other to NULL. IF
// NOT EXISTS leaves an existing table as it is, so one lacking these columns is only noticed when
// prepare() compiles its statements.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences ("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, text_value TEXT)";

// SQLite leaves the handle null when it cannot even allocate the connection, hence the fallback
// text.
std::string message(sqlite3* db) { return db != nullptr ? sqlite3_errmsg(db) : "out of memory"; }

// Runs a statement that returns nothing of interest.
bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Runs a statement and reads the first column of its first row.
bool queryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
    const int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) {
        // The pointer belongs to the statement and dies with sqlite3_finalize, so the text is
        // copied first.
        const unsigned char* text = sqlite3_column_text(statement, 0);
        out = text == nullptr ? "" : reinterpret_cast<const char*>(text);
    }
    sqlite3_finalize(statement);
    return result == SQLITE_ROW || result == SQLITE_DONE;
}

// Reads by length, so zero bytes inside a key or text survive. The pointer is fetched before the
// size, the order SQLite asks for, since fetching may convert the value. An empty or NULL column
// gives a null pointer and so an empty string.
std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(size));
}

// Keys and texts are always bound, never spliced into SQL; the length keeps embedded zero bytes.
bool bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
           SQLITE_OK;
}

// Why the last call on db failed. The connection is about to close on a file it could not use:
// it must not checkpoint a journal into it, nor delete that journal, on the way out.
StoreOpenFailure failureOf(sqlite3* db) {
    if (db == nullptr) return StoreOpenFailure::Unavailable;
    const int code = sqlite3_errcode(db) & 0xff;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? StoreOpenFailure::Damaged
                                                            : StoreOpenFailure::Unavailable;
}

}  // namespace

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::open(const std::filesystem::path& file,
                                                                   std::chrono::milliseconds busyTimeout,
                                                                   StoreOpenFailure* failure) {
    const std::filesystem::path index = file.string() + "-shm";
    std::error_code ec;
    const bool hadIndex = std::filesystem::exists(index, ec);
    StoreOpenFailure why = StoreOpenFailure::None;
    std::unique_ptr<SqlitePreferenceStore> store = openFile(file, busyTimeout, why);
    if (failure != nullptr) *failure = why;
    // A failed open leaves the files as it found them, without the journal index it made.
    if (!store && !hadIndex) std::filesystem::remove(index, ec);
    return store;
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::openFile(const std::filesystem::path& file,
                                                                       std::chrono::milliseconds busyTimeout,
                                                                       StoreOpenFailure& why) {
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(
        file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (opened != SQLITE_OK) {
        Log::error("Preferences: cannot open " + file.string() + ": " + message(db));
        why = failureOf(db);
        sqlite3_close_v2(db);
        return nullptr;
    }
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(file, db));
    sqlite3_extended_result_codes(db, 1);
    const auto timeout = busyTimeout.count();
    sqlite3_busy_timeout(db, timeout > std::numeric_limits<int>::max()
                                 ? std::numeric_limits<int>::max()
                                 : static_cast<int>(timeout < 0 ? 0 : timeout));
    // WAL keeps a crash during a commit from touching the committed state and lets a reader
    // open the file while a save runs. In WAL, synchronous=NORMAL keeps every commit whole after a
    // process kill (a power cut may lose the last commits, never tear one); makeDurable's
    // checkpoint at pause and quit puts them on the disk. The rollback journal needs FULL.
    std::string mode;
    if (!queryText(db, "PRAGMA journal_mode=WAL", mode)) {
        Log::error("Preferences: cannot prepare " + file.string() + ": " + message(db));
        why = failureOf(db);
        return nullptr;
    }
    const bool wal = mode == "wal";
    if (!exec(db, wal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL") || !exec(db, kSchema)) {
        Log::error("Preferences: cannot prepare " + file.string() + ": " + message(db));
        why = failureOf(db);
        return nullptr;
    }
    // Some file systems refuse WAL; the rollback journal still commits atomically.
    if (!wal) Log::warning("Preferences: " + file.string() + " uses journal mode " + mode);
    if (!store->prepare() || !store->load()) {
        why = failureOf(db);
        return nullptr;
    }
    return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file, sqlite3* db)
    : m_file(std::move(file)), m_db(db) {}

// Statements go before the connection they belong to. Finalizing null does nothing, so this also
// cleans up a store whose prepare() stopped halfway. Changes still pending in the cache are not
// written here; the owner has to save first.
SqlitePreferenceStore::~SqlitePreferenceStore() {
    for (sqlite3_stmt* statement : {m_begin, m_commit, m_rollback, m_upsert, m_delete, m_deleteAll}) {
        sqlite3_finalize(statement);
    }
    sqlite3_close_v2(m_db);
}

// Compiles the statements once, to be reused by every save. BEGIN IMMEDIATE takes the write lock
// at the start, so the wait for another writer happens before any row is changed. The upsert
// overwrites all three value columns, so a key going from int 5 to text "a" does not keep the old
// 5.
bool SqlitePreferenceStore::prepare() {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&m_begin, "BEGIN IMMEDIATE"},
        {&m_commit, "COMMIT"},
        {&m_rollback, "ROLLBACK"},
        {&m_upsert,
         "INSERT INTO preferences (key, kind, int_value, text_value) VALUES (?1, ?2, ?3, ?4) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, int_value = excluded.int_value, "
         "text_value = excluded.text_value"},
        {&m_delete, "DELETE FROM preferences WHERE key = ?1"},
        {&m_deleteAll, "DELETE FROM preferences"},
    };
    for (const auto& [target, sql] : statements) {
        if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, target, nullptr) != SQLITE_OK) {
            Log::error("Preferences: cannot prepare statements for " + m_file.string() + ": " +
                       message(m_db));
            return false;
        }
    }
    return true;
}

// Collects the rows in a local map and hands it to the cache only after the last row was read, so
// a read error never leaves a half-filled cache. Malformed rows are counted and left out, but stay
// in the file, as nothing is written here.
bool SqlitePreferenceStore::load() {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT key, kind, int_value, text_value FROM preferences", -1, &select,
                           nullptr) != SQLITE_OK) {
        Log::error("Preferences: cannot read " + m_file.string() + ": " + message(m_db));
        return false;
    }
    PreferenceCache::Values values;
    int skipped = 0;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key = columnText(select, 0);
        const int kind = sqlite3_column_int(select, 1);
        if (kind == kKindInt) {
            // Read as 64 bits so that an oversized number is noticed instead of cut: 2147483648 is
            // skipped, 2147483647 is kept. A NULL int_value reads as 0 and is accepted.
            const sqlite3_int64 number = sqlite3_column_int64(select, 2);
            if (!std::in_range<int32_t>(number)) {
                ++skipped;
                continue;
            }
            values.emplace(std::move(key), static_cast<int32_t>(number));
        } else if (kind == kKindText) {
            values.emplace(std::move(key), columnText(select, 3));
        } else {
            ++skipped;
        }
    }
    sqlite3_finalize(select);
    // The loop also ends on an error, and only SQLITE_DONE means that all rows were seen.
    if (result != SQLITE_DONE) {
        Log::error("Preferences: cannot read " + m_file.string() + ": " + message(m_db));
        return false;
    }
    if (skipped > 0) {
        Log::warning("Preferences: ignored " + std::to_string(skipped) + " malformed rows in " +
                     m_file.string());
    }
    m_cache.reset(std::move(values));
    return true;
}

bool SqlitePreferenceStore::hasKey(std::string_view key) const { return m_cache.find(key) != nullptr; }

// Returns a copy, so the result stays valid when the key is changed or removed later.
std::optional<PreferenceValue> SqlitePreferenceStore::get(std::string_view key) const {
    const PreferenceValue* value = m_cache.find(key);
    if (value == nullptr) return std::nullopt;
    return *value;
}

// Like the other modifiers, this changes only the cache; the file follows at the next save().
void SqlitePreferenceStore::setInt(std::string_view key, int32_t value) { m_cache.set(key, value); }

void SqlitePreferenceStore::setString(std::string_view key, std::string_view value) {
    m_cache.set(key, std::string(value));
}

void SqlitePreferenceStore::deleteKey(std::string_view key) { m_cache.erase(key); }

void SqlitePreferenceStore::deleteAll() { m_cache.clear(); }

// Leaves the statement ready for its next use whatever the outcome: SQLite refuses new bindings on
// a statement that was stepped and not reset. `error` is written only on failure, so a caller can
// tell from an empty string that no step has failed.
bool SqlitePreferenceStore::step(sqlite3_stmt* statement, std::string& error) {
    const int result = sqlite3_step(statement);
    const bool done = result == SQLITE_DONE || result == SQLITE_ROW;
    if (!done) error = message(m_db);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return done;
}

// Must run inside the transaction opened by save(). It stops at the first failure and leaves the
// undoing of earlier rows to the caller's rollback.
bool SqlitePreferenceStore::apply(const PreferenceCache::Changes& changes, std::string& error) {
    // Clearing comes first; done later, it would remove the rows that the entries below write in
    // the same save.
    if (changes.clearAll && !step(m_deleteAll, error)) return false;
    for (const auto& [key, value] : changes.entries) {
        // An entry without a value stands for a deleted key. Deleting a key that has no row
        // changes nothing and succeeds.
        if (!value) {
            if (!bindText(m_delete, 1, key) || !step(m_delete, error)) {
                // When binding fails, step() never ran and `error` is still empty, so the reason
                // is taken from the connection.
                if (error.empty()) error = message(m_db);
                return false;
            }
            continue;
        }
        // Parameters count from 1, unlike the result columns in load(), which count from 0.
        bool bound = bindText(m_upsert, 1, key);
        if (const auto* number = std::get_if<int32_t>(&*value)) {
            bound = bound && sqlite3_bind_int(m_upsert, 2, kKindInt) == SQLITE_OK &&
                    sqlite3_bind_int64(m_upsert, 3, *number) == SQLITE_OK &&
                    sqlite3_bind_null(m_upsert, 4) == SQLITE_OK;
        } else {
            bound = bound && sqlite3_bind_int(m_upsert, 2, kKindText) == SQLITE_OK &&
                    sqlite3_bind_null(m_upsert, 3) == SQLITE_OK &&
                    bindText(m_upsert, 4, std::get<std::string>(*value));
        }
        if (!bound || !step(m_upsert, error)) {
            if (error.empty()) error = message(m_db);
            return false;
        }
    }
    return true;
}

bool SqlitePreferenceStore::save() {
    if (!m_cache.hasPending()) return true;
    std::string error;
    // If BEGIN fails, no transaction is open, so there is nothing to roll back.
    if (!step(m_begin, error)) {
        Log::error("Preferences: cannot save to " + m_file.string() + ": " + error);
        return false;
    }
    if (!apply(m_cache.pending(), error) || !step(m_commit, error)) {
        // The transaction may already be gone (SQLite rolls back on some errors); then this fails
        // harmlessly. Either way nothing of this save is on disk and the changes stay pending.
        std::string ignored;
        // Autocommit is off only while a transaction is open, for example after a COMMIT that met
        // a busy file. Left open, it would make the next BEGIN fail. The rollback gets its own
        // string so that the log below still names the original error.
        if (!sqlite3_get_autocommit(m_db)) step(m_rollback, ignored);
        Log::error("Preferences: cannot save to " + m_file.string() + ": " + error);
        return false;
    }
    // Only after COMMIT succeeded; any earlier and a failed save would lose its changes.
    m_cache.markCommitted();
    return true;
}

// Covers committed data only, so save() has to come first. With a rollback journal there is no log
// and the call succeeds without doing anything. When another connection still blocks the
// checkpoint after the busy timeout, the result is false, but the commits remain in the log.
bool SqlitePreferenceStore::makeDurable() {
    // Copies the log into the database file with both synced, and empties the log.
    const int rc = sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Log::error("Preferences: cannot checkpoint " + m_file.string() + ": " + message(m_db));
        return false;
    }
    return true;
}

}  // namespace engine
