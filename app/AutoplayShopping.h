#pragma once
// The autoplay's purchases, made through the game's own windows as a person makes them:
// - gear upgrades: when the box menu button marks an upgrade as affordable, the box menu is
//   opened and the cheapest affordable upgrade bought, until none is left; while saving for the
//   next boat or crew member, only upgrades below a quarter of its price are bought;
// - boats and crew: in the port with an empty hold, once the gold reaches the cheapest price
//   seen on the last visit, the shop's boat and crew tabs are looked through, the dearest
//   affordable one bought and the newly bought one equipped (a boat is equipped only with an empty hold).
// - the rod's upgrade the game offers after a fish too strong for it: bought when it can be paid
//   for, else the offer is declined with the back key.
// What cannot be paid is not tapped, so no not-enough-gold window is asked for.

#include <cstdint>
#include <deque>
#include <limits>
#include <string>

#include "engine/core/SceneObject.h"

namespace tidewake {

class Autoplay;

class AutoplayShopping {
public:
    // The box menu or the shop is open: buys, equips, turns the tab or closes.
    bool answerWindow(Autoplay& autoplay);
    // On deck: opens the box menu or the shop when a purchase is in reach.
    bool goShopping(Autoplay& autoplay);

    // The player's gold, settled. The gold counters on screen roll for half a second after each
    // change, longer than the autoplay waits between two taps, so it reads its purse as the
    // windows' price checks do instead.
    static int64_t purse();

private:
    bool answerBoxMenu(Autoplay& autoplay, const engine::SceneObject& window);
    bool answerUpgradeOffer(Autoplay& autoplay, const engine::SceneObject& window);
    bool answerShop(Autoplay& autoplay, const engine::SceneObject& window);
    bool visitShop(Autoplay& autoplay);
    bool visitBoxMenu(Autoplay& autoplay);
    int64_t upgradeLimit() const;
    bool buyOrEquip(Autoplay& autoplay, const engine::SceneObject& window, const char* cardName);

    bool m_inShop = false;
    std::deque<std::string> m_tabsToSee;  // the shop's tabs still to look through on this visit
    int m_tabWaits = 0;                   // looks at a tab out of reach (under a toast)
    int64_t m_cheapestSeen = std::numeric_limits<int64_t>::max();  // on this visit
    int64_t m_nextShopGold = 0;       // the gold at which the next shop visit is worth it
    bool m_saving = false;            // the shop showed a price worth saving for
    int64_t m_nextBoxMenuLook = 0;    // frame
    std::string m_equipDue;           // the name of the card bought last, to be equipped
};

}  // namespace tidewake
