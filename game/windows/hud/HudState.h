#pragma once
// What the play HUD reads of the game to decide what shows: the tutorial gates and the current
// play scene.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace tidewake {

class PlayScene;
class UIPlayScene;

class HudState {
public:
    // Tutorial 300 (the hold): until it is done the info panel, window buttons and move guide
    // never show.
    static constexpr int32_t kTutorialCarry = 300;
    // Tutorial 5 (fishing start): until it is done the fishing button stays hidden.
    static constexpr int32_t kTutorialFishingStart = 5;

    using PlaySceneLookup = engine::Ref<PlayScene> (*)();
    using PlayUILookup = engine::Ref<UIPlayScene> (*)();

    static bool isCarryTutorialDone();
    // The play scene when "Play" is current, else empty (also while the play scene has not
    // registered its lookups).
    static engine::Ref<PlayScene> playScene();
    // The play HUD when "Play" is current, else empty.
    static engine::Ref<UIPlayScene> playUI();
    // The play scene registers how it and its HUD are found.
    static void join(PlaySceneLookup scene, PlayUILookup ui) {
        s_playScene = scene;
        s_playUI = ui;
    }
    // Switches an object when there is one.
    static void show(const engine::Ref<engine::SceneObject>& object, bool active);

private:
    static inline PlaySceneLookup s_playScene = nullptr;
    static inline PlayUILookup s_playUI = nullptr;
};

}  // namespace tidewake
