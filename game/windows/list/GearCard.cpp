// The gear lists: boats, crews, option items.
#include "game/windows/list/GearCard.h"

#include <cmath>


namespace tidewake {

namespace {

void setActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.get()) o->setActive(active);
}

template <class C>
void setActive(const engine::Ref<C>& component, bool active) {
    if (C* c = component.get()) c->sceneObject().setActive(active);
}

}  // namespace

void GearCard::applyState(const Parts& parts, bool acquired, bool equipped) {
    // The equipped look needs both flags: equipped without acquired is drawn as a locked card with
    // the buy button.
    const bool shownEquipped = acquired && equipped;
    if (engine::Image* icon = parts.icon.get()) icon->setColor(acquired ? engine::Color::white() : parts.lockColor);
    setActive(parts.lockImage, !acquired);
    setActive(parts.buy, !acquired);
    setActive(parts.equip, acquired && !equipped);
    setActive(parts.defaultBg, !shownEquipped);
    setActive(parts.equippedPanel, shownEquipped);
    if (engine::Image* bg = parts.valueBg.get())
        bg->setColor(shownEquipped ? parts.equippedValueBg : parts.unequippedValueBg);
}

// The ratio is not capped, so 150 of 100 gives 1.5; a NaN maximum fails the comparison and gives
// 0.
float GearCard::gaugeFill(float value, float max) { return max > 0.0f ? value / max : 0.0f; }

std::string GearCard::truncatedText(float value) {
    if (std::isnan(value)) return "0";
    const float t = std::trunc(value);
    // Tested before the cast, since converting an out-of-range float to int32_t is undefined. The
    // upper literal rounds to 2147483648 as a float, so the largest value that gets past is
    // 2147483520.
    if (t >= 2147483647.0f) return "2147483647";
    if (t <= -2147483648.0f) return "-2147483648";
    return std::to_string(static_cast<int32_t>(t));
}

}  // namespace tidewake
