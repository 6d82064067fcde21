#pragma once
// The map and fishing managers of the scene being played, as the scenes that own them register
// them; empty outside those scenes or while none is registered.

#include "engine/core/Ref.h"

namespace tidewake {

class FishingManager;
class MapManager;

class SceneMaps {
public:
    using MapsLookup = engine::Ref<MapManager> (*)();
    using FishingLookup = engine::Ref<FishingManager> (*)();
    using Current = bool (*)();

    // Whether "Play" is the current scene.
    static bool isPlayCurrent() { return s_playCurrent && s_playCurrent(); }
    // In "Play": its map manager and fishing manager.
    static engine::Ref<MapManager> playMaps() { return s_playMaps ? s_playMaps() : engine::Ref<MapManager>(); }
    static engine::Ref<FishingManager> playFishing() {
        return s_playFishing ? s_playFishing() : engine::Ref<FishingManager>();
    }
    // In "Aquarium": its map manager.
    static engine::Ref<MapManager> aquariumMaps() {
        return s_aquariumMaps ? s_aquariumMaps() : engine::Ref<MapManager>();
    }
    static void joinPlay(Current current, MapsLookup maps, FishingLookup fishing) {
        s_playCurrent = current;
        s_playMaps = maps;
        s_playFishing = fishing;
    }
    static void joinAquarium(MapsLookup maps) { s_aquariumMaps = maps; }

private:
    static inline Current s_playCurrent = nullptr;
    static inline MapsLookup s_playMaps = nullptr;
    static inline FishingLookup s_playFishing = nullptr;
    static inline MapsLookup s_aquariumMaps = nullptr;
};

}  // namespace tidewake
