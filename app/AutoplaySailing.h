#pragma once
// The autoplay's seamanship: knows from the move guide whether the boat lies in the port, sails
// home with a full hold (the hold sells without a video only in the port) and, once sold, out
// again to fishing grounds chosen afresh, by holding the move panel left or right of the middle.

#include <cstdint>

namespace tidewake {

class Autoplay;

class AutoplaySailing {
public:
    enum class Where { Unknown, Port, Sea, FarEnd };

    // Fishing waits on deck and nothing covers the HUD: the fishing button shows its casting face.
    static bool idleOnDeck();
    // The info panel's hold counter "n/m"; false when it is not shown.
    static bool readHold(int& count, int& capacity);
    // Where the move guide puts the boat: only the right arrow at the port's end of the strip,
    // only the left at the far end, both between; Unknown while the guide is hidden (sailing not
    // learned yet, or the guide not refreshed since the last move).
    static Where where();

    // With a full hold: in the port, opens the hold (the sale follows in its window); at sea,
    // sails a leg towards the port.
    bool sellWhenFull(Autoplay& autoplay);
    // After a sale in the port, sails out as far as the last trip's luck suggests; at sea, after
    // a run of casts that caught nothing (the fish there are too strong for the gear), a little
    // way back towards the port.
    bool sailOut(Autoplay& autoplay);

    // What the autoplay saw of its fishing: a cast, and a fish landed (its catch window).
    void castMade() { ++m_casts; ++m_castsSinceCatch; }
    void fishLanded() { ++m_catches; m_castsSinceCatch = 0; }

private:
    bool sail(Autoplay& autoplay, bool right, int64_t frames);

    bool m_outDue = true;     // a trip out is due: at the start and after each sale
    int64_t m_outFrames = 120;  // how long the next trip out is held (frames)
    int m_casts = 0;          // on this trip
    int m_catches = 0;
    int m_castsSinceCatch = 0;
};

}  // namespace tidewake
