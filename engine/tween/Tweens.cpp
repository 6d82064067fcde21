#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/PhaseBinding.h"
#include "engine/core/Time.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/ValueTween.h"
#include "engine/core/StateRegistry.h"

namespace engine {

namespace {

struct Registry {
    std::vector<std::shared_ptr<TweenCore>> tweens;  // creation order
    bool advancing = false;
};

// Never destroyed: objects and tweens may outlive other statics at exit.
Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

// Adds the phase-8 hook to the current player unless the one added before is still there.
void ensureHooked() {
    static PhaseBinding* binding = new PhaseBinding{
        {FrameSchedule::kTweens,
         [](const FrameContext& frame) { Tweens::advance(frame.deltaTime, frame.unscaledDeltaTime); }}};
    binding->ensure();
}

template <class T>
Tween makeValue(TweenTarget target, std::function<T()> get, std::function<void(T)> set, T end,
                float duration) {
    return Tweens::add(
        std::make_shared<ValueTween<T>>(std::move(target), std::move(get), std::move(set), end, duration));
}

}  // namespace

Tween Tweens::add(std::shared_ptr<TweenCore> core) {
    if (!core) return {};
    ensureHooked();
    registry().tweens.push_back(core);
    return Tween(core);
}

Tween Tweens::to(TweenTarget target, std::function<float()> get, std::function<void(float)> set, float end,
                 float duration) {
    return makeValue<float>(std::move(target), std::move(get), std::move(set), end, duration);
}

Tween Tweens::to(TweenTarget target, std::function<Vector2()> get, std::function<void(Vector2)> set,
                 Vector2 end, float duration) {
    return makeValue<Vector2>(std::move(target), std::move(get), std::move(set), end, duration);
}

Tween Tweens::to(TweenTarget target, std::function<Vector3()> get, std::function<void(Vector3)> set,
                 Vector3 end, float duration) {
    return makeValue<Vector3>(std::move(target), std::move(get), std::move(set), end, duration);
}

Tween Tweens::to(TweenTarget target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                 float duration) {
    return makeValue<Color>(std::move(target), std::move(get), std::move(set), end, duration);
}

Tween Tweens::path(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type,
                   PathSpace space) {
    return add(std::make_shared<PathTween>(transform, std::move(waypoints), duration, type, space));
}

int32_t Tweens::kill(const void* target, bool complete) {
    if (!target) return 0;
    auto& list = registry().tweens;
    int32_t killed = 0;
    // Completions may make tweens (also on this target): those stay.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        std::shared_ptr<TweenCore> core = list[i];  // kept: a completion may reset the engine
        if (core->isActive() && core->targetIdentity() == target) {
            core->kill(complete);
            ++killed;
        }
    }
    if (!registry().advancing) std::erase_if(list, [](const auto& c) { return !c->isActive(); });
    return killed;
}

bool Tweens::isTweening(const void* target) {
    if (!target) return false;
    const auto& list = registry().tweens;
    return std::any_of(list.begin(), list.end(),
                       [target](const auto& c) { return c->isActive() && c->targetIdentity() == target; });
}

std::size_t Tweens::activeCount() {
    const auto& list = registry().tweens;
    return static_cast<std::size_t>(
        std::count_if(list.begin(), list.end(), [](const auto& c) { return c->isActive(); }));
}

void Tweens::advance(float scaledSeconds, float unscaledSeconds) {
    Registry& r = registry();
    if (r.advancing) return;  // a callback cannot advance the tweens again inside an advance
    r.advancing = true;
    // Tweens made by callbacks meanwhile wait for the next frame: stop at the count taken here.
    // Nothing is erased during the loop, so the entries stay put (the vector may grow).
    const std::size_t count = r.tweens.size();
    for (std::size_t i = 0; i < count && i < r.tweens.size(); ++i) {
        TweenCore* core = r.tweens[i].get();
        core->advance(scaledSeconds, unscaledSeconds);
    }
    r.advancing = false;
    std::erase_if(r.tweens, [](const auto& c) { return !c->isActive(); });
}

void Tweens::reset() {
    Registry& r = registry();
    for (auto& c : r.tweens) c->kill(false);
    if (!r.advancing) r.tweens.clear();
}

namespace {
const StateReset kTweensReset{ResetOrder::kTweens, "Tweens", &Tweens::reset};
}  // namespace

}  // namespace engine
