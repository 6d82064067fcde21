/*
 * Hides the title's whole scene object once its animation has ended.
 */
#include "game/windows/hud/UITitle.h"

namespace tidewake {

void UITitle::onAnimationEndEvent() { sceneObject().setActive(false); }

}  // namespace tidewake
