#include "app/HeadlessRun.h"

#include <cmath>

namespace tidewake {

int64_t HeadlessRun::run(engine::Player& player, const AppOptions& options) {
    player.setFrameTime(options.frameTime);
    int64_t frames = 0;
    if (options.frames) {
        frames = *options.frames;
    } else {
        const double seconds = options.seconds.value_or(10.0);
        // Frames whose summed time reaches the seconds (a whole frame for a part of one).
        const double count = std::ceil(seconds / options.frameTime - 1e-9);
        frames = count > 1e12 ? int64_t{1000000000000} : static_cast<int64_t>(count);
    }
    int64_t ran = 0;
    while (ran < frames && !player.hasQuit()) {
        player.step(options.frameTime);
        ++ran;
    }
    return ran;
}

}  // namespace tidewake
