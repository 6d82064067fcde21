#pragma once
// Number texts in the current culture and 2D position shortcuts of transforms.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math/Vector2.h"

namespace engine {
class Transform;
}

namespace tidewake {

class ExtensionHelper {
public:
    static constexpr std::string_view strNumberFormat_0_N = "{0:N}";

    // Digits grouped by three with the culture's separator, no decimals ("1,234,567", "-1,000", "0").
    static std::string longComma(int64_t value);
    static std::string intComma(int32_t value);
    static std::string shortComma(int16_t value);
    // The standard number format: grouped, with the culture's default decimals ("1,234.50").
    static std::string doubleCommma(double value);
    static std::string floatCommma(float value);

    // Sets the world (or local) x and y, keeping z.
    static void setPositionVec2(engine::Transform& transform, engine::Vector2 position);
    static void setLocalPositionVec2(engine::Transform& transform, engine::Vector2 position);
    // The world (or local) x and y.
    static engine::Vector2 getPositionVec2(const engine::Transform& transform);
    static engine::Vector2 getLocalPositionVec2(const engine::Transform& transform);
};

}  // namespace tidewake
