#include "app/HeadlessRun.h"

#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneServices.h"

namespace tidewake {

int64_t HeadlessRun::run(engine::Player& player, const AppOptions& options) {
    player.setFrameTime(options.frameTime);
    int64_t frames = 0;
    if (options.frames) {
        frames = *options.frames;
    } else {
        const double seconds = options.seconds.value_or(10.0);
        // Frames whose summed time reaches the seconds (a whole frame for a part of one).
        const double count = std::ceil(seconds / options.frameTime - 1e-9);
        frames = count > 1e12 ? int64_t{1000000000000} : static_cast<int64_t>(count);
    }
    int64_t ran = 0;
    while (ran < frames && !player.hasQuit()) {
        player.step(options.frameTime);
        ++ran;
    }
    return ran;
}

int HeadlessRun::play(const AppOptions& options) {
    if (!options.dataFolder.empty()) engine::Application::setPersistentDataPath(options.dataFolder);
    const std::filesystem::path data = engine::Application::persistentDataPath();
    std::error_code ec;
    std::filesystem::create_directories(data, ec);
    if (!engine::Preferences::open(data)) {
        engine::Log::error("tidewake: cannot open the preference store in " + data.string());
        return 1;
    }
    engine::Player player;
    engine::SceneServices::attach(player);
    engine::SceneManager::loadScene(0);
    run(player, options);
    player.quit();
    return 0;
}

}  // namespace tidewake
