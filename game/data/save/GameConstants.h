#pragma once
// The game's fixed names and the save cipher's key and initialisation vector. The pair is build
// configuration: it is read from the resource folder's "Settings/GameCrypto.json" on first use,
// through the engine's resources unless a folder of its own is set.

#include <filesystem>
#include <string>
#include <string_view>

namespace tidewake {

class GameConstants {
public:
    // Names of saved games; nothing in the game reads them.
    static constexpr std::string_view SaveFileName = "TidewakeData_001";
    static constexpr std::string_view SavePlayedTimeFileName = "TidewakePlayedTime_001";
    static constexpr std::string_view SaveRestoreFileName = "TidewakeRestore_001";
    // The game's page on the social network, opened from the options window.
    static constexpr std::string_view FacebookUrl = "https://www.facebook.com/tidewake.game";
    // The settings file with the cipher pair, relative to the resource folder.
    static constexpr std::string_view CryptoSettingsPath = "Settings/GameCrypto.json";

    // The save cipher's key: Base64 of 32 bytes (44 characters); "" when the settings could not be read.
    static const std::string& AESKey();
    // The save cipher's initialisation vector: Base64 of 16 bytes (24 characters); "" likewise.
    static const std::string& AESIv();

    // The resource folder the settings are read from; by default the engine's resource folder.
    static std::filesystem::path resourceRoot();
    // Sets a resource folder of its own (tests, tools); the pair is read from it at its next use.
    static void setResourceRoot(std::filesystem::path root);
    // Sets the pair directly (tests, benchmarks); no file is read until reset or setResourceRoot.
    static void setCrypto(std::string key, std::string iv);
    // Back to the engine's resource folder, nothing read yet.
    static void reset();
};

}  // namespace tidewake
