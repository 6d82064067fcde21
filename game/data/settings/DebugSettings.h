#pragma once
// The debug asset "Settings/DebugSettings": debug mode and the console's level. Loaded on first
// use and kept.

#include <cstdint>
#include <memory>

#include "framework/console/Console.h"

namespace engine {
class SettingsAsset;
}

namespace tidewake {

class DebugSettings {
public:
    static constexpr const char* ResourcePath = "Settings/DebugSettings";

    struct Console {
        Zelkor::Console::eLevel m_level = Zelkor::Console::eLevel::Off;
        int32_t customLevel = -1;  // used instead of m_level when 0 or more

        // customLevel when it is 0 or more, else m_level.
        int32_t level() const { return customLevel >= 0 ? customLevel : static_cast<int32_t>(m_level); }
    };

    DebugSettings() = default;

    // The loaded asset; when missing, an error is logged (once until found) and a shared object
    // with the defaults stands in (kept until reset()); the next call tries to load again.
    static DebugSettings& instance();
    // True when the asset is loaded and cached.
    static bool hasInstance();
    // Drops the cached asset and the stand-in (tests).
    static void reset();
    // Builds the settings from an asset's JSON; members absent or bad keep the defaults.
    static DebugSettings fromAsset(const engine::SettingsAsset& asset);

    // Sets the framework console's level: 0 (Off) outside debug mode, else console().level();
    // with the real-server switch on, every later web request goes over the real client.
    static void initialize();

    bool isDebugMode() const { return m_isDebugMode; }
    void setIsDebugMode(bool on) { m_isDebugMode = on; }
    // Web requests go to real servers (the libcurl client) instead of the offline stand-in.
    bool isRealServer() const { return m_isRealServer; }
    void setIsRealServer(bool on) { m_isRealServer = on; }
    Console& console() { return m_console; }
    const Console& console() const { return m_console; }

private:
    bool m_isDebugMode = false;
    bool m_isRealServer = false;
    Console m_console;
};

}  // namespace tidewake
