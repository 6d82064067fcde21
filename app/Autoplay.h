#pragma once
// The autoplay: plays as a person would, through taps, holds and the back key only, deciding from
// what the screen shows (ScreenReader). Before each frame it looks at the screen and at most
// starts or ends one gesture; after a tap it waits a moment, as a person does.
//
// What it does, in order of what it sees: accepts the agreement, skips the opening cartoon,
// answers windows with the button a player would press (claim, keep, sell, confirm, close),
// casts with the fishing button held for a chosen power and reels by holding it while its
// reeling face shows.

#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "app/TouchInjector.h"

namespace tidewake {

class Autoplay {
public:
    using Note = std::function<void(const std::string&)>;

    // seed: the autoplay's own choices (powers, pauses); note receives what it decided.
    Autoplay(engine::ScriptedInput& input, uint32_t seed, Note note = {});

    // Looks at the screen and asks the input for this frame's gesture, if any.
    void beforeFrame(int64_t frame);

    // The button names answered in windows, most wanted first.
    static const std::vector<std::string>& windowButtons();

private:
    enum class Hold { None, Cast, Reel };
    bool tapFirst(const std::vector<std::string>& names);
    bool fish();
    bool answerCatch();
    bool sellWhenFull();

    TouchInjector m_touch;
    std::mt19937 m_random;
    Note m_note;
    int64_t m_frame = 0;
    int64_t m_waitUntil = 0;
    Hold m_hold = Hold::None;
    int64_t m_holdEnd = 0;
    std::string m_lastTap;  // the last button tapped and how often in a row
    int m_repeats = 0;
    int64_t m_biteWaitUntil = -1;  // while the bait waits in the water; -1 otherwise
};

}  // namespace tidewake
