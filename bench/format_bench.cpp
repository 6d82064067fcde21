// Text formatting and parsing costs: the composite formatter over typical game arguments, the
// default text of a double, the general date form and the lenient date parser.

#include <benchmark/benchmark.h>

#include "engine/text/DateTime.h"
#include "engine/text/Culture.h"
#include "engine/text/FloatText.h"
#include "engine/text/Formatter.h"

namespace {

void FormatGoldLine(benchmark::State& state) {
    int64_t gold = 1'234'567;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::format("{0} of {1:#,##0} gold, {2:0.#}m", 3, gold, 12.34));
        ++gold;
    }
}
BENCHMARK(FormatGoldLine);

void DoubleDefaultText(benchmark::State& state) {
    double value = 0.1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::text::doubleToText(value));
        value += 0.2;
    }
}
BENCHMARK(DoubleDefaultText);

void DateGeneralForm(benchmark::State& state) {
    const engine::DateTime t(2024, 3, 5, 14, 3, 9);
    for (auto _ : state) benchmark::DoNotOptimize(t.toString());
}
BENCHMARK(DateGeneralForm);

void DateLenientParse(benchmark::State& state) {
    const engine::Culture& german = *engine::Culture::find("de-DE");
    for (auto _ : state) benchmark::DoNotOptimize(engine::DateTime::tryParse("05.03.2024 14:03:09", german));
}
BENCHMARK(DateLenientParse);

}  // namespace
