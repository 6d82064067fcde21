#pragma once
// The focus circle of a step closing onto a control: from twice to once its size × 1.5.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace tidewake {

class TutorialFocus {
public:
    static void closeOnto(engine::Ref<engine::RectTransform> circle, engine::SceneObject& target, float duration);
};

}  // namespace tidewake
