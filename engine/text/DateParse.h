#pragma once
// The lenient date and time parser behind DateTime::tryParse. It reads a date and/or a time in
// any order, separated by white space (or ISO's 'T'):
//   date: three numbers separated by '/', '-', '.' or the culture's date separator; a first
//         number of four digits means year-month-day, otherwise the order of the culture's
//         short date pattern applies (month-day-year invariant, day-month-year in "de-DE");
//         a two-digit year means 1930..2029;
//   time: h:mm, h:mm:ss or h:mm:ss followed by '.' (or the culture's decimal separator) and up
//         to seven fraction digits (more are cut), optionally with the culture's or the
//         invariant AM/PM designator.
// A time alone falls on today's date (WallClock), a date alone on midnight. Offsets and a
// trailing "Z" are refused: these times are naive and there is no zone to convert to.

#include <optional>
#include <string_view>

#include "engine/text/DateTime.h"
#include "engine/text/Culture.h"

namespace engine::text {

// Parses a date and time; nullopt when the text is not one. Never throws.
std::optional<DateTime> parseDateTime(std::string_view text, const Culture& culture);

}  // namespace engine::text
