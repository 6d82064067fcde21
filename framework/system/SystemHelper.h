#pragma once

#include <algorithm>
#include <any>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/text/DateTime.h"
#include "engine/core/Random.h"
#include "engine/text/FormatArg.h"
#include "engine/text/Formatter.h"
#include "framework/console/Console.h"

namespace Zelkor {

// The names of an enumeration's values, taught by specialising:
//     template <> struct EnumNames<eChest> {
//         static constexpr std::array<std::pair<eChest, std::string_view>, 3> entries{...};
//     };
template <class E>
struct EnumNames;

// Network, date and time arithmetic, number texts, shuffles and trace dumps. No state.
class SystemHelper {
public:
    // True unless the device reports the network as not reachable.
    static bool isInternetReachable();
    // Seconds from now until the local date and time written in t (current culture); negative
    // for the past; 0 for an empty text, and 0 with an error for a text that is not a date.
    static float getRemainSecondFromNow(std::string_view t);
    // The local time second seconds from now (rounded to the millisecond).
    static engine::DateTime getDateTimeAfterNow(double second);
    // Today's week number (1..53) under the current culture's week rule and first weekday.
    static int32_t getWeekOfYear();
    // A 100 ns tick count as seconds, truncated to whole milliseconds: 15000 gives 0.001.
    static float tickToMS(int64_t tick);
    // The number as text: with digit groups ("{0:#,##0}", 1,234,567) when isDigit, else plain.
    static std::string toStr(int64_t value, bool isDigit);
    // hour * 3600 (wraps as unchecked int arithmetic).
    static int32_t hourToSecond(int32_t hour);
    // second / 60, truncating toward zero.
    static int32_t secondToMinute(int32_t second) { return second / 60; }
    // minute / 60, truncating toward zero.
    static int32_t minuteToHour(int32_t minute) { return minute / 60; }
    // Splits a number of seconds into hours, minutes and seconds: 3725 gives 1, 2, 5.
    static void secondToTime(int32_t totalSecond, int32_t& h, int32_t& m, int32_t& s);

    // Reorders in place: each index in turn swaps with one drawn from the engine's random source.
    template <class T>
    static void shuffle(std::span<T> items);
    template <class T>
    static void shuffle(std::vector<T>& list) {
        shuffle(std::span<T>(list));
    }
    template <class T, std::size_t N>
    static void shuffle(std::array<T, N>& array) {
        shuffle(std::span<T>(array));
    }
    // Exchanges two values.
    template <class T>
    static void swap(T& t1, T& t2) {
        std::swap(t1, t2);
    }
    // An item at an index drawn from the engine's random source; an empty list logs an error
    // and gives a default value.
    template <class T>
    static T pickRand(const std::vector<T>& list);

    // One trace line: title, " : ", then "key, value / " for each entry in enumeration order.
    template <class Map>
    static void toStr(std::string_view title, const Map& dic);
    // One trace line: title, " : ", then "item separator " for each item.
    template <class List>
    static void toStr(std::string_view title, const List& list, std::string_view seperator);

    // The names of all values of E in ascending order of value (E taught through EnumNames).
    template <class E>
    static std::vector<std::string> enumToStrings();

private:
    template <class V>
    static engine::FormatArg asArg(const V& value) {
        if constexpr (std::constructible_from<engine::FormatArg, const V&>) {
            return engine::FormatArg(value);
        } else if constexpr (std::is_enum_v<V>) {
            return engine::FormatArg(static_cast<std::underlying_type_t<V>>(value));
        } else {
            return engine::FormatArg::fromAny(std::any(value));
        }
    }
    static int32_t drawIndex(std::size_t count);
};

template <class T>
void SystemHelper::shuffle(std::span<T> items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto j = static_cast<std::size_t>(drawIndex(items.size()));
        std::swap(items[i], items[j]);
    }
}

template <class T>
T SystemHelper::pickRand(const std::vector<T>& list) {
    if (list.empty()) {
        Console::error(std::string_view("Failed pickRand(), the list is empty"));
        return T{};
    }
    return list[static_cast<std::size_t>(drawIndex(list.size()))];
}

template <class Map>
void SystemHelper::toStr(std::string_view title, const Map& dic) {
    std::string line(title);
    line += " : ";
    for (const auto& [key, value] : dic)
        line += engine::format("{0}, {1} / ", engine::FormatArgs{asArg(key), asArg(value)});
    Console::trace(line);
}

template <class List>
void SystemHelper::toStr(std::string_view title, const List& list, std::string_view seperator) {
    std::string line(title);
    line += " : ";
    for (const auto& item : list)
        line += engine::format("{1} {0} ", engine::FormatArgs{engine::FormatArg(seperator), asArg(item)});
    Console::trace(line);
}

template <class E>
std::vector<std::string> SystemHelper::enumToStrings() {
    auto entries = EnumNames<E>::entries;
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return static_cast<std::underlying_type_t<E>>(a.first) <
               static_cast<std::underlying_type_t<E>>(b.first);
    });
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const auto& entry : entries) names.emplace_back(entry.second);
    return names;
}

}  // namespace Zelkor
