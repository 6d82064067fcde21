// Screen fitting, the safe area and the frame-rate display: components of the window canvases.
#include "game/windows/screen/CanvasMatchWidthOrHeight.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

namespace tidewake {

float CanvasMatchWidthOrHeight::matchFor(int32_t width, int32_t height) {
    const float ratio = static_cast<float>(height) / static_cast<float>(width);
    return ratio >= 0.6f ? 0.0f : 1.0f;
}

void CanvasMatchWidthOrHeight::onAwake() {
    engine::CanvasScaler* scaler = sceneObject().getComponent<engine::CanvasScaler>().get();
    if (!scaler) return;
    scaler->setMatchWidthOrHeight(matchFor(engine::Screen::width(), engine::Screen::height()));
}

}  // namespace tidewake
