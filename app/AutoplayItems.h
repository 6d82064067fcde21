#pragma once
// The autoplay's lures: a lure on the hook makes the bait count as a bigger fish, so the bigger
// fish that would otherwise eat the bait bite; one lure lasts one cast. On deck with nothing on
// the hook (the HUD's item strip shows no lure), gold to spare, and a lure that would help, it
// opens the shop, turns to the items tab, buys the dearest lure that costs at most a small share
// of the purse, confirms the change of bait and closes the shop. A lure makes the bait bigger,
// never the rod stronger: one helps once a fish that got away said it wanted a bigger bait, and
// none is bought after a fish that a lure made bite said it wanted a stronger rod, until the rod
// shows the level it asked for (both kept in the autoplay's memory). The prices seen are remembered, so no visit is made
// while the purse cannot spare even the cheapest one.

#include <cstdint>
#include <limits>

#include "engine/core/SceneObject.h"

namespace tidewake {

class Autoplay;

class AutoplayItems {
public:
    // The shop this behaviour opened: turns to the items tab, buys, confirms and closes.
    bool answerWindow(Autoplay& autoplay);
    // Every look: reads why a fish got away from the text that rises over the HUD.
    void watch(Autoplay& autoplay);
    // A cast was made (with or without a lure on the hook).
    void castMade();
    // On deck: opens the shop when a lure is worth buying.
    bool buyLure(Autoplay& autoplay);

    // True when the HUD's item strip shows a lure on the hook.
    static bool lureOnHook();

private:
    bool answerShop(Autoplay& autoplay, const engine::SceneObject& window);
    void endVisit(Autoplay& autoplay);

    bool m_visiting = false;
    bool m_bought = false;
    bool m_luredCast = false;  // the last cast went out with a lure
    int m_tabTaps = 0;
    int64_t m_nextVisit = 0;  // frame
    int64_t m_cheapest = 0;   // the cheapest lure seen; 0 before the first visit
};

}  // namespace tidewake
