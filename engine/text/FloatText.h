#pragma once
// The default text form of floating-point numbers, as the game printed them: a float with up to
// 7 significant digits ("15" for 0.15f * 100, "0.3333333" for 1.0f / 3), a double with up to 15
// ("0.3" for 0.1 + 0.2); E notation from 1E+07 (float) or 1E+15 (double) up and below 1E-04
// ("1E-05"); "NaN", "Infinity", "-Infinity"; the culture's decimal separator.

#include <string>

#include "engine/text/Culture.h"

namespace engine::text {

std::string floatToText(float value, const Culture& culture = Culture::current());
std::string doubleToText(double value, const Culture& culture = Culture::current());

}  // namespace engine::text
