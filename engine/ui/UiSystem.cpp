/*
 * Binds event processing, animation and layout to the frame schedule through one shared
 * PhaseBinding, which install puts on a player and reset detaches. Canvas fitting is not part of
 * the frame loop: it runs when screenChanged is called. Because reset is also registered as a
 * state reset, the hooks, registries and current event system are dropped together.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/PhaseBinding.h"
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
#include "engine/core/StateRegistry.h"

namespace engine {

namespace {
// Never destroyed: UI components may outlive other statics at exit.
PhaseBinding& binding() {
    static PhaseBinding* b = new PhaseBinding{
        {FrameSchedule::kUiEvents,
         [](const FrameContext&) {
             // Looked up every frame, so a replaced event system is picked up without binding
             // again; with none, the phase does nothing.
             if (Ref<EventSystem> es = EventSystem::current()) es->processFrame();
         }},
        {FrameSchedule::kUiAnimation, [](const FrameContext& frame) { Animator::advanceAll(frame); }},
        {FrameSchedule::kUiLayout, [](const FrameContext&) { LayoutRebuilder::rebuildAll(); }},
    };
    return *b;
}

void fitCanvases() {
    // Fitting one canvas may destroy another that is already in the copied list, so each entry is
    // checked again here.
    for (const Ref<Canvas>& c : UiRegistry<Canvas>::live())
        if (Canvas* canvas = c.get()) canvas->fitToScreen();
}
}  // namespace

void UiSystem::ensureInstalled() {
    if (Player* p = Player::current()) install(*p);
}

void UiSystem::install(Player& player) { binding().ensure(player); }

void UiSystem::screenChanged() { fitCanvases(); }

void UiSystem::reset() {
    binding().detach();
    UiRegistry<Canvas>::clear();
    UiRegistry<Graphic>::clear();
    UiRegistry<Animator>::clear();
    UiRegistry<LayoutGroup>::clear();
    UiRegistry<ContentSizeFitter>::clear();
    EventSystem::resetCurrent();
    CanvasCamera::reset();
    Screen::reset();
}

namespace {
const StateReset kUiSystemReset{ResetOrder::kUi, "UiSystem", &UiSystem::reset};
}  // namespace

}  // namespace engine
