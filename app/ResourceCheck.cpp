/*
 * Tries to load each design table the game lists and turns the outcome into one message for the
 * user, or nullopt when all load. A missing folder is reported first, since every table would fail
 * for that one reason.
 */
#include "app/ResourceCheck.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "game/data/tables/GameTableManager.h"

namespace tidewake {

std::optional<std::string> ResourceCheck::problem() {
    const std::string root = engine::Resources::root();
    const std::string hint = " (--resources names the folder that holds Table/ and Settings/)";
    std::error_code ec;
    // With ec given, a path that cannot be examined counts as missing instead of throwing.
    if (!std::filesystem::is_directory(root, ec))
        return "the resources folder " + root + " does not exist" + hint;
    std::vector<std::string_view> missing;
    for (std::string_view table : GameTableManager::tableFiles())
        if (!engine::Resources::load<engine::TextAsset>(table)) missing.push_back(table);
    if (missing.empty()) return std::nullopt;
    const auto count = GameTableManager::tableFiles().size();
    // With every table missing the folder itself is probably wrong, so the full list of names is
    // left out.
    if (missing.size() == count) return "the resources folder " + root + " holds none of the game's design tables" + hint;
    std::string names;
    for (std::string_view table : missing) names += (names.empty() ? "" : ", ") + std::string(table);
    return "the resources folder " + root + " lacks " + std::to_string(missing.size()) + " of the game's " +
           std::to_string(count) + " design tables: " + names + hint;
}

}  // namespace tidewake
