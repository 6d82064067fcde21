#pragma once
// Numeric format strings. Standard formats are a letter and an optional precision of up to two
// digits: D (integers: minimum digits, "D2" → "07"), X (integers: hexadecimal), N (digit groups,
// culture's decimals by default, "N0"), F (fixed, 2 decimals by default), E (scientific, 6
// decimals), G (general; also the empty format) and R (round trip, floating point only). Any
// other text is a custom format (see CustomNumberFormat.h). nullopt means an invalid format: an
// unknown standard letter, or D/X on a floating-point value.
//
// Doubles are formatted from 15 significant digits and floats from 7, so the default forms are
// "0.3" for 0.1 + 0.2 and "15" for 0.15f * 100; NaN and infinities print the culture's symbols.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/Culture.h"

namespace engine::text {

std::optional<std::string> formatInt32(int32_t value, std::string_view format, const Culture& culture);
std::optional<std::string> formatInt64(int64_t value, std::string_view format, const Culture& culture);
std::optional<std::string> formatUInt64(uint64_t value, std::string_view format, const Culture& culture);
std::optional<std::string> formatDouble(double value, std::string_view format, const Culture& culture);
std::optional<std::string> formatFloat(float value, std::string_view format, const Culture& culture);

}  // namespace engine::text
