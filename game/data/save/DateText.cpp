/*
 * Turns dates into the text kept in saved records and back, giving nullopt for absent or empty
 * text before parsing is tried.
 */
#include "game/data/save/DateText.h"

namespace tidewake {

std::string DateText::toText(const engine::DateTime& value) { return value.toString(); }

std::optional<engine::DateTime> DateText::parse(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    return engine::DateTime::tryParse(*text);
}

}  // namespace tidewake
