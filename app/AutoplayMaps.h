#pragma once
// The autoplay's sea maps: a map opens when its opening fish is first caught, and its waters
// hold dearer and stronger fish. Now and then, in the port with an empty hold, it opens the book
// on its map tab and, when a map after the current one is open (its card offers to sail there),
// sails to the last such map through the card and its question. The first casts there are a
// trial: when they land too little (the fish are too strong for the gear), it sails back to the
// map it came from and tries again only once the rod has gained two levels. The trial, the rod
// level to wait for and the time of the last look are the autoplay's memory, kept across runs.

#include <cstdint>

#include "app/AutoplayMemory.h"
#include "engine/core/SceneObject.h"

namespace tidewake {

class Autoplay;

class AutoplayMaps {
public:
    // The book this behaviour opened: turns to the map tab, picks the map, confirms or closes.
    bool answerWindow(Autoplay& autoplay);
    // In the port with an empty hold: opens the book when a look at the maps is due, or when the
    // trial on a new map failed.
    bool lookAtMaps(Autoplay& autoplay);

    // What the autoplay saw of its fishing: a cast, and a fish landed; counted in its memory.
    static void castMade(AutoplayMemory& memory);
    static void fishLanded(AutoplayMemory& memory);

    // The rod level the HUD's gear button shows; -1 when not shown, a large number at the last level.
    static int64_t rodLevel();

private:
    enum class Aim { None, Forward, Back };
    bool answerBook(Autoplay& autoplay, const engine::SceneObject& window);
    void endVisit(Autoplay& autoplay);

    Aim m_aim = Aim::None;  // what the open visit is for
    bool m_asked = false;   // the chosen card was tapped: its question follows
    int m_tabTaps = 0;
};

}  // namespace tidewake
