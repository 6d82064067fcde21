// The player's state: one gold credit (counter, gold, marker message, coin sound, Currency record
// enciphered and committed to the SQLite file store) beside a bare SQLite upsert of the same bytes
// with the same pragmas in the same run, and the whole User deserialisation of a loaded store.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <system_error>

#include "content/ContentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Player.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "framework/console/Console.h"
#include "framework/crypto/Base64.h"
#include "game/data/save/GameConstants.h"
#include "game/data/save/UserDataSerializer.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/tables/GameTableManager.h"
#include "game/player/user/User.h"
#include "game/services/scheduler/GameSchedulerManager.h"
#include "game/services/sound/SoundManager.h"
#include "tests/game/data/save/SampleRecords.h"
#include "tests/support/EngineReset.h"

namespace {

// A new player on the shipped table sources, with the sound and scheduler services; the save
// cipher gets a pair of the shipped form made here.
struct UserWorld {
    std::unique_ptr<engine::Player> player;

    UserWorld() {
        testing_support::resetEngine();
        Zelkor::Console::active = false;
        engine::Log::setHandler([](engine::LogType, const std::string&) {});
        player = std::make_unique<engine::Player>();
        engine::Resources::setRoot(TIDEWAKE_SOURCE_DIR "/content/Resources");
        tidewake::GameConstants::setCrypto("", "");  // the plain table sources
        tidewake::GameSettings::reset();
        tidewake::GameTableManager::instance().initialize(nullptr);
        Zelkor::Bytes key(32), iv(16);
        for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(i * 7 + 1);
        for (std::size_t i = 0; i < iv.size(); ++i) iv[i] = static_cast<uint8_t>(i * 13 + 5);
        tidewake::GameConstants::setCrypto(Zelkor::Base64::encode(key), Zelkor::Base64::encode(iv));
        if (!engine::Templates::contains("Manager/SoundManager")) tidewake::content::registerAll();
        engine::instantiate(std::string_view("Manager/SoundManager"))->getComponent<tidewake::SoundManager>()->initialize();
        tidewake::GameSchedulerManager::instance()->Initialize();
        tidewake::User::instance().initialize();
    }
    ~UserWorld() {
        engine::Preferences::useMemory();
        testing_support::resetEngine();
    }
};

// A temporary folder for a store file; removed when the benchmark ends.
class TempFolder {
public:
    TempFolder() {
        std::string folder = (std::filesystem::temp_directory_path() / "tidewake-user-bench-XXXXXX").string();
        if (mkdtemp(folder.data()) != nullptr) m_folder = folder;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ignored);
    }
    bool ok() const { return !m_folder.empty(); }
    std::filesystem::path file(const char* name) const { return m_folder / name; }

private:
    std::filesystem::path m_folder;
};

void BM_GoldCreditCommitted(benchmark::State& state) {
    UserWorld world;
    TempFolder folder;
    auto store = folder.ok() ? engine::SqlitePreferenceStore::open(folder.file("preferences.db")) : nullptr;
    if (!store) {
        state.SkipWithError("cannot open the store");
        return;
    }
    engine::Preferences::use(std::move(store));
    tidewake::UserCurrency& currency = tidewake::User::instance().userCurrency();
    for (auto _ : state) currency.increaseGold(1);
    benchmark::DoNotOptimize(currency.gold());
}
BENCHMARK(BM_GoldCreditCommitted)->Unit(benchmark::kMicrosecond);

// What the credit costs at least: one upsert of the Currency entry's bytes, committed.
void BM_BareSqliteUpsertOfTheSameBytes(benchmark::State& state) {
    std::string bytes;
    {
        UserWorld world;
        engine::Preferences::useMemory();
        tidewake::User::instance().userCurrency().increaseGold(1);
        bytes = engine::Preferences::getString("Currency");
    }
    TempFolder folder;
    sqlite3* db = nullptr;
    if (!folder.ok() || sqlite3_open(folder.file("bare.db").c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        state.SkipWithError("cannot open the database");
        return;
    }
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value TEXT)", nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO kv (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                       -1, &upsert, nullptr);
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_text(upsert, 1, "Currency", -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError("upsert failed");
        sqlite3_reset(upsert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_BareSqliteUpsertOfTheSameBytes)->Unit(benchmark::kMicrosecond);

// All 17 records at their limits, read once; each iteration overlays every part and recomputes
// the status (the aquarium rebuilds its works).
void BM_UserDeserialize(benchmark::State& state) {
    UserWorld world;
    engine::Preferences::useMemory();
    {
        tidewake::UserDataSerializer writer;
        tidewake::samples::saveState(writer, tidewake::samples::limitState(engine::DateTime(2024, 6, 1, 11, 0, 0)));
    }
    tidewake::UserDataSerializer store;
    store.readAllData();
    tidewake::User& user = tidewake::User::instance();
    user.deserialize(store, false);
    if (user.userCurrency().gold() != std::numeric_limits<int64_t>::max() || user.userCatalog().count() != 300) {
        state.SkipWithError("the records did not load");
        return;
    }
    for (auto _ : state) {
        user.deserialize(store, false);
        benchmark::DoNotOptimize(user.userStatus().length());
    }
}
BENCHMARK(BM_UserDeserialize)->Unit(benchmark::kMicrosecond);

}  // namespace
