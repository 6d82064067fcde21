/*
 * Runs a HUD part's switch function either at once or around a canvas group fade. Showing calls it
 * before the fade, hiding after it, so the objects are on for as long as the alpha moves.
 */
#include "game/windows/hud/UIPanelFade.h"

#include "engine/tween/Tweens.h"
#include "framework/console/Console.h"
#include "game/services/tween/TweenHelper.h"

namespace tidewake {

void UIPanelFade::setActive(const engine::Ref<engine::CanvasGroup>& group, bool active, bool isFade, float fadeTime,
                            const Switch& switchObjects) {
    engine::CanvasGroup* canvasGroup = group.get();
    if (isFade) Zelkor::Console::assert_(canvasGroup != nullptr, "canvasGroup is null");
    // A missing group falls back to the instant switch, so the part still reaches the wanted
    // state.
    if (!isFade || !canvasGroup) {
        if (canvasGroup) {
            engine::Tweens::kill(*canvasGroup);
            if (active) canvasGroup->setAlpha(1.0f);
        }
        switchObjects(active);
        return;
    }
    if (active) {
        switchObjects(true);
        TweenHelper::fadeCanvasGroup(group, 0.0f, 1.0f, fadeTime, false, engine::Ease::Linear);
        return;
    }
    // Copied because the parameter is a reference, which may be gone when the fade ends.
    Switch off = switchObjects;
    TweenHelper::fadeCanvasGroup(group, 1.0f, 0.0f, fadeTime, false, engine::Ease::Linear, nullptr,
                                 [off] { off(false); });
}

engine::Ref<engine::CanvasGroup> UIPanelFade::groupOf(engine::SceneObject& object) {
    engine::Ref<engine::CanvasGroup> group = object.getComponent<engine::CanvasGroup>();
    return group ? group : object.addComponent<engine::CanvasGroup>();
}

}  // namespace tidewake
