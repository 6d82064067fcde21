#pragma once
// The render phase of the frame (phase 10) for the render facilities, run as one phase hook:
// screen-space-camera canvases move in front of their cameras, trails take their points,
// culling groups evaluate and report, then every active and enabled camera, by depth, passes its
// image through its image effects. It runs after the UI's layout pass (FrameSchedule::kRenderPass) and
// before the onGui calls that follow the hooks.

namespace engine {

class RenderPass {
public:
    // Hooks the render phase of the current player, once per player (cameras, culling groups
    // and trails call it when made), and installs the UI's camera conversions. Without a player
    // it hooks nothing.
    static void attach();
    // One render pass as the hook runs it.
    static void run();
    // Puts every render global back to its start state: screen size, shaders, render
    // settings, the temporary render-target pool, the copy records and the label records.
    static void reset();
};

}  // namespace engine
