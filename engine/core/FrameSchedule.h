#pragma once
// Every facility hook of the frame: the phase it runs in and its place there (ascending order,
// then registration). Player::frame runs the phases and the behaviours' own calls; this table
// says what each facility adds to them. Together they are the whole frame.

#include "engine/core/Phase.h"

namespace engine {

struct HookSlot {
    Phase phase;
    int order;
};

namespace FrameSchedule {
// 1. Time: asset requests and unloads due complete, then the host's messages reach their objects
//    (early, so that facilities hooked later see the new state).
inline constexpr HookSlot kResourcesFrameStart{Phase::Time, -110};
inline constexpr HookSlot kHostMessages{Phase::Time, -100};
// 3. FixedUpdate, after each step's onFixedUpdate: integration, joints, trigger and collision
//    callbacks.
inline constexpr HookSlot kPhysicsStep{Phase::FixedUpdate, 0};
// 5. UiEvents: pointer down, up and click to their handlers.
inline constexpr HookSlot kUiEvents{Phase::UiEvents, 0};
// 7. Animation: UI animators, then skeletons.
inline constexpr HookSlot kUiAnimation{Phase::Animation, 0};
inline constexpr HookSlot kSkeletalAnimation{Phase::Animation, 10};
// 8. Tweens, then audio sources (a volume tween is heard in the same frame).
inline constexpr HookSlot kTweens{Phase::Tweens, 0};
inline constexpr HookSlot kAudio{Phase::Tweens, 100};
// 10. Render: the layout pass first, then the render pass (trails, culling groups, image
//     effects); the behaviours' onGui follow the hooks.
inline constexpr HookSlot kUiLayout{Phase::Render, -1000};
inline constexpr HookSlot kRenderPass{Phase::Render, 100};
// 12. Cleanup, between the two destroy flushes: a pending scene switch takes effect.
inline constexpr HookSlot kSceneSwitch{Phase::Cleanup, -100};
// 12. Cleanup, last: a quit the application asked for ends the run after this frame.
inline constexpr HookSlot kQuitRequest{Phase::Cleanup, 1000};
}  // namespace FrameSchedule

}  // namespace engine
