#pragma once
// Runs the shipped game headless through HeadlessRun::play in a temporary data folder, each run
// from a freshly registered content set, and reads back its stats.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app/CommandLine.h"

class HeadlessPlayFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Options of a quiet run in the fixture's folder from a fixed start time and seed.
    tidewake::AppOptions options(double seconds) const;
    // Plays with these options; the exit code.
    int play(const tidewake::AppOptions& options);
    // Plays and returns its stats (empty on a failed run).
    nlohmann::json playForStats(tidewake::AppOptions options);

    std::filesystem::path m_folder;
};
