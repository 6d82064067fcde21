#include "engine/ui/UiSystem.h"

#include "engine/core/Player.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasCamera.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

namespace {
Player*& hookedPlayer() {
    static Player* p = nullptr;
    return p;
}

void fitCanvases() {
    for (const Ref<Canvas>& c : UiRegistry<Canvas>::live())
        if (Canvas* canvas = c.get()) canvas->fitToScreen();
}
}  // namespace

void UiSystem::ensureInstalled() {
    if (Player* p = Player::current()) install(*p);
}

void UiSystem::install(Player& player) {
    if (hookedPlayer() == &player) return;
    hookedPlayer() = &player;
    player.addPhaseHook(Phase::UiEvents, [](float) {
        if (Ref<EventSystem> es = EventSystem::current()) es->processFrame();
    });
    player.addPhaseHook(Phase::Animation, [](float) { Animator::advanceAll(); });
    // First in the render phase: layout before culling and drawing.
    player.addPhaseHook(
        Phase::Render, [](float) { LayoutRebuilder::rebuildAll(); }, -1000);
}

void UiSystem::screenChanged() { fitCanvases(); }

void UiSystem::reset() {
    hookedPlayer() = nullptr;
    UiRegistry<Canvas>::clear();
    UiRegistry<Graphic>::clear();
    UiRegistry<Animator>::clear();
    UiRegistry<LayoutGroup>::clear();
    UiRegistry<ContentSizeFitter>::clear();
    EventSystem::resetCurrent();
    CanvasCamera::reset();
    Screen::reset();
}

}  // namespace engine
