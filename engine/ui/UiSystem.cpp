#include "engine/ui/UiSystem.h"

#include <memory>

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
// The player holding the UI hooks. The token lives in the hooks' closures and dies with them, so
// a new player made at a dead one's address is told apart.
struct Hooked {
    Player* player = nullptr;
    std::weak_ptr<char> token;
};
Hooked& hooked() {
    static Hooked h;
    return h;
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
    Hooked& h = hooked();
    if (h.player == &player && !h.token.expired()) return;
    auto token = std::make_shared<char>();
    h = Hooked{&player, token};
    player.addPhaseHook(Phase::UiEvents, [token](float) {
        if (Ref<EventSystem> es = EventSystem::current()) es->processFrame();
    });
    player.addPhaseHook(Phase::Animation, [token](float) { Animator::advanceAll(); });
    // First in the render phase: layout before culling and drawing.
    player.addPhaseHook(
        Phase::Render, [token](float) { LayoutRebuilder::rebuildAll(); }, -1000);
}

void UiSystem::screenChanged() { fitCanvases(); }

void UiSystem::reset() {
    hooked() = Hooked{};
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
