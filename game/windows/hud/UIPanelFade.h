#pragma once
// Show and hide of a HUD part with an optional linear fade on scaled time: shown with a fade,
// its objects switch on and its group fades 0 -> 1; hidden with a fade, the group fades 1 -> 0
// and the objects switch off at the end; without a fade the objects switch at once.

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace tidewake {

class UIPanelFade {
public:
    // Switches the part's objects to the given state (captures Refs only: it may run at the
    // end of a fade, after the caller is gone).
    using Switch = std::function<void(bool)>;

    // fadeTime in seconds (0.2 for the HUD panels). Without a fade, a fade still running on
    // the group is killed (its end action would switch the objects again) and a shown group
    // is made opaque.
    static void setActive(const engine::Ref<engine::CanvasGroup>& group, bool active, bool isFade, float fadeTime,
                          const Switch& switchObjects);
    // The object's canvas group, added when it has none.
    static engine::Ref<engine::CanvasGroup> groupOf(engine::SceneObject& object);
};

}  // namespace tidewake
