#pragma once
// Easing curves of the tween engine: the standard Penner formulas, mapping the linear progress t
// in [0, 1] to the eased progress (0 at 0 and 1 at 1; the Back curves overshoot in between).

#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InQuad,      // t^2
    OutQuad,     // 1 - (1 - t)^2
    InOutQuad,   // quadratic in, then out, joined at t = 0.5
    InCubic,     // t^3
    OutCubic,    // 1 - (1 - t)^3
    InOutCubic,  //
    InQuart,     // t^4
    OutQuart,    // 1 - (1 - t)^4
    InOutQuart,  //
    InSine,      // 1 - cos(t * pi / 2)
    OutSine,     // sin(t * pi / 2)
    InOutSine,   // (1 - cos(t * pi)) / 2
    InBack,      // overshoot 1.70158 below 0 at the start
    OutBack,     // overshoot 1.70158 above 1 before the end
    InOutBack,   // overshoot 1.70158 * 1.525 at both ends
    InExpo,      // 2^(10t - 10), exactly 0 at t = 0
    OutExpo,     // 1 - 2^(-10t), exactly 1 at t = 1
    InOutExpo,   //
    OutBounce,   // four decaying bounces onto 1
};

// The eased progress of t under ease; t outside [0, 1] is clamped.
float easeValue(Ease ease, float t);
// The curve's name ("OutQuad"), for messages and test names.
std::string_view easeName(Ease ease);

}  // namespace engine
