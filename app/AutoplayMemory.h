#pragma once
// What the autoplay remembers of its own play from one run to the next: the trial of a newly
// opened map, the rod level it waits for before the next one, when it last looked at the maps
// and the aquarium, what it learned of lures and chests. It is kept in a small text file of its
// own in the data folder, never in the game's records, and written whole to a temporary file then
// renamed over the old one, so a run killed at any moment leaves the old memory or the new one.
// Times are ticks of the run's wall clock (the simulated one), which goes on across runs.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace tidewake {

struct AutoplayMemory {
    // File in the data folder.
    static constexpr const char* kFileName = "autoplay.txt";

    // The trial on the map sailed to last: casts and catches since arriving; -1 casts when none runs.
    int64_t trialCasts = -1;
    int64_t trialCatches = 0;
    bool goBack = false;          // the trial failed: back to the map before
    int64_t readyRodLevel = 0;    // no new map before the rod shows this level
    int64_t lastMapLook = 0;      // wall-clock ticks of the last look at the maps; 0: never
    int64_t lastAquariumVisit = 0;  // wall-clock ticks of the last visit (or of the first start); 0: never
    int64_t aquariumWait = 0;     // seconds from that visit to the next
    // A fish that got away wanted a bigger bait (a lure makes one) since the last lure was bought.
    bool lureWanted = false;
    // A fish a lure made bite was too strong for the rod: no lure before the rod shows this level.
    int64_t lureRodLevel = 0;
    // Names of the chest icons whose chests only a video opens.
    std::set<std::string> videoChests;

    bool operator==(const AutoplayMemory&) const = default;

    // The file's text, one "key value" line each, between a heading and an end line.
    std::string text() const;
    // The memory a text holds; nullopt when it is not one written by text() (cut, garbled, foreign).
    static std::optional<AutoplayMemory> parse(std::string_view text);

    enum class Found { Read, Missing, Unreadable };
    // The memory of a data folder: read, or fresh when the file is missing or unreadable.
    static AutoplayMemory load(const std::filesystem::path& dataFolder, Found& found);
    // Writes the memory into the data folder (whole, then renamed over the old); false on failure.
    bool save(const std::filesystem::path& dataFolder) const;
};

}  // namespace tidewake
