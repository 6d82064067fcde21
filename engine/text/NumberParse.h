#pragma once
// Number parsing in a culture, as the platform's default styles read numbers. Integers: optional
// white space around, an optional leading sign, decimal digits only ("7.5", "1,000" and values
// past the type's range fail). Floating point: white space around, a leading sign, digits with
// the culture's group separators in the integer part, the culture's decimal separator, an
// exponent ("1.5e3"), and the culture's NaN and infinity symbols; a value past the type's range
// fails, a value too small for it reads as zero. Every function returns nullopt on failure.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/text/Culture.h"

namespace engine::text {

std::optional<int32_t> parseInt32(std::string_view text, const Culture& culture = Culture::current());
std::optional<int64_t> parseInt64(std::string_view text, const Culture& culture = Culture::current());
std::optional<float> parseFloat(std::string_view text, const Culture& culture = Culture::current());
std::optional<double> parseDouble(std::string_view text, const Culture& culture = Culture::current());

}  // namespace engine::text
