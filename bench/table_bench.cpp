// Loading a 2,000-row enciphered design table (read, decipher each line, cut cells, parse rows)
// next to a plain std::getline split of the same file, so the cost of the cipher and the row
// parsing shows as a ratio. The plain table load sits between the two.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "framework/crypto/AES.h"
#include "framework/table/Table.h"
#include "framework/table/TableRow.h"

namespace {

constexpr int kRows = 2000;
constexpr const char* kKey = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
constexpr const char* kIv = "8ODQwLCgkIBwYFBAMCAQAA==";

// A fish-like row: eleven cells of every reader kind.
class BenchRow : public Zelkor::TableRow {
public:
    void parse(const Cells& cells, int32_t& i) override {
        TableRow::parse(cells, i);
        active = toBool(cells, i);
        resId = toInt(cells, i);
        spriteName = toString(cells, i);
        fishType = toInt(cells, i);
        nameId = toInt(cells, i);
        descId = toInt(cells, i);
        sizeType = toInt(cells, i);
        power = toFloat(cells, i);
        price = toInt(cells, i);
        collectTime = toFloat(cells, i);
    }
    bool active = false;
    int32_t resId = 0, fishType = 0, nameId = 0, descId = 0, sizeType = 0, price = 0;
    std::string spriteName;
    float power = 0.0f, collectTime = 0.0f;
};

struct Fixture {
    std::filesystem::path root;
    std::filesystem::path enciphered;
    Fixture() {
        root = std::filesystem::temp_directory_path() / "tidewake_table_bench";
        std::filesystem::create_directories(root / "Table");
        std::ostringstream plain, secret;
        const std::string header =
            "id\tactive\tresId\tspriteName\tfishType\tnameId\tdescId\tsize\tpower\tprice\tcollectTime\r\n";
        plain << header;
        secret << header;
        for (int id = 1; id <= kRows; ++id) {
            std::ostringstream line;
            line << id << "\t1\t" << 1000 + id << "\tfish_" << id << "\t" << id % 3 << "\t" << 20000 + id
                 << "\t" << 30000 + id << "\t" << 1 + id % 4 << "\t" << id * 0.25 << "\t" << id * 10 << "\t"
                 << 60.5;
            plain << line.str() << "\r\n";
            secret << Zelkor::AES::Encode(line.str(), kIv, kKey) << "\r\n";
        }
        std::ofstream(root / "Table" / "PlainTable.txt", std::ios::binary) << plain.str();
        enciphered = root / "Table" / "SecretTable.txt";
        std::ofstream(enciphered, std::ios::binary) << secret.str();
        engine::Resources::setRoot(root.string());
    }
};

const Fixture& fixture() {
    static const Fixture f;
    return f;
}

void BM_LoadEncipheredTable(benchmark::State& state) {
    fixture();
    for (auto _ : state) {
        // A fresh root empties the resource cache, so each load reads the file as the split does.
        engine::Resources::setRoot(fixture().root.string());
        Zelkor::Table<BenchRow> table;
        table.load("Table/SecretTable", kIv, kKey);
        if (table.rowCount() != kRows) state.SkipWithError("rows missing");
        benchmark::DoNotOptimize(table.rowCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_LoadEncipheredTable)->Unit(benchmark::kMillisecond);

void BM_LoadPlainTable(benchmark::State& state) {
    fixture();
    for (auto _ : state) {
        engine::Resources::setRoot(fixture().root.string());
        Zelkor::Table<BenchRow> table;
        table.load("Table/PlainTable", "", "");
        if (table.rowCount() != kRows) state.SkipWithError("rows missing");
        benchmark::DoNotOptimize(table.rowCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_LoadPlainTable)->Unit(benchmark::kMillisecond);

// The floor: read the same enciphered file and cut it at line breaks and TABs, nothing more.
void BM_GetlineSplitSameFile(benchmark::State& state) {
    const std::filesystem::path& file = fixture().enciphered;
    for (auto _ : state) {
        std::ifstream in(file, std::ios::binary);
        std::string line;
        std::vector<std::string> cells;
        std::size_t count = 0;
        while (std::getline(in, line)) {
            cells.clear();
            std::istringstream parts(line);
            std::string cell;
            while (std::getline(parts, cell, '\t')) cells.push_back(cell);
            count += cells.size();
        }
        benchmark::DoNotOptimize(count);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_GetlineSplitSameFile)->Unit(benchmark::kMillisecond);

}  // namespace
