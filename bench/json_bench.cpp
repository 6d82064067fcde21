// Encoding and decoding a record of 20 fields, about the size of the larger saved records.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace {

enum class Slot : int32_t { Main = 0, Sub = 1 };

// Used in two ways: as the element type of Record::maps, and as the small target of the wide read,
// where tableId is its one field present in the text.
struct Entry {
    int32_t tableId = 0;
    bool isEntry = false;
    static constexpr auto jsonFields() {
        return std::tuple{engine::jsonField("tableId", &Entry::tableId),
                          engine::jsonField("isEntry", &Entry::isEntry)};
    }
};

// The default values are the workload: the encoder writes them and the decoder's input is made
// from them, so changing one shifts the timings of both. Together they cover flags, both integer
// widths, an enum, floating point, strings, optionals and nested lists.
struct Record {
    bool isActiveBgm = true;
    bool isActiveSE = true;
    bool isAskReview = false;
    bool isNoAds = false;
    int64_t caughtFishCount = 1234567;
    bool isShowCartoon = true;
    // Above the 32-bit maximum of 2147483647, so this value needs the 64-bit type.
    int64_t gold = 9876543210;
    int32_t equipId = 3;
    int32_t curMapId = 2;
    int32_t rodId = 101;
    int32_t reelId = 201;
    int32_t lineId = 301;
    Slot slot = Slot::Sub;
    float rate = 0.75f;
    // A third has no finite decimal form, unlike the 0.75 above, so this field exercises the long
    // case of number text.
    double ratio = 1.0 / 3;
    std::string name = "harbour";
    std::optional<std::string> startTime = "2024-03-01 12:34:56";
    // Left without a value, so with startTime both states of an optional are covered.
    std::optional<std::string> reserveEndTime;
    std::vector<int32_t> fishIds = {1, 2, 3, 5, 8, 13, 21, 34};
    std::vector<Entry> maps = {{1, true}, {2, true}, {3, false}};
    static constexpr auto jsonFields() {
        using engine::jsonField;
        // Pairs each JSON name with a member pointer. The list is kept by hand, so a field added
        // to the struct must be added here too to take part.
        return std::tuple{jsonField("isActiveBgm", &Record::isActiveBgm),
                          jsonField("isActiveSE", &Record::isActiveSE),
                          jsonField("isAskReview", &Record::isAskReview),
                          jsonField("isNoAds", &Record::isNoAds),
                          jsonField("caughtFishCount", &Record::caughtFishCount),
                          jsonField("isShowCartoon", &Record::isShowCartoon),
                          jsonField("gold", &Record::gold),
                          jsonField("equipId", &Record::equipId),
                          jsonField("curMapId", &Record::curMapId),
                          jsonField("rodId", &Record::rodId),
                          jsonField("reelId", &Record::reelId),
                          jsonField("lineId", &Record::lineId),
                          jsonField("slot", &Record::slot),
                          jsonField("rate", &Record::rate),
                          jsonField("ratio", &Record::ratio),
                          jsonField("name", &Record::name),
                          jsonField("startTime", &Record::startTime),
                          jsonField("reserveEndTime", &Record::reserveEndTime),
                          jsonField("fishIds", &Record::fishIds),
                          jsonField("maps", &Record::maps)};
    }
};

void BM_JsonEncodeRecord(benchmark::State& state) {
    // Built before the loop, so the timing covers the encoding and the life of the result string,
    // not the record's construction.
    const Record record;
    for (auto _ : state) {
        std::string text = engine::toJson(record);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_JsonEncodeRecord);

void BM_JsonDecodeRecord(benchmark::State& state) {
    // Produced by the encoder rather than written out, so the input follows any change to the
    // record's fields or defaults.
    const std::string text = engine::toJson(Record{});
    for (auto _ : state) {
        // A new record for each pass keeps decoded values from carrying over; building its default
        // strings and lists is therefore part of the measured time.
        Record record;
        const engine::JsonReadResult result = engine::fromJson(text, record);
        if (!result.ok()) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(record);
    }
    // Total bytes read over all passes, from which the library reports throughput.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonDecodeRecord);

}  // namespace

namespace {

// A record whose object has n members (unknown to the record): the reader must stay linear-ish.
std::string wideText(int64_t members) {
    // Two members give {"m0":0,"m1":1,"tableId":7}. The known member comes last, behind all the
    // unknown ones. At least one member is required, because the comma before tableId is added
    // unconditionally.
    std::string text = "{";
    for (int64_t i = 0; i < members; ++i) {
        if (i) text += ',';
        text += "\"m" + std::to_string(i) + "\":" + std::to_string(i);
    }
    text += ",\"tableId\":7}";
    return text;
}

void BM_ReadWideRecord(benchmark::State& state) {
    const std::string text = wideText(state.range(0));
    for (auto _ : state) {
        Entry entry;
        benchmark::DoNotOptimize(engine::fromJson(text, entry));
    }
    // Gives the complexity fit its N, the member count. Text length grows slightly faster than N,
    // as member 999 takes 10 characters and member 99999 takes 14.
    state.SetComplexityN(state.range(0));
}
// Runs at 1000, 10000 and 100000 members.
BENCHMARK(BM_ReadWideRecord)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

// The anchor: plain nlohmann::json (a sorted map) parsing the same text.
void BM_ReadWideRecordAnchor(benchmark::State& state) {
    const std::string text = wideText(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetComplexityN(state.range(0));
}
// The sizes match those of the record benchmark, so the two can be compared row by row.
BENCHMARK(BM_ReadWideRecordAnchor)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

namespace {

// The same text through the ordered reader of settings assets and sprite metadata, which keeps the
// members in file order: it must stay linear too.
void BM_ReadWideOrderedJson(benchmark::State& state) {
    const std::string text = wideText(state.range(0));
    for (auto _ : state) {
        // Declared inside the loop so that each parse starts from an empty value.
        engine::Json value;
        benchmark::DoNotOptimize(engine::json_detail::parse(text, value));
    }
    state.SetComplexityN(state.range(0));
}
// The library inserts powers of the multiplier between the two ends, so the sizes are 10000,
// 16384, 65536 and 160000.
BENCHMARK(BM_ReadWideOrderedJson)
    ->RangeMultiplier(4)
    ->Range(10000, 160000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
