#pragma once
// A curve of keys (time, value, in and out tangents) evaluated by cubic Hermite interpolation
// between neighbouring keys. Outside the keys the wrap modes decide (clamped by default).

#include <cstdint>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes (value per second) arriving at and leaving the key; an infinite slope makes the
    // segment hold the earlier key's value (a step).
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float in = 0.0f, float out = 0.0f)
        : time(t), value(v), inTangent(in), outTangent(out) {}
};

enum class WrapMode : int32_t {
    Once = 1,          // as Clamp for curves
    Loop = 2,          // repeats the keyed span
    PingPong = 4,      // runs the keyed span forwards and backwards
    Default = 0,       // as Clamp
    ClampForever = 8,  // holds the end keys' values
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; of keys sharing a time, the first stays.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-curve with flat ends between the two points.
    static AnimationCurve easeInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // A flat line of value between the two times.
    static AnimationCurve constant(float timeStart, float timeEnd, float value);

    // Value at time: 0 without keys, the key's value with one key; between keys Hermite
    // interpolation; outside the keys the pre- and post-wrap modes (clamped by default).
    float evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return m_keys; }
    void setKeys(std::vector<Keyframe> keys);
    int32_t length() const { return static_cast<int32_t>(m_keys.size()); }
    // Adds a key in time order; returns its index, or -1 when a key already has that time.
    int32_t addKey(Keyframe key);
    int32_t addKey(float time, float value) { return addKey(Keyframe(time, value)); }
    // Removes key i; out of range logs an error.
    void removeKey(int32_t index);

    WrapMode preWrapMode() const { return m_preWrap; }
    void setPreWrapMode(WrapMode mode) { m_preWrap = mode; }
    WrapMode postWrapMode() const { return m_postWrap; }
    void setPostWrapMode(WrapMode mode) { m_postWrap = mode; }

private:
    float evaluateInside(float time) const;

    std::vector<Keyframe> m_keys;
    WrapMode m_preWrap = WrapMode::ClampForever;
    WrapMode m_postWrap = WrapMode::ClampForever;
};

}  // namespace engine
