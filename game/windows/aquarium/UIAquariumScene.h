#pragma once
// The "Aquarium" scene's UI root: the safe and shop button on top, the slot panel, the area
// title, and the exit back to "Play".

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/UIScene.h"
#include "game/windows/aquarium/UIAquariumSlots.h"
#include "game/windows/aquarium/UIAquariumTop.h"
#include "game/windows/hud/UIAreaTitle.h"

namespace tidewake {

class UIAquariumScene : public Zelkor::UIScene {
public:
    using Zelkor::UIScene::Dispose;

    // Seconds of the main canvas's fades.
    static constexpr float kFadeTime = 0.2f;

    // Authored.
    engine::Ref<engine::Canvas> m_mainCanvas;
    engine::Ref<UIAquariumSlots> m_uiAquariumSlots;
    engine::Ref<UIAreaTitle> m_uiAreaTitle;
    engine::Ref<UIAquariumTop> m_uiAquariumTop;

    engine::Ref<UIAquariumTop> uiAquariumTop() const { return m_uiAquariumTop; }
    engine::Ref<UIAquariumSlots> uiAquariumSlots() const { return m_uiAquariumSlots; }
    engine::Ref<engine::Canvas> mainCanvas() const { return m_mainCanvas; }

    using CurrentLookup = engine::Ref<UIAquariumScene> (*)();
    using Leave = bool (*)();

    // The aquarium HUD when "Aquarium" is the current scene, else empty.
    static engine::Ref<UIAquariumScene> current();
    // The aquarium scene registers how its HUD is found and how it goes back to "Play" (false
    // when it is not the current scene).
    static void join(CurrentLookup current, Leave leave) {
        s_current = current;
        s_leave = leave;
    }
    // The slot panel's fish list, or null (within a call).
    UIAquariumFishLayoutGroup* fishList() const;

    // Slot panel and top built, the aquarium's title shown; with a fish in the aquarium the
    // aquarium tutorial (600) runs unless it was done.
    void initialize() override;
    // Shows the main canvas (fading in 0.2 s) or hides it (at once, or this UI fades out).
    void setActiveMainPanel(bool active, bool isFade);
    // Exit button: back to "Play" behind the scene overlay, once.
    void onExit();

protected:
    void onAwake() override;

private:
    static inline CurrentLookup s_current = nullptr;
    static inline Leave s_leave = nullptr;
};

}  // namespace tidewake
