#pragma once
// What the boat and crew cards share: the look of a card by its owned and equipped state, a
// gauge fill, and float values as display text.

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace tidewake {

class GearCard {
public:
    struct Parts {
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::SceneObject> lockImage;
        engine::Ref<engine::Button> buy;
        engine::Ref<engine::Button> equip;
        engine::Ref<engine::SceneObject> defaultBg;
        engine::Ref<engine::SceneObject> equippedPanel;
        engine::Ref<engine::Image> valueBg;
        engine::Color lockColor;
        engine::Color equippedValueBg;
        engine::Color unequippedValueBg;
    };

    // Equipped: only the equipped panel; owned: equip and the default background; not owned:
    // the lock, buy and the locked icon colour.
    static void applyState(const Parts& parts, bool acquired, bool equipped);
    // value / max, 0 for a maximum of 0 or less.
    static float gaugeFill(float value, float max);
    // The value truncated toward zero as decimal text (held to the int32 range; NaN is 0).
    static std::string truncatedText(float value);
};

}  // namespace tidewake
