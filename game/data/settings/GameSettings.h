#pragma once
// The game's tuning asset "Settings/GameSettings": fishing physics and presentation, application
// settings, the message budget and the game server choice. Loaded on first use and kept.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "game/data/enums/eLanguage.h"

namespace engine {
class SettingsAsset;
}

namespace tidewake {

class GameSettings {
public:
    static constexpr const char* ResourcePath = "Settings/GameSettings";

    struct Fishing {
        struct Trajectory {
            float angle = 45.0f;   // degrees of the hook's flight path
            int32_t segment = 30;  // sampled points of the flight path
        };
        struct FishingLine {
            float defaultFishLineDistance = 1.54f;        // resting line length of the hook
            float lineRendererStartWidth = 0.02f;         // drawn width at the rod
            float lineRendererEndWidth = 0.02f;           // drawn width at the hook
            float stiffness = 100.0f;                     // rope stiffness while the line is loose
            float friction = 1.0f;                        // rope solver friction
            float particleInterval = 0.001f;              // spacing of the rope particles when built
            int32_t particleCount = 20;                   // rope particles
            engine::Vector3 gravity{0.0f, -0.98f, 0.0f};  // rope solver gravity
        };
        struct FishingHook {
            float hookingSpeed = 5.0f;  // speed of the hook when it starts being drawn in
        };
        struct BaitGradeColor {
            engine::Color grade0{0.0f, 0.0f, 0.0f, 0.0f};
            engine::Color grade1{0.0f, 0.0f, 0.0f, 0.0f};
            engine::Color grade2{0.0f, 0.0f, 0.0f, 0.0f};
            engine::Color grade3{0.0f, 0.0f, 0.0f, 0.0f};
            engine::Color grade4{0.0f, 0.0f, 0.0f, 0.0f};
        };
        // Declared for the editor; nothing holds or reads one.
        struct Water {
            float waterSurfaceY = 0.0f;
        };

        Trajectory trajectory;
        FishingLine fishingLine;
        FishingHook fishingHook;
        BaitGradeColor baitGradeColor;
    };

    struct App {
        eLanguage language = eLanguage::Cn;  // the string table's column
        std::string privacyUrl;              // opened by the options window

        // Forces the language to Cn.
        void setLanguage() { language = eLanguage::Cn; }
    };

    struct Msg {
        int32_t oneTimeProcessCount = 50;  // game messages handled per frame
    };

    struct RealServer {
        enum class eType : int32_t { Development = 0, Staging = 1, Production = 2 };
        struct Url {
            std::string development;
            std::string staging;
            std::string production;
        };
        struct Crypt {
            bool enable = false;
            std::string iv;
            std::string key;
        };

        eType type = eType::Development;
        Url url;
        Crypt crypt;

        // The production address, or in debug mode the address of type (development for any
        // other value).
        const std::string& getUrl() const;
    };

    GameSettings() = default;

    // The loaded asset. When it is missing from the build an error is logged (once until it is
    // found) and a shared object with the defaults stands in; the next call tries to load again.
    // The stand-in lives until reset(), so a reference handed out while missing stays valid.
    static GameSettings& instance();
    // True when the asset is loaded and cached.
    static bool hasInstance();
    // Drops the cached asset and the stand-in (tests); the next instance() loads again.
    static void reset();
    // Builds the settings from an asset's JSON; members absent or bad keep the defaults.
    static GameSettings fromAsset(const engine::SettingsAsset& asset);

    // Forces the language to Cn, whatever the asset holds; run once at start-up before the tables.
    static void initialize();

    Fishing& fishing() { return m_fishing; }
    const Fishing& fishing() const { return m_fishing; }
    App& app() { return m_app; }
    const App& app() const { return m_app; }
    Msg& msg() { return m_msg; }
    const Msg& msg() const { return m_msg; }
    RealServer& realServer() { return m_realServer; }
    const RealServer& realServer() const { return m_realServer; }

private:
    Fishing m_fishing;
    App m_app;
    Msg m_msg;
    RealServer m_realServer;
};

}  // namespace tidewake
