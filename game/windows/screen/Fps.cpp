/*
 * A routine started once rewrites the label text, and the GUI callback draws whatever was written
 * last. The routine tests debug mode only at its start, the drawing on every call.
 */
#include "game/windows/screen/Fps.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/math/Rect.h"
#include "engine/render/GUI.h"
#include "engine/routine/Wait.h"
#include "game/data/settings/DebugSettings.h"

namespace tidewake {

void Fps::onStart() { startRoutine(coFps()); }

engine::Routine Fps::coFps() {
    if (!DebugSettings::instance().isDebugMode()) co_return;
    style.textColor = textColor;
    style.fontSize = 15;
    for (;;) {
        if (engine::Time::timeScale() == 1.0f) {
            co_await engine::seconds(0.1f);
            const float dt = engine::Time::deltaTime();
            // The rate comes from a single frame, not an average: 0.02 s gives 50. A zero delta
            // gives 0 instead of a division by zero.
            count = dt > 0.0f ? 1.0f / dt : 0.0f;
            // Halves go to the even neighbour.
            label =
                "FPS :" + std::to_string(static_cast<long long>(std::nearbyint(static_cast<double>(count))));
        } else {
            label = "Pause";
        }
        co_await engine::seconds(0.5f);
    }
}

void Fps::onGui() {
    if (!DebugSettings::instance().isDebugMode()) return;
    engine::GUI::label(engine::Rect(5.0f, 10.0f, 100.0f, 25.0f), label, style);
}

}  // namespace tidewake
