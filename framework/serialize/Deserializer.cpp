/*
 * Supplies the text that read parses, taken from the engine's resources; a missing asset becomes
 * nullopt, which read reports.
 */
#include "framework/serialize/Deserializer.h"

#include <memory>

#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace Zelkor {

std::optional<std::string> Deserializer::readText(std::string_view filename) {
    const std::shared_ptr<engine::TextAsset> asset = engine::Resources::load<engine::TextAsset>(filename);
    if (!asset) return std::nullopt;
    return asset->text();
}

}  // namespace Zelkor
