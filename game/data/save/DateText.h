#pragma once
// Dates in saved records: the general date-and-time text of the current culture.

#include <optional>
#include <string>

#include "engine/text/DateTime.h"

namespace tidewake {

class DateText {
public:
    // The record text of a date and time, e.g. "06/01/2024 12:00:00" in the invariant culture.
    static std::string toText(const engine::DateTime& value);
    // The date and time of a record text, read leniently in the current culture; nullopt for a
    // null or empty text and for one that does not parse (such a text counts as absent).
    static std::optional<engine::DateTime> parse(const std::optional<std::string>& text);
};

}  // namespace tidewake
