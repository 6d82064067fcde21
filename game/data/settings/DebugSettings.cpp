// The game's settings: debug switches and the tuning read at start-up.
#include "game/data/settings/DebugSettings.h"

#include "engine/net/WebClient.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SettingsAsset.h"
#include "game/data/settings/SettingsReader.h"

namespace tidewake {

namespace {

struct Cache {
    // Held by pointer so that references from instance() survive later loads; reset() destroys
    // both objects and ends those references.
    std::unique_ptr<DebugSettings> loaded;
    std::unique_ptr<DebugSettings> fallback;
    bool reportedMissing = false;
};

Cache& cache() {
    static Cache c;
    return c;
}

}  // namespace

DebugSettings& DebugSettings::instance() {
    Cache& c = cache();
    if (c.loaded) return *c.loaded;
    if (const auto asset = engine::Resources::load<engine::SettingsAsset>(ResourcePath)) {
        c.loaded = std::make_unique<DebugSettings>(fromAsset(*asset));
        // The stand-in stays: callers may still hold references to it.
        c.reportedMissing = false;
        return *c.loaded;
    }
    if (!c.reportedMissing) {
        c.reportedMissing = true;
        Zelkor::Console::error("Failed DebugSettings instance(), {0} is not found", ResourcePath);
    }
    // Created once, so changes made through the setters last between calls, but they don't carry
    // over to the asset if it loads later.
    if (!c.fallback) c.fallback = std::make_unique<DebugSettings>();
    return *c.fallback;
}

bool DebugSettings::hasInstance() { return cache().loaded != nullptr; }

void DebugSettings::reset() { cache() = Cache{}; }

DebugSettings DebugSettings::fromAsset(const engine::SettingsAsset& asset) {
    DebugSettings settings;
    const SettingsReader root(asset.name(), asset.data());
    root.read("isDebugMode", settings.m_isDebugMode);
    root.read("isRealServer", settings.m_isRealServer);
    const SettingsReader console = root.child("console");
    console.read("level", settings.m_console.m_level);
    console.read("customLevel", settings.m_console.customLevel);
    return settings;
}

// Later setter calls take effect only when this runs again.
void DebugSettings::initialize() {
    const DebugSettings& settings = instance();
    Zelkor::Console::level = settings.m_isDebugMode ? settings.m_console.level() : 0;
    // Off leaves the client as configured (offline unless a test or tool chose another).
    if (settings.m_isRealServer) engine::WebClient::useCurl();
}

}  // namespace tidewake
