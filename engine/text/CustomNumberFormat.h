#pragma once
// Custom numeric formats: "0" (digit or zero), "#" (digit if significant), "." (decimal
// separator), "," (groups of three between placeholders, or ÷1000 per comma before the point),
// "%" (×100) and "‰" (×1000), "E0"/"e+00" exponents, '…' and "…" literals, "\" escapes and up
// to three sections "positive;negative;zero". Halves round away from zero.

#include <string>
#include <string_view>

#include "engine/text/Culture.h"
#include "engine/text/DecimalNumber.h"

namespace engine::text {

// Formats a number with a custom format (any text is a valid custom format).
std::string formatCustomNumber(DecimalNumber number, std::string_view format, const Culture& culture);

}  // namespace engine::text
