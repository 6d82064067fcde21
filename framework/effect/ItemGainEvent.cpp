/*
 * Plays a burst of icons flying from a start object to a destination. initialize records both ends
 * and starts coFlight, which starts one coIcon per event and waits until m_finished reaches their
 * number before destroying the object that carries this behaviour. Each icon waits a random delay,
 * flies along a curve, reports through the done callback and makes the destination pop. Every way
 * out of coIcon must raise m_finished exactly once, or the burst would never end.
 */
#include "framework/effect/ItemGainEvent.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/math/Quaternion.h"
#include "engine/routine/Wait.h"
#include "engine/ui/RectTransform.h"
#include "framework/console/Console.h"
#include "framework/math/MathHelper.h"
#include "framework/routine/RoutineHelper.h"

namespace Zelkor {

void ItemGainEvent::initialize(const Data& data, DoneCallback doneCallback) {
    m_data = data;
    Console::assert_(m_data.startObject.isValid(), "startObject is null");
    Console::assert_(m_data.destObject.isValid(), "destObject is null");
    // Without both ends there is no flight: none from the origin, and the burst is over.
    if (!m_data.startObject || !m_data.destObject) {
        // The callback has not been stored yet, so the caller gets no done call on this path.
        engine::World::destroy(engine::Ref<engine::SceneObject>(&sceneObject()));
        return;
    }
    // Both positions are read once; a destination that moves later is not followed.
    m_destPosition = m_data.destObject->transform().position();
    m_startPosition = m_data.startObject->transform().position();
    m_doneCallback = std::move(doneCallback);
    setSizeDelta(m_data);
    startRoutine(coFlight());
}

void ItemGainEvent::setSizeDelta(const Data& sizeData) {
    // Cleared first, so that ends without a RectTransform on both sides leave the size animation
    // off.
    m_isAnimationSizeDelta = false;
    const engine::SceneObject* start = sizeData.startObject.get();
    const engine::SceneObject* dest = sizeData.destObject.get();
    const auto* startRect = start ? dynamic_cast<const engine::RectTransform*>(&start->transform()) : nullptr;
    const auto* destRect = dest ? dynamic_cast<const engine::RectTransform*>(&dest->transform()) : nullptr;
    if (!startRect || !destRect) return;
    m_isAnimationSizeDelta = true;
    m_startSizeDelta = startRect->sizeDelta();
    m_destSizeDelta = destRect->sizeDelta();
}

float ItemGainEvent::getCenterPositionAngle() { return engine::Random::range(0, 2) == 0 ? 90.0f : -90.0f; }

// The base supplies no icon; coIcon then skips the flight but still calls the callback and counts
// the icon as finished.
engine::Ref<BasePool> ItemGainEvent::createItemObject(int32_t itemType, const std::string& poolName) {
    (void)itemType;
    (void)poolName;
    return {};
}

// Runs once per icon, not once per burst.
void ItemGainEvent::doneMove() {
    if (m_doneCallback) m_doneCallback();
}

// Gives the control point that bends the path. f is measured from the destination (0) towards the
// start (1), and the point is then pushed sideways. With the start at (10, 0), the destination at
// (0, 0), f = 0.5 and a sideways scale of 2, it is (5, 2) or (5, -2), depending on the angle
// drawn.
engine::Vector3 ItemGainEvent::calcCenterPosition() {
    const engine::Vector3 dir = (m_destPosition - m_startPosition).normalized();
    const engine::Vector3 side =
        engine::Quaternion::angleAxis(getCenterPositionAngle(), engine::Vector3::back()) * dir;
    const float f = engine::Random::range(m_centerTRange.x, m_centerTRange.y);
    const engine::Vector3 base = m_destPosition + (m_startPosition - m_destPosition) * f;
    return base + side * engine::Random::range(m_centerScaleRange.x, m_centerScaleRange.y);
}

engine::Vector3 ItemGainEvent::getRotationDir() {
    const float x = engine::Random::range(0.0f, 1.0f);
    const float y = engine::Random::range(0.0f, 1.0f);
    const float z = engine::Random::range(0.0f, 1.0f);
    return engine::Vector3(x, y, z).normalized();
}

engine::Routine ItemGainEvent::coFlight() {
    // Reset before any icon starts, as the icons count themselves up from here. A count of 0 skips
    // the wait and destroys the object at once.
    m_finished = 0;
    const int32_t count = m_data.eventCount;
    for (int32_t i = 0; i < count; ++i) startRoutine(coIcon());
    while (m_finished < count) co_await engine::nextFrame();
    engine::World::destroy(engine::Ref<engine::SceneObject>(&sceneObject()));
}

engine::Routine ItemGainEvent::coIcon() {
    co_await engine::seconds(engine::Random::range(m_delayRange.x, m_delayRange.y));
    engine::Ref<BasePool> icon = createItemObject(m_data.itemType, m_data.poolName);
    if (!icon) {
        doneMove();
        ++m_finished;
        co_return;
    }
    engine::Vector3 angles = engine::Vector3::zero();
    engine::Vector3 axis = engine::Vector3::zero();
    if (m_data.isRotation) {
        angles = icon->transform().eulerAngles();
        axis = getRotationDir();
    }
    // Progress is measured against the straight distance, so a flight takes about total /
    // moveSpeed seconds however far the curve bends. moveSpeed must be positive for the loop to
    // reach its end.
    const float total = engine::Vector3::distance(m_destPosition, m_startPosition);
    float travelled = 0.0f;
    const engine::Vector3 center = calcCenterPosition();
    // When both ends coincide total is 0 and the loop is skipped, which also avoids dividing by
    // zero for t.
    while (travelled < total) {
        // Looked up again each frame, because the icon may have gone during the wait.
        BasePool* flying = icon.get();
        if (!flying) break;  // taken away mid-flight: it lands as it is
        const float dt = engine::Time::unscaledDeltaTime();
        // The cap makes the last step land on t = 1 exactly. At speed 500 a frame of 0.02 s adds
        // 10 units, so over a total of 100 t grows by 0.1.
        travelled = std::min(travelled + dt * m_data.moveSpeed, total);
        const float t = travelled / total;
        flying->transform().setPosition(MathHelper::bezierCurve(t, m_startPosition, center, m_destPosition));
        if (m_isAnimationSizeDelta) setSizeDelta(engine::Vector2::lerp(m_startSizeDelta, m_destSizeDelta, t));
        if (m_data.isRotation) {
            // axis holds a separate rate for each Euler angle, not an axis to turn about.
            angles += axis * (dt * m_data.rotationSpeed);
            flying->transform().setEulerAngles(angles);
        }
        co_await engine::nextFrame();
    }
    if (BasePool* landed = icon.get()) landed->Dispose();
    doneMove();
    // The destination may be gone by now; the icon still counts.
    if (m_data.destObject) {
        // The callback captures its own copy of the reference and checks it at every step, so the
        // destination may vanish during the pop.
        engine::Ref<engine::SceneObject> dest = m_data.destObject;
        RoutineHelper::ValueCallback scale = [dest](double value, bool) {
            const auto s = static_cast<float>(value);
            if (engine::SceneObject* d = dest.get()) d->transform().setLocalScale({s, s, s});
        };
        // Started as its own routine and awaited by handle: no temporaries live across the wait.
        const engine::RoutineHandle pop = startRoutine(
            RoutineHelper::coPingPongValue(engine::Ref<engine::Behaviour>(this), 1.0, m_destObjectMaxScale,
                                           m_destObjectScaleV, false, scale));
        co_await pop;
    }
    // Counted only after the pop, since coFlight destroys this object once the last icon is in.
    ++m_finished;
}

}  // namespace Zelkor
