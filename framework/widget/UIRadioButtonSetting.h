#pragma once
// The look a radio button takes in one state: its image's sprite and colour, its text's colour.

#include <memory>

#include "engine/core/math/Color.h"
#include "engine/resources/Sprite.h"

namespace Zelkor {

struct UIRadioButtonSetting {
    std::shared_ptr<engine::Sprite> sprite;
    engine::Color spriteColor = engine::Color::white();
    engine::Color textColor = engine::Color::white();
};

}  // namespace Zelkor
