#include "app/HeadlessRun.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "game/shell/services/SerProl.h"
#include "engine/device/Application.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneServices.h"

namespace tidewake {

bool HeadlessRun::acceptAgreement(engine::ScriptedInput& input) {
    engine::Ref<SerProl> panel = engine::World::findAnyObjectOfType<SerProl>();
    if (!panel) return false;
    engine::Ref<engine::SceneObject> accept = panel->sceneObject().find("Accept");
    if (!accept) return false;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&accept->transform());
    if (!rect) return false;
    const std::optional<engine::Vector2> center = engine::ScreenSpace::screenCenter(*rect);
    if (!center) return false;
    input.click(*center);
    return true;
}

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
    std::shared_ptr<engine::ScriptedInput> input = std::dynamic_pointer_cast<engine::ScriptedInput>(engine::Input::source());
    bool accepted = !options.accept;
    int64_t ran = 0;
    while (ran < frames && !player.hasQuit()) {
        // The panel shows from the front scene's first frame; the tap lands in the next two.
        if (!accepted && input && ran > 0) accepted = acceptAgreement(*input);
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
    engine::Input::setSource(std::make_shared<engine::ScriptedInput>());
    const engine::SceneManager::ListenerId listener =
        engine::SceneManager::addSceneLoadedListener([&player](const engine::SceneInfo& scene) {
            std::printf("frame %lld: scene %s\n", static_cast<long long>(engine::Time::frameCount()), scene.name.c_str());
            std::fflush(stdout);
        });
    engine::SceneManager::loadScene(0);
    run(player, options);
    engine::SceneManager::removeSceneLoadedListener(listener);
    player.quit();
    return 0;
}

}  // namespace tidewake
