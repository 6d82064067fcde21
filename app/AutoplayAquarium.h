#pragma once
// The autoplay's aquarium visits: now and then, on deck, it opens the aquarium from the play HUD,
// looks at its fish for a while, takes what the aquarium's windows offer (the common window
// answers do that) and goes back to sea with the device's back key. When it last went is the
// autoplay's memory, kept across runs.

#include <cstdint>

namespace tidewake {

class Autoplay;

class AutoplayAquarium {
public:
    // In the aquarium scene: stays a while, then leaves with the back key. True while there.
    bool stay(Autoplay& autoplay);
    // On deck: opens the aquarium when a visit is due (its marker shows, or it has been a while).
    bool visit(Autoplay& autoplay);

private:
    int64_t m_leaveAt = -1;             // frame to leave the aquarium; -1 until arrived
};

}  // namespace tidewake
