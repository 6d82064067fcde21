#pragma once
// Morphs one object's position, scale, rotation and rectangle size into another's over a time
// (smoothed scaled time), reporting each step and the end; can destroy its own object after.

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/ui/UIPanel.h"

namespace Zelkor {

class UITransformObject : public UIPanel {
public:
    using Callback = std::function<void(bool done)>;
    using UIPanel::Dispose;
    using UIPanel::initialize;

    // A new object "UITransformObject" with this component, placed under parent.
    static engine::Ref<UITransformObject> create(engine::Ref<engine::Transform> parent);
    // Places this component's object under parent (local placement reset).
    void initialize(engine::Ref<engine::Transform> parent);
    // Stops a running morph and starts src towards dest over transformTime seconds; a time of
    // 0 or less jumps to dest and reports done once. Missing objects are reported; nothing runs.
    void start(engine::Ref<engine::Transform> src, engine::Ref<engine::Transform> dest, float transformTime,
               bool isDoneDestroy, Callback callback);
    // The base's, then (disposing) stops the morph.
    void Dispose(bool disposing) override;

private:
    engine::Routine coTransform(engine::Ref<engine::Transform> src, engine::Ref<engine::Transform> dest,
                                float transformTime, bool isDoneDestroy, Callback callback);

    engine::RoutineHandle m_coTransform;
};

}  // namespace Zelkor
