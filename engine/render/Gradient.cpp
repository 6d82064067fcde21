/*
 * Evaluates colour and alpha separately through one template, sample(), and joins the results.
 * sample() relies on keys sorted by time, which setKeys() ensures for both lists.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

#include "engine/core/math/Mathf.h"

namespace engine {

namespace {
// Interpolates a keyed channel: keys sorted by time; get(k) gives the key's value.
template <class Key, class Value, class Get>
Value sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // The two end checks above leave a time strictly inside the key range, so next is neither
    // begin() nor end() and next - 1 exists.
    auto next =
        std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float v) { return k.time < v; });
    if (mode == GradientMode::Fixed || next->time == t) return get(*next);
    const Key& prev = *(next - 1);
    // The divisor is above 0, as prev.time < t < next->time here. With keys at 0.2 and 0.6, t =
    // 0.3 gives f = 0.1 / 0.4 = 0.25, a quarter of the way.
    const float f = (t - prev.time) / (next->time - prev.time);
    return get(prev) + (get(*next) - get(prev)) * f;
}

template <class Key>
void sortByTime(std::vector<Key>& keys) {
    for (Key& k : keys) k.time = Mathf::clamp01(k.time);
    // Stable, so keys with equal times keep the caller's order. Two inner keys at 0.5 make a hard
    // step: the first applies at 0.5, the second just after it.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}
}  // namespace

Gradient::Gradient()
    : m_colorKeys{{Color::white(), 0.0f}, {Color::white(), 1.0f}}, m_alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::setKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    m_colorKeys = std::move(colorKeys);
    m_alphaKeys = std::move(alphaKeys);
    sortByTime(m_colorKeys);
    sortByTime(m_alphaKeys);
}

Color Gradient::evaluate(float time) const {
    const float t = Mathf::clamp01(time);  // NaN stays NaN in clamp; treat it as 0
    // A NaN would fail both end checks in sample() and make lower_bound return begin(), so next -
    // 1 would lie before the first key.
    const float at = t == t ? t : 0.0f;
    Color rgb =
        sample(m_colorKeys, at, m_mode, Color::white(), [](const GradientColorKey& k) { return k.color; });
    float a = sample(m_alphaKeys, at, m_mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, a};
}

}  // namespace engine
