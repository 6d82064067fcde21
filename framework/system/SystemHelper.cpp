/*
 * Helpers for clock arithmetic, number texts and random draws. What is measured from now reads
 * engine::WallClock anew on each call. shuffle() and pickRand() in the header get their indices
 * from drawIndex() here.
 */
#include "framework/system/SystemHelper.h"

#include "engine/text/WallClock.h"
#include "engine/device/Application.h"
#include "engine/text/Culture.h"

namespace Zelkor {

bool SystemHelper::isInternetReachable() {
    return engine::Application::internetReachability() != engine::Reachability::NotReachable;
}

float SystemHelper::getRemainSecondFromNow(std::string_view t) {
    if (t.empty()) return 0.0f;
    const std::optional<engine::DateTime> when = engine::DateTime::tryParse(t);
    if (!when) {
        Console::error("Failed getRemainSecondFromNow(), not a date {0}", std::string(t));
        return 0.0f;
    }
    return static_cast<float>((*when - engine::WallClock::now()).totalSeconds());
}

engine::DateTime SystemHelper::getDateTimeAfterNow(double second) {
    return engine::WallClock::now().addSeconds(second);
}

int32_t SystemHelper::getWeekOfYear() {
    return engine::Culture::current().weekOfYear(engine::WallClock::now());
}

float SystemHelper::tickToMS(int64_t tick) { return static_cast<float>(tick / 10000) / 1000.0f; }

std::string SystemHelper::toStr(int64_t value, bool isDigit) {
    return isDigit ? engine::format("{0:#,##0}", value) : engine::format("{0}", value);
}

int32_t SystemHelper::hourToSecond(int32_t hour) {
    // The unsigned product makes overflow wrap where a signed one would be undefined: 600000 hours
    // come out as -2134967296.
    return static_cast<int32_t>(static_cast<uint32_t>(hour) * 3600u);
}

void SystemHelper::secondToTime(int32_t totalSecond, int32_t& h, int32_t& m, int32_t& s) {
    h = totalSecond / 3600;
    // For 3725 this is 62 - 60 = 2. Division and remainder truncate toward zero, so -3725 gives
    // -1, -2, -5.
    m = totalSecond / 60 - h * 60;
    s = totalSecond % 60;
}

// count must not be 0: pickRand() tests for an empty list first, and the loop in shuffle() does
// not run for one.
int32_t SystemHelper::drawIndex(std::size_t count) {
    // The engine's integer draw takes int32 bounds; longer lists draw among the first 2^31 - 1.
    const auto bound = static_cast<int32_t>(
        std::min<std::size_t>(count, static_cast<std::size_t>(std::numeric_limits<int32_t>::max())));
    return engine::Random::range(0, bound);
}

}  // namespace Zelkor
