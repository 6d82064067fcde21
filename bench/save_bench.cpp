// The save store's hot paths: one Aquarium save (rewritten once a second per productive fish) and
// the start-up load of all 17 records, on the in-memory store and on the SQLite file store.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "framework/crypto/Base64.h"
#include "game/data/save/GameConstants.h"
#include "game/data/save/UserDataSerializer.h"
#include "bench/support/SideBySide.h"
#include "framework/crypto/AES.h"
#include "tests/game/data/save/SampleRecords.h"

#include <sqlite3.h>

namespace {

// A cipher pair of the shipped form (32-byte key, 16-byte vector), made here rather than read
// from a build's resource folder; the log is silenced but still formatted.
void setUpStore() {
    Zelkor::Bytes key(32), iv(16);
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(i * 7 + 1);
    for (std::size_t i = 0; i < iv.size(); ++i) iv[i] = static_cast<uint8_t>(i * 13 + 5);
    tidewake::GameConstants::setCrypto(Zelkor::Base64::encode(key), Zelkor::Base64::encode(iv));
    engine::Log::setHandler([](engine::LogType, const std::string&) {});
}

// A temporary SQLite store as the device has; removed when the benchmark ends.
class SqliteFolder {
public:
    SqliteFolder() {
        std::string folder = (std::filesystem::temp_directory_path() / "tidewake-save-bench-XXXXXX").string();
        if (mkdtemp(folder.data()) == nullptr) return;
        m_folder = folder;
        auto store = engine::SqlitePreferenceStore::open(m_folder / "preferences.db");
        if (store) {
            engine::Preferences::use(std::move(store));
            m_ok = true;
        }
    }
    ~SqliteFolder() {
        engine::Preferences::useMemory();
        std::error_code ignored;
        if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ignored);
    }
    bool ok() const { return m_ok; }

private:
    std::filesystem::path m_folder;
    bool m_ok = false;
};

void saveAquarium(benchmark::State& state) {
    auto record = tidewake::samples::sampleAquarium(3, static_cast<int>(state.range(0)),
                                                    engine::DateTime(2024, 6, 1, 12, 0, 0));
    for (auto _ : state) {
        // A changed record every time, as a real save is: an unchanged one never reaches the disk.
        ++record.aquariumDatas[0].safeGold;
        // As the aquarium part does: a fresh store per save.
        tidewake::UserDataSerializer store;
        if (!store.setData<tidewake::UserAquariumData>(tidewake::eUserDataKey::Aquarium, record)) {
            state.SkipWithError("save failed");
            break;
        }
    }
}

void BM_SaveAquariumRecord(benchmark::State& state) {
    setUpStore();
    engine::Preferences::useMemory();
    saveAquarium(state);
}
// Fish per aquarium, three aquariums.
BENCHMARK(BM_SaveAquariumRecord)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_SaveAquariumRecordToSqlite(benchmark::State& state) {
    setUpStore();
    SqliteFolder folder;
    if (!folder.ok()) {
        state.SkipWithError("cannot open the store");
        return;
    }
    saveAquarium(state);
}
BENCHMARK(BM_SaveAquariumRecordToSqlite)->Arg(5)->Unit(benchmark::kMicrosecond);

void readAll(benchmark::State& state) {
    {
        tidewake::UserDataSerializer writer;
        tidewake::samples::saveState(writer,
                                     tidewake::samples::limitState(engine::DateTime(2024, 6, 1, 12, 0, 0)));
    }
    for (auto _ : state) {
        tidewake::UserDataSerializer store;
        store.readAllData();
        benchmark::DoNotOptimize(store);
    }
}

void BM_ReadAllData(benchmark::State& state) {
    setUpStore();
    engine::Preferences::useMemory();
    readAll(state);
}
BENCHMARK(BM_ReadAllData)->Unit(benchmark::kMicrosecond);

void BM_ReadAllDataFromSqlite(benchmark::State& state) {
    setUpStore();
    SqliteFolder folder;
    if (!folder.ok()) {
        state.SkipWithError("cannot open the store");
        return;
    }
    readAll(state);
}
BENCHMARK(BM_ReadAllDataFromSqlite)->Unit(benchmark::kMillisecond);

// One changed record saved and committed through the save store, side by side with its anchor:
// a plain SQLite WAL upsert and commit (synchronous=NORMAL) of the same enciphered bytes.
void BM_SaveChangedRecordVsAnchor(benchmark::State& state) {
    setUpStore();
    SqliteFolder folder;
    sqlite3* db = nullptr;
    const std::string anchorFile = (std::filesystem::temp_directory_path() / "tidewake-save-anchor.db").string();
    std::filesystem::remove(anchorFile);
    if (!folder.ok() || sqlite3_open(anchorFile.c_str(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open the stores");
        return;
    }
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                     "CREATE TABLE IF NOT EXISTS p (key TEXT PRIMARY KEY, value TEXT)", nullptr, nullptr, nullptr);
    sqlite3_stmt *begin = nullptr, *upsert = nullptr, *commit = nullptr;
    sqlite3_prepare_v2(db, "BEGIN", -1, &begin, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO p VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2", -1, &upsert,
                       nullptr);
    sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
    auto record = tidewake::samples::sampleAquarium(3, 5, engine::DateTime(2024, 6, 1, 12, 0, 0));
    int64_t round = 0;
    std::string bytes;
    bench_support::sideBySide(
        state,
        [&] {
            ++record.aquariumDatas[0].safeGold;
            tidewake::UserDataSerializer store;
            if (!store.setData<tidewake::UserAquariumData>(tidewake::eUserDataKey::Aquarium, record))
                state.SkipWithError("save failed");
        },
        [&] {
            // The same size of text, changed each time, as the store writes it.
            if (bytes.empty()) bytes = engine::Preferences::getString(tidewake::toName(tidewake::eUserDataKey::Aquarium));
            if (bytes.empty()) bytes.assign(2800, 'Q');
            bytes[static_cast<std::size_t>(round++ % static_cast<int64_t>(bytes.size()))] ^= 1;
            sqlite3_step(begin);
            sqlite3_reset(begin);
            sqlite3_bind_text(upsert, 1, "userAquariumData", -1, SQLITE_STATIC);
            sqlite3_bind_text(upsert, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
            sqlite3_step(upsert);
            sqlite3_reset(upsert);
            sqlite3_step(commit);
            sqlite3_reset(commit);
        });
    state.counters["bytes"] = static_cast<double>(bytes.size());
    for (sqlite3_stmt* s : {begin, upsert, commit}) sqlite3_finalize(s);
    sqlite3_close(db);
    std::filesystem::remove(anchorFile);
}
BENCHMARK(BM_SaveChangedRecordVsAnchor)->Unit(benchmark::kMicrosecond);

}  // namespace
