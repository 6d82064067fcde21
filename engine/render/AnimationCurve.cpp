/*
 * Turns a time into a value by finding the two keys around it and blending them with a cubic. The
 * constructor and setKeys sort the keys and drop repeated times, and addKey inserts in place, so
 * m_keys stays in strictly ascending time; the binary searches and the division by a segment's
 * length rely on that. evaluate() first maps the time into the keyed span by the wrap modes, then
 * evaluateInside() does the interpolation.
 */
#include "engine/render/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/math/Mathf.h"

namespace engine {

namespace {
// The stable sort keeps keys of equal time in their given order, and unique keeps the first of
// each run: times 2, 1, 2 become 1 and the first 2. Sorting must come first, as unique compares
// only neighbours.
void sortKeys(std::vector<Keyframe>& keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
}
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) { sortKeys(m_keys); }

AnimationCurve AnimationCurve::linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below, so the result is a single key and valueEnd is
    // dropped.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // With both inner tangents equal to the slope the cubic becomes a straight line: from (0, 1)
    // to (2, 5) the slope is 2 and time 1 gives 3. The outer tangents are not read by the
    // interpolation.
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::easeInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // Zero tangents leave only the two value weights: from 0 to 10, a quarter of the way gives
    // 1.5625, not 2.5.
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::constant(float timeStart, float timeEnd, float value) {
    return linear(timeStart, value, timeEnd, value);
}

void AnimationCurve::setKeys(std::vector<Keyframe> keys) {
    m_keys = std::move(keys);
    sortKeys(m_keys);
}

// Finds the first key not earlier than the new one and inserts before it: adding time 2 to keys at
// 0, 1 and 3 returns 2. Indices from there on move up by one.
int32_t AnimationCurve::addKey(Keyframe key) {
    auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != m_keys.end() && at->time == key.time) return -1;
    at = m_keys.insert(at, key);
    return static_cast<int32_t>(at - m_keys.begin());
}

void AnimationCurve::removeKey(int32_t index) {
    if (index < 0 || index >= length()) {
        Log::error("AnimationCurve::removeKey: index " + std::to_string(index) + " out of range");
        return;
    }
    // Later keys move down by one index; the order by time is kept.
    m_keys.erase(m_keys.begin() + index);
}

float AnimationCurve::evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    if (m_keys.size() == 1) return m_keys.front().value;
    const float t0 = m_keys.front().time;
    const float t1 = m_keys.back().time;
    const float span = t1 - t0;
    // NaN reads as the start; infinities as the end they point to.
    if (std::isnan(time)) return m_keys.front().value;
    // Handled before wrapping, where an infinite offset has no remainder. The wrap modes are not
    // consulted here.
    if (std::isinf(time)) return time < 0.0f ? m_keys.front().value : m_keys.back().value;
    // A time inside the span, both ends included, takes the clamp branch and stays as it is. So
    // with Loop the exact end time reads the last key, and wrapping starts only beyond it.
    WrapMode mode = time < t0 ? m_preWrap : (time > t1 ? m_postWrap : WrapMode::ClampForever);
    switch (mode) {
        case WrapMode::Loop:
            // The offset is taken from the first key because the span need not start at 0. With
            // keys from 1 to 3, time 3.5 has offset 2.5: Loop reads the curve at 1.5, PingPong, on
            // its way back, at 2.5.
            time = t0 + Mathf::repeat(time - t0, span);
            break;
        case WrapMode::PingPong:
            time = t0 + Mathf::pingPong(time - t0, span);
            break;
        default:
            time = Mathf::clamp(time, t0, t1);
            break;
    }
    return evaluateInside(time);
}

float AnimationCurve::evaluateInside(float time) const {
    // The segment [k0, k1] holding time: the last key whose time is not after it.
    auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    if (next == m_keys.begin()) return m_keys.front().value;
    // Reached at the last key's own time, where no following key exists to form a segment.
    if (next == m_keys.end()) return m_keys.back().value;
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    const float dt = k1.time - k0.time;
    // An infinite slope would turn the sum below into infinity or NaN. The step lasts until k1's
    // own time, when k1 becomes the start of the next segment.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite weights: at s = 0 only h00 is 1, at s = 1 only h01, so the curve passes through both
    // keys. The tangents are slopes per unit of time while s runs from 0 to 1, hence their factor
    // dt.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace engine
