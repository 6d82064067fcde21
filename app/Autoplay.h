#pragma once
// The autoplay: plays as a person would, through taps, holds and the back key only, deciding from
// what the screen shows (ScreenReader). Before each frame it looks at the screen and at most
// starts or ends one gesture; after a tap it waits a moment, as a person does.
//
// What it does, in order of what it sees: accepts the agreement, skips the opening cartoon,
// follows a tutorial step while one shows,
// answers windows with the button a player would press (claim, keep, sell, confirm, close),
// shops (upgrades, boats, crew, lures), claims quests and chests, changes to a newly opened sea
// map, sails between the port and the fishing grounds, casts with
// the fishing button held for a chosen power and reels by holding it while its reeling face
// shows. Each of those behaviours lives in its own class (app/Autoplay<Thing>) and acts through
// the small set of gestures below. What it must not forget between runs (a map's trial, when it
// last looked at the maps or the aquarium) is its memory, a file of its own in the data folder.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/AutoplayAquarium.h"
#include "app/AutoplayChests.h"
#include "app/AutoplayItems.h"
#include "app/AutoplayMemory.h"
#include "app/AutoplayMaps.h"
#include "app/AutoplayQuests.h"
#include "app/AutoplaySailing.h"
#include "app/AutoplayTutorial.h"
#include "app/AutoplayShopping.h"
#include "app/TouchInjector.h"

namespace tidewake {

class Autoplay {
public:
    using Note = std::function<void(const std::string&)>;
    // Receives each tap: the object tapped and the autoplay's label for it.
    using TapNote = std::function<void(const engine::SceneObject&, const std::string&)>;

    // seed: the autoplay's own choices (powers, pauses); note receives what it decided.
    // memoryFolder: where its memory is read from and written to (none: it is not kept); a fresh
    // game starts a fresh memory.
    Autoplay(engine::ScriptedInput& input, uint32_t seed, Note note = {}, std::filesystem::path memoryFolder = {},
             bool freshGame = false);

    // Looks at the screen and asks the input for this frame's gesture, if any.
    void beforeFrame(int64_t frame);

    // The button names answered in windows, most wanted first.
    static const std::vector<std::string>& windowButtons();

    // Gestures for the behaviours. Each returns true when it touched the screen.
    // Taps the first of these buttons that a press would reach (a button tapped twice in a row
    // without going away is passed over).
    bool tapFirst(const std::vector<std::string>& names);
    // Taps this object; label names it in the log.
    bool tapObject(const engine::SceneObject& object, const std::string& label);
    // Holds the finger at a screen point for this many frames, then lifts it.
    bool holdAt(engine::Vector2 point, int64_t frames, const std::string& label);
    // The device's back key; label names it in the log.
    void pressBack(const std::string& label);
    // Closes the top window as a person does: mostly its close button, now and then the back key.
    bool closeWindow();
    // Waits this many frames before the next look at the screen.
    void pause(int64_t frames);
    int64_t frame() const { return m_frame; }
    // What the autoplay remembers across runs; written to its file after each look that changed it.
    AutoplayMemory& memory() { return m_memory; }
    // The wall clock now, in ticks (the run's clock: simulated, going on across runs).
    static int64_t clockTicks();
    // True when this many seconds have passed on the wall clock since a time (ticks) it noted,
    // when it never noted one (0), or when that time lies after now (a clock set back).
    static bool due(int64_t since, int64_t seconds);
    std::mt19937& random() { return m_random; }
    void note(const std::string& text) const {
        if (m_note) m_note(text);
    }
    // Taps are told here instead of as notes.
    void setTapNote(TapNote tapNote) { m_tapNote = std::move(tapNote); }

private:
    enum class Hold { None, Timed, Reel };
    // One look at the screen and at most one gesture.
    void look();
    // Writes the memory when the last look changed it.
    void remember();
    bool fish();
    bool answerCatch();
    // The line shows a fish hanging on the hook.
    static bool fishOnTheLine();

    TouchInjector m_touch;
    std::mt19937 m_random;
    Note m_note;
    TapNote m_tapNote;
    int64_t m_frame = 0;
    int64_t m_waitUntil = 0;
    Hold m_hold = Hold::None;
    int64_t m_holdEnd = 0;
    std::string m_lastTap;  // the last button tapped and how often in a row
    int m_repeats = 0;
    int64_t m_biteWaitUntil = -1;  // while the bait waits in the water; -1 otherwise
    int64_t m_backAt = -1000000;   // the frame of the last back key
    AutoplaySailing m_sailing;
    AutoplayShopping m_shopping;
    AutoplayQuests m_quests;
    AutoplayChests m_chests;
    AutoplayAquarium m_aquarium;
    AutoplayItems m_items;
    AutoplayMaps m_maps;
    AutoplayTutorial m_tutorial;
    std::filesystem::path m_memoryFolder;
    AutoplayMemory m_memory;
    AutoplayMemory m_written;  // as the file holds it
    bool m_writeFailed = false;
};

}  // namespace tidewake
