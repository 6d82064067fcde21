#pragma once
// Lets the UI see through cameras: installs the UI's world-to-screen conversion (world-space
// canvases) and the placement of screen-space-camera canvases in front of their camera, and keeps
// those canvases in front of their cameras once a frame. The render pass installs it when it
// attaches (whenever a camera is made or enabled).

namespace engine {

class UiCameraBridge {
public:
    // Installs both conversions into the UI (idempotent).
    static void install();
    // Render phase: re-places every root screen-space-camera canvas in front of its camera, so
    // the canvas follows a camera that moved, turned or zoomed.
    static void followCameras();
};

}  // namespace engine
