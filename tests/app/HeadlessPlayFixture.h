#pragma once
// Runs the shipped game headless through HeadlessRun::play in a temporary data folder, each run
// from a freshly registered content set, and reads back its stats and its store.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "engine/json/Json.h"

class HeadlessPlayFixture : public testing::Test {
public:
    // The committed record under key in a data folder's store, read on a connection of its own
    // through the game's cipher and JSON reader (also while a game runs on the folder); nullopt
    // when absent or unreadable.
    template <class R>
    static std::optional<R> committed(const std::filesystem::path& dataFolder, std::string_view key) {
        std::optional<R> record;
        if (const std::optional<std::string> json = committedJson(dataFolder, key)) engine::fromJson(*json, record);
        return record;
    }
    // The deciphered JSON of that record; nullopt when absent or when it does not decipher.
    static std::optional<std::string> committedJson(const std::filesystem::path& dataFolder, std::string_view key);
    // Starts the game binary with these arguments (after the program name), its output dropped;
    // the child's pid, or -1 when it did not start.
    static pid_t spawnGame(std::vector<std::string> args);

protected:
    // What the game's own reading finds in a data folder's store.
    struct StoredGame {
        bool opened = false;                 // the store could be opened
        int records = 0;                     // saved records present
        std::vector<std::string> unreadable; // keys that do not decipher or parse
        std::optional<int64_t> gold;         // the Currency record's gold
        std::vector<int32_t> hold;           // the Carry record's fish ids
    };

    void SetUp() override;
    void TearDown() override;
    // Options of a quiet run in the fixture's folder from a fixed start time and seed.
    tidewake::AppOptions options(double seconds) const;
    // Plays with these options (and a hook before each frame); the exit code.
    int play(const tidewake::AppOptions& options, const tidewake::HeadlessRun::FrameHook& beforeFrame = {});
    // Plays and returns its stats (empty on a failed run).
    nlohmann::json playForStats(tidewake::AppOptions options);
    // A player who has done the tutorials: a short fresh run, then the tutorial record completed
    // in the store it left (test set-up, not play).
    void makePlayerPastTutorials();
    // Reads the 17 records of the store in a data folder with the game's serializer (on a copy, so
    // its write-back leaves the file alone). busyTimeout: how long to wait for a writer's lock.
    static StoredGame readStore(const std::filesystem::path& dataFolder,
                                std::chrono::milliseconds busyTimeout = std::chrono::milliseconds(5000));

    std::filesystem::path m_folder;
};
