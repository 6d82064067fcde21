#pragma once
// A self-destroying reward burst: flies eventCount icons from a start object to a destination
// object, each on its own random quadratic curve at moveSpeed (unscaled time), and pops the
// destination (grow and shrink back, scaled time) as each one lands. The base makes no icons:
// subclasses return pooled icons from createItemObject.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "framework/pool/BasePool.h"

namespace Zelkor {

class ItemGainEvent : public engine::Behaviour {
public:
    struct Data {
        // Where the icons start and land (world positions taken at initialize); the
        // destination pops on each landing.
        engine::Ref<engine::SceneObject> startObject;
        engine::Ref<engine::SceneObject> destObject;
        // World units a second of unscaled time, against the straight start-destination distance.
        float moveSpeed = 0.0f;
        int32_t eventCount = 0;
        int32_t itemType = 0;
        std::string poolName;
        bool isRotation = false;
        // Degrees a second per unit of the random spin axis.
        float rotationSpeed = 0.0f;
    };
    using DoneCallback = std::function<void()>;

    // A new root object "ItemGainEvent" with a T that is initialised with data and doneCallback.
    template <class T>
    static engine::Ref<T> create(const Data& data, DoneCallback doneCallback) {
        engine::Ref<engine::SceneObject> object = engine::World::createObject("ItemGainEvent");
        engine::Ref<T> effect = object->template addComponent<T>();
        effect->initialize(data, std::move(doneCallback));
        return effect;
    }

    // Copies data, takes both positions (and rectangle sizes) and starts the flight. A missing
    // start or destination is reported; then nothing flies and the effect destroys itself.
    virtual void initialize(const Data& data, DoneCallback doneCallback);

protected:
    // 90 or -90 degrees, at even odds: the side of the curve.
    virtual float getCenterPositionAngle();
    // The icon for one flight, a pooled object; none in the base.
    virtual engine::Ref<BasePool> createItemObject(int32_t itemType, const std::string& poolName);
    // Once per icon when it lands (or when it has no icon): calls the done callback.
    virtual void doneMove();
    // The rectangle size interpolated for each flight step; nothing in the base.
    virtual void setSizeDelta(engine::Vector2 sizeData) { (void)sizeData; }

    // The curve's middle control point: a random share of the line from the destination, moved
    // sideways by a random offset.
    engine::Vector3 calcCenterPosition();
    // The normalised vector of three random floats in [0, 1].
    engine::Vector3 getRotationDir();

    Data m_data;
    engine::Vector3 m_startPosition;
    engine::Vector3 m_destPosition;
    engine::Vector2 m_startSizeDelta;
    engine::Vector2 m_destSizeDelta;
    bool m_isAnimationSizeDelta = false;
    DoneCallback m_doneCallback;
    // Tuning; each icon reads them after createItemObject has made it.
    engine::Vector2 m_centerTRange{0.2f, 0.8f};
    engine::Vector2 m_centerScaleRange{0.0f, 3.0f};
    float m_destObjectMaxScale = 1.2f;
    float m_destObjectScaleV = 5.0f;
    engine::Vector2 m_delayRange{0.0f, 0.2f};

private:
    // Sizes are animated only when both objects are rectangles; takes both sizes then.
    void setSizeDelta(const Data& sizeData);
    engine::Routine coFlight();
    engine::Routine coIcon();

    int32_t m_finished = 0;
};

}  // namespace Zelkor
