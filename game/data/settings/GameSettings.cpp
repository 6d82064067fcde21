#include "game/data/settings/GameSettings.h"

#include "engine/resources/Resources.h"
#include "engine/resources/SettingsAsset.h"
#include "framework/console/Console.h"
#include "game/data/settings/DebugSettings.h"
#include "game/data/settings/SettingsReader.h"

namespace tidewake {

namespace {

struct Cache {
    std::unique_ptr<GameSettings> loaded;
    std::unique_ptr<GameSettings> fallback;
    bool reportedMissing = false;
};

Cache& cache() {
    // Built on the first call, so the cache is ready even when another static object's constructor
    // asks for it.
    static Cache c;
    return c;
}

// Members are looked up by name, so the order of the reads is free. A missing group gives a reader
// that finds nothing, and its fields stay as they were.
void readFishing(const SettingsReader& in, GameSettings::Fishing& f) {
    const SettingsReader trajectory = in.child("trajectory");
    trajectory.read("angle", f.trajectory.angle);
    trajectory.read("segment", f.trajectory.segment);

    const SettingsReader line = in.child("fishingLine");
    line.read("defaultFishLineDistance", f.fishingLine.defaultFishLineDistance);
    line.read("lineRendererStartWidth", f.fishingLine.lineRendererStartWidth);
    line.read("lineRendererEndWidth", f.fishingLine.lineRendererEndWidth);
    line.read("stiffness", f.fishingLine.stiffness);
    line.read("friction", f.fishingLine.friction);
    line.read("particleInterval", f.fishingLine.particleInterval);
    line.read("particleCount", f.fishingLine.particleCount);
    line.read("gravity", f.fishingLine.gravity);

    in.child("fishingHook").read("hookingSpeed", f.fishingHook.hookingSpeed);

    const SettingsReader colors = in.child("baitGradeColor");
    colors.read("grade0", f.baitGradeColor.grade0);
    colors.read("grade1", f.baitGradeColor.grade1);
    colors.read("grade2", f.baitGradeColor.grade2);
    colors.read("grade3", f.baitGradeColor.grade3);
    colors.read("grade4", f.baitGradeColor.grade4);
}

void readRealServer(const SettingsReader& in, GameSettings::RealServer& server) {
    in.read("type", server.type);
    const SettingsReader url = in.child("url");
    url.read("development", server.url.development);
    url.read("staging", server.url.staging);
    url.read("production", server.url.production);
    const SettingsReader crypt = in.child("crypt");
    crypt.read("enable", server.crypt.enable);
    crypt.read("iv", server.crypt.iv);
    crypt.read("key", server.crypt.key);
}

}  // namespace

const std::string& GameSettings::RealServer::getUrl() const {
    // Outside debug mode type is ignored: an asset set to Staging still yields the production
    // address.
    if (!DebugSettings::instance().isDebugMode()) return url.production;
    switch (type) {
        case eType::Staging:
            return url.staging;
        case eType::Production:
            return url.production;
        case eType::Development:
        default:
            return url.development;
    }
}

GameSettings& GameSettings::instance() {
    Cache& c = cache();
    if (c.loaded) return *c.loaded;
    // Tried on every call until it succeeds, so each call costs a load attempt while the asset is
    // missing.
    if (const auto asset = engine::Resources::load<engine::SettingsAsset>(ResourcePath)) {
        c.loaded = std::make_unique<GameSettings>(fromAsset(*asset));
        // The stand-in stays: callers may still hold references to it.
        c.reportedMissing = false;
        return *c.loaded;
    }
    if (!c.reportedMissing) {
        c.reportedMissing = true;
        Zelkor::Console::error("Failed GameSettings instance(), {0} is not found", ResourcePath);
    }
    if (!c.fallback) c.fallback = std::make_unique<GameSettings>();
    return *c.fallback;
}

bool GameSettings::hasInstance() { return cache().loaded != nullptr; }

// Destroys both cached objects, so no reference from instance() may be used afterwards. The
// missing error can be logged anew as well.
void GameSettings::reset() { cache() = Cache{}; }

GameSettings GameSettings::fromAsset(const engine::SettingsAsset& asset) {
    GameSettings settings;
    const SettingsReader root(asset.name(), asset.data());
    readFishing(root.child("fishing"), settings.m_fishing);
    const SettingsReader app = root.child("app");
    app.read("language", settings.m_app.language);
    // A language past the string table's columns would move its rows' cursor off the line.
    if (settings.m_app.language < eLanguage::Kr || settings.m_app.language > eLanguage::Fr) {
        Zelkor::Console::warning("{0} app.language: {1} is not a language, the default is kept", asset.name(),
                                 static_cast<int32_t>(settings.m_app.language));
        // read() has already stored the rejected value, so the default has to be put back by hand.
        settings.m_app.language = eLanguage::Cn;
    }
    app.read("privacyUrl", settings.m_app.privacyUrl);
    root.child("msg").read("oneTimeProcessCount", settings.m_msg.oneTimeProcessCount);
    readRealServer(root.child("realServer"), settings.m_realServer);
    return settings;
}

// Changes the object instance() returns at this moment, loading it first if needed; a reset()
// loses the change.
void GameSettings::initialize() { instance().m_app.setLanguage(); }

}  // namespace tidewake
