#pragma once
// The run's readable log and summary. It watches the player's state as the screen shows it
// (gold, the hold, the catch count, gear and quests) once a frame and prints what happened:
// catches with the fish's name, sales, purchases, claimed quests and gold; a progress line per
// simulated minute; the summary at the end, also as JSON for --stats.

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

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
};

class PlayReport {
public:
    // quiet: only the summary is printed.
    PlayReport(bool quiet, std::FILE* out = stdout) : m_quiet(quiet), m_out(out) {}

    // A scene became current.
    void sceneLoaded(int64_t frame, const std::string& name);
    // After each frame: compares the player's state with the last frame's and logs the changes;
    // seconds is the simulated time run so far.
    void observe(int64_t frame, double seconds);
    // A line of the autoplay's own (what it decided), printed unless quiet.
    void note(int64_t frame, const std::string& text);

    // The totals at the end (scene and hash filled in by the caller).
    RunTotals& totals() { return m_totals; }
    // Prints the summary.
    void printSummary() const;
    // The summary as one JSON object.
    std::string json() const;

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
        std::map<std::string, std::string> gear;  // gear records' texts
    };
    Snapshot take() const;
    void line(int64_t frame, const std::string& text);
    std::string caughtFishName() const;

    bool m_quiet;
    uint64_t m_gearReadAt = 0;  // the store's change count when the gear texts were read
    std::FILE* m_out;
    Snapshot m_last;
    RunTotals m_totals;
    int64_t m_nextMinute = 1;
};

}  // namespace tidewake
