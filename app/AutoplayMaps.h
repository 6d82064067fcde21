#pragma once
// The autoplay's sea maps: a map opens when its opening fish is first caught, and its waters
// hold dearer and stronger fish. Now and then, in the port with an empty hold, it opens the book
// on its map tab and, when a map after the current one is open (its card offers to sail there),
// sails to the last such map through the card and its question. The first casts there are a
// trial: when they land too little (the fish are too strong for the gear), it sails back to the
// map it came from and tries again only once the rod has gained two levels.

#include <cstdint>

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

    // What the autoplay saw of its fishing: a cast, and a fish landed.
    void castMade();
    void fishLanded();

    // The rod level the HUD's gear button shows; -1 when not shown, a large number at the last level.
    static int64_t rodLevel();

private:
    enum class Aim { None, Forward, Back };
    bool answerBook(Autoplay& autoplay, const engine::SceneObject& window);
    void endVisit(Autoplay& autoplay);

    Aim m_aim = Aim::None;  // what the open visit is for
    bool m_asked = false;   // the chosen card was tapped: its question follows
    int m_tabTaps = 0;
    int64_t m_nextLook = 0;  // frame
    // The trial on the map sailed to last: casts and catches since arriving; -1 when no trial runs.
    int m_trialCasts = -1;
    int m_trialCatches = 0;
    bool m_goBack = false;          // the trial failed: back to the map before
    int64_t m_readyRodLevel = 0;    // no new map before the rod shows this level
};

}  // namespace tidewake
