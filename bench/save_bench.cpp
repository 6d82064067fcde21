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
#include "tests/game/data/save/SampleRecords.h"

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
    const auto record = tidewake::samples::sampleAquarium(3, static_cast<int>(state.range(0)),
                                                          engine::DateTime(2024, 6, 1, 12, 0, 0));
    for (auto _ : state) {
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

}  // namespace
