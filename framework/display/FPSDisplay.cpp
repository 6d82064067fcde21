/*
 * Smooths the frame time on each update and draws it as one label in the GUI pass.
 */
#include "framework/display/FPSDisplay.h"

#include "engine/core/Time.h"
#include "engine/text/Formatter.h"

namespace Zelkor {

// Starting from 0, two frames of 0.02 s give 0.002 and then 0.0038.
void FPSDisplay::onUpdate() { deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

void FPSDisplay::onGui() {
    engine::Rect rect = getRect();
    drawLabel(rect, text(), getStyle());
}

std::string FPSDisplay::text() const {
    const float fps = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
    return engine::format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000.0f, fps);
}

}  // namespace Zelkor
