// The headless Tidewake player: parses the command line and runs the player over the build
// list of scenes.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/ResourceCheck.h"
#include "content/ContentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = tidewake::CommandLine::parse(args, error);
    if (!options) {
        std::fprintf(stderr, "tidewake: %s\n%s", error.c_str(), tidewake::CommandLine::usage());
        return 2;
    }
    if (options->help) {
        std::fputs(tidewake::CommandLine::usage(), stdout);
        return 0;
    }
    // Without the option, assets come from "Resources" next to the executable.
    if (!options->resourcesFolder.empty()) engine::Resources::setRoot(options->resourcesFolder);
    // Without the design tables the game would play a whole run on empty tables.
    if (const auto problem = tidewake::ResourceCheck::problem()) {
        std::fprintf(stderr, "tidewake: %s\n", problem->c_str());
        return 1;
    }
    tidewake::content::registerAll();
    // The build list is registered by the content layer; without scenes there is nothing to play.
    if (engine::SceneManager::sceneCountInBuildSettings() == 0) {
        std::puts("tidewake: no scenes are registered in the build list");
        return 0;
    }
    return tidewake::HeadlessRun::play(*options);
}
