/*
 * Turns linear progress into eased progress with one closed formula per curve, and maps each curve
 * to its name. Progress at or past either end is settled before the switch, so the formulas only
 * see t strictly between 0 and 1. The functions keep no state.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBackC1 = 1.70158f;
constexpr float kBackC2 = kBackC1 * 1.525f;
constexpr float kBackC3 = kBackC1 + 1.0f;

float pow2(float v) { return v * v; }

// Four parabolas that meet at 1. As n1 is d1 squared, the first reaches 1 at t = 1 / d1; the next
// is centred on 1.5 / d1 and is 0.25 + 0.75 = 1 at both edges. Changing one constant alone makes
// the curve jump.
float outBounce(float t) {
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1.0f / d1) return n1 * t * t;
    if (t < 2.0f / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

}  // namespace

float easeValue(Ease ease, float t) {
    // The two guards pin the ends exactly: without them InExpo would start at 2^-10 and OutExpo
    // would stop 2^-10 short of 1.
    if (!(t > 0.0f)) return 0.0f;  // also NaN
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - pow2(1.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - pow2(-2.0f * t + 2.0f) / 2.0f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::InQuart:
            return pow2(t * t);
        case Ease::OutQuart:
            return 1.0f - pow2(pow2(1.0f - t));
        case Ease::InOutQuart:
            return t < 0.5f ? 8.0f * pow2(t * t) : 1.0f - pow2(pow2(-2.0f * t + 2.0f)) / 2.0f;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InBack:
            return kBackC3 * t * t * t - kBackC1 * t * t;
        case Ease::OutBack:
            return 1.0f + kBackC3 * std::pow(t - 1.0f, 3.0f) + kBackC1 * pow2(t - 1.0f);
        case Ease::InOutBack:
            // Both halves give 0.5 at t = 0.5, so the curve is continuous there.
            return t < 0.5f
                       ? pow2(2.0f * t) * ((kBackC2 + 1.0f) * 2.0f * t - kBackC2) / 2.0f
                       : (pow2(2.0f * t - 2.0f) * ((kBackC2 + 1.0f) * (t * 2.0f - 2.0f) + kBackC2) + 2.0f) /
                             2.0f;
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::OutBounce:
            return outBounce(t);
    }
    // Reached only for a value that is no enumerator, which then runs linearly.
    return t;
}

std::string_view easeName(Ease ease) {
    // Indexed by the enumerator's value, so the order must match Ease. A negative value wraps to a
    // huge index and also gives "Unknown".
    static constexpr std::array<std::string_view, 20> names = {
        "Linear",  "InQuad",    "OutQuad",    "InOutQuad", "InCubic",   "OutCubic",  "InOutCubic",
        "InQuart", "OutQuart",  "InOutQuart", "InSine",    "OutSine",   "InOutSine", "InBack",
        "OutBack", "InOutBack", "InExpo",     "OutExpo",   "InOutExpo", "OutBounce"};
    const auto i = static_cast<std::size_t>(ease);
    return i < names.size() ? names[i] : std::string_view("Unknown");
}

}  // namespace engine
