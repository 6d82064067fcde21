#pragma once
// What the fishing and window layers reach of the scene being played, as the scenes that own it
// register it: the map managers, the player's rig, the port and whether fishing is idle. Empty
// outside those scenes or while none is registered.

#include "engine/core/Ref.h"

namespace tidewake {

class MapManager;
class Player;
class PortAreaTrigger;

class SceneMaps {
public:
    using MapsLookup = engine::Ref<MapManager> (*)();
    using PlayerLookup = engine::Ref<Player> (*)();
    using PortLookup = engine::Ref<PortAreaTrigger> (*)();
    using Current = bool (*)();

    // The play scene's lookups; any may be left null.
    struct PlayJoin {
        Current current;
        MapsLookup maps;
        PlayerLookup player;
        PortLookup port;
        Current fishingIdle;
    };

    // Whether "Play" is the current scene.
    static bool isPlayCurrent() { return s_play.current && s_play.current(); }
    // In "Play": its map manager, its fishing manager's player and port trigger.
    static engine::Ref<MapManager> playMaps() { return s_play.maps ? s_play.maps() : engine::Ref<MapManager>(); }
    static engine::Ref<Player> playPlayer() { return s_play.player ? s_play.player() : engine::Ref<Player>(); }
    static engine::Ref<PortAreaTrigger> playPort() {
        return s_play.port ? s_play.port() : engine::Ref<PortAreaTrigger>();
    }
    // In "Play": whether its fishing state is Idle.
    static bool isPlayFishingIdle() { return s_play.fishingIdle && s_play.fishingIdle(); }
    // In "Aquarium": its map manager.
    static engine::Ref<MapManager> aquariumMaps() {
        return s_aquariumMaps ? s_aquariumMaps() : engine::Ref<MapManager>();
    }
    static void joinPlay(const PlayJoin& join) { s_play = join; }
    static void joinAquarium(MapsLookup maps) { s_aquariumMaps = maps; }

private:
    static inline PlayJoin s_play{};
    static inline MapsLookup s_aquariumMaps = nullptr;
};

}  // namespace tidewake
