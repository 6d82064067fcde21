#pragma once
// Sets the fill amount of the image on its object, at once or animated at a speed (fill units
// a second of scaled time).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/Image.h"

namespace Zelkor {

class UIGauge : public engine::Behaviour {
public:
    // Takes the image of its own object (plain assertion when there is none).
    void onAwake() override;
    // Stops a running animation; then sets value at once, or with isAni runs the fill there at
    // aniV a second from the current fill. A speed of 0 or less sets value at once.
    void setFillAmount(float value, bool isAni, float aniV);
    void stopRoutine();
    // The image's fill amount; 0 without an image.
    float getFillAmount() const;

private:
    engine::Routine coFill(float value, float aniV);

    engine::Ref<engine::Image> m_image;
    engine::RoutineHandle m_routine;
};

}  // namespace Zelkor
