#pragma once
// The run's readable log and summary. It watches the player's state once a frame (gold, the
// hold, the catch count, gear, quests and the fishing state) and prints what happened: catches
// with the fish's name, price and size, fish that got away and casts without a bite, sales, one
// line per purchase with the item's new level or count, claimed quests with their reward, gold;
// the autoplay's taps in words; a progress line per simulated minute; the summary at the end,
// also as JSON for --stats. Names are given as the game shows them, with the string table's
// English after them. It only reads the game, never changes it.

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/ReportTexts.h"
#include "engine/core/SceneObject.h"

namespace tidewake {

struct RunTotals {
    int64_t frames = 0;
    double seconds = 0.0;
    int64_t catches = 0;
    int64_t sales = 0;
    int64_t gold = 0;
    int64_t goldEarned = 0;
    int64_t purchases = 0;
    int64_t quests = 0;
    std::string scene;
    std::string stateHash;
    int64_t firstSaleFrame = -1;  // the frame of the first sale, -1 without one
    uint32_t seed = 0;
    std::string startTime;  // where the simulated clock started (ISO 8601)
};

class PlayReport {
public:
    // quiet: only the summary is printed; verbose: taps also name their controls.
    PlayReport(bool quiet, std::FILE* out = stdout, bool verbose = false)
        : m_quiet(quiet), m_verbose(verbose), m_out(out) {}

    // What reproduces the run: its seed and the clock's start.
    void setRun(uint32_t seed, const std::string& startTime);
    // A scene became current.
    void sceneLoaded(int64_t frame, const std::string& name);
    // After each frame: compares the player's state with the last frame's and logs the changes;
    // seconds is the simulated time run so far.
    void observe(int64_t frame, double seconds);
    // A line of the autoplay's own (what it decided), printed unless quiet.
    void note(int64_t frame, const std::string& text);
    // The autoplay tapped this object; label is its own name for the tap.
    void tap(int64_t frame, const engine::SceneObject& object, const std::string& label);
    // The tap in words: the control's text (or what it is), its card and its window.
    std::string tapWords(const engine::SceneObject& object);

    // True once the player's state was seen: the game started.
    bool played() const { return m_last.valid; }
    // The totals at the end (scene and hash filled in by the caller).
    RunTotals& totals() { return m_totals; }
    // Prints the summary.
    void printSummary() const;
    // The summary as one JSON object.
    std::string json() const;
    // Empty when the stats file can be written, else why not; a file that was not there is
    // not left behind.
    static std::string checkStatsFile(const std::string& path);

private:
    struct Snapshot {
        bool valid = false;
        int64_t gold = 0;
        int32_t hold = 0;
        int64_t caught = 0;
        int32_t questNormal = 0;
        int32_t questHard = 0;
        bool questNormalDone = false;  // a finished quest waiting for its claim
        bool questHardDone = false;
        int32_t fishingState = -1;
    };
    // What purchases change, read again only when the store changed.
    struct Gear {
        int32_t rod = 0, reel = 0, line = 0;
        std::vector<int32_t> boats, crews;      // owned ids
        std::map<int32_t, int32_t> items;       // option item id to units held
        int32_t aquariumSlots = 0;
        std::vector<int32_t> maps;              // owned ids
    };
    Snapshot take() const;
    static Gear readGear();
    void line(int64_t frame, const std::string& text);
    std::string fishText(int32_t tableId);
    std::string caughtFish();
    std::string purchase(const Gear& before, const Gear& after);
    std::string questText(int32_t questId, int64_t& reward);
    void observeFishing(int64_t frame, int32_t state);

    bool m_quiet;
    bool m_verbose;
    std::FILE* m_out;
    uint64_t m_gearReadAt = 0;  // the store's change count when the gear was read
    Gear m_gear;
    Snapshot m_last;
    RunTotals m_totals;
    ReportTexts m_texts;
    int64_t m_nextMinute = 1;
    bool m_baitTaken = false;  // a fish ate the bait during this cast
};

}  // namespace tidewake
