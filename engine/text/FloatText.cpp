#include "engine/text/FloatText.h"

#include "engine/text/NumberFormat.h"

namespace engine::text {

// The general format never fails for floating point.
std::string floatToText(float value, const Culture& culture) {
    return formatFloat(value, "G", culture).value_or("");
}

std::string doubleToText(double value, const Culture& culture) {
    return formatDouble(value, "G", culture).value_or("");
}

}  // namespace engine::text
