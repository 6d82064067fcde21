// One preference write committed to the SQLite store, as the save store does for every change.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/prefs/SqlitePreferenceStore.h"

namespace {

void BM_PreferenceSetStringAndSave(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "tidewake-prefs-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    {
        auto store = engine::SqlitePreferenceStore::open(std::filesystem::path(folder) / "preferences.db");
        if (!store) {
            state.SkipWithError("cannot open the store");
        } else {
            // About the size of an enciphered save record.
            const std::string value(static_cast<std::size_t>(state.range(0)), 'Q');
            int64_t round = 0;
            for (auto _ : state) {
                store->setString("Currency", value + std::to_string(++round));
                if (!store->save()) state.SkipWithError("save failed");
            }
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_PreferenceSetStringAndSave)->Arg(64)->Arg(2048)->Unit(benchmark::kMicrosecond);

}  // namespace
