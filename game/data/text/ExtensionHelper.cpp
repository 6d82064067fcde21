/*
 * Formats numbers for display and reads or sets the x and y of transforms. The integer helpers all
 * go through longComma, while the floating-point ones share the standard number format. The
 * position helpers repeat the same steps for world and local space.
 */
#include "game/data/text/ExtensionHelper.h"

#include "engine/core/Transform.h"
#include "engine/text/Culture.h"
#include "engine/text/Formatter.h"
#include "engine/text/NumberFormat.h"

namespace tidewake {

namespace {
constexpr std::string_view GroupedFormat = "#,##0";
}

std::string ExtensionHelper::longComma(int64_t value) {
    // If the formatter gives no value, the plain digits are returned, so 1234567 appears without
    // separators.
    return engine::text::formatInt64(value, GroupedFormat, engine::Culture::current())
        .value_or(std::to_string(value));
}

std::string ExtensionHelper::intComma(int32_t value) { return longComma(value); }

std::string ExtensionHelper::shortComma(int16_t value) { return longComma(value); }

std::string ExtensionHelper::doubleCommma(double value) { return engine::format(strNumberFormat_0_N, value); }

std::string ExtensionHelper::floatCommma(float value) { return engine::format(strNumberFormat_0_N, value); }

void ExtensionHelper::setPositionVec2(engine::Transform& transform, engine::Vector2 position) {
    // The setter takes all three coordinates, so z is read first: from (1, 2, 5), a position of
    // (7, 8) gives (7, 8, 5).
    const engine::Vector3 current = transform.position();
    transform.setPosition({position.x, position.y, current.z});
}

void ExtensionHelper::setLocalPositionVec2(engine::Transform& transform, engine::Vector2 position) {
    const engine::Vector3 current = transform.localPosition();
    transform.setLocalPosition({position.x, position.y, current.z});
}

engine::Vector2 ExtensionHelper::getPositionVec2(const engine::Transform& transform) {
    const engine::Vector3 p = transform.position();
    return {p.x, p.y};
}

engine::Vector2 ExtensionHelper::getLocalPositionVec2(const engine::Transform& transform) {
    const engine::Vector3 p = transform.localPosition();
    return {p.x, p.y};
}

}  // namespace tidewake
