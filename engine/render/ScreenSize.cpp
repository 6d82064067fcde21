/*
 * Keeps one process-wide screen size, built on first use from the default constants and restored
 * from them by reset().
 */
#include "engine/render/ScreenSize.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
struct State {
    int32_t width = ScreenSize::DefaultWidth;
    int32_t height = ScreenSize::DefaultHeight;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

int32_t ScreenSize::width() { return state().width; }
int32_t ScreenSize::height() { return state().height; }

void ScreenSize::set(int32_t width, int32_t height) {
    if (width < 1 || height < 1) Log::error("ScreenSize::set: the screen size must be at least 1 x 1");
    // Each side is corrected on its own, so set(0, 500) logs an error and stores 1 x 500.
    state().width = width < 1 ? 1 : width;
    state().height = height < 1 ? 1 : height;
}

void ScreenSize::reset() { state() = State{}; }

}  // namespace engine
