#pragma once
// Time span format strings: "c", "t", "T" (constant, "[-][d.]hh:mm:ss[.fffffff]"; also the
// empty format), "g" ("[-][d:]h:mm:ss[.FFFFFFF]") and "G" ("[-]d:hh:mm:ss.fffffff"), both with
// the culture's decimal separator. Custom formats use d…dddddddd, h hh, m mm, s ss, f…fffffff,
// F…FFFFFFF over the span's magnitude (no sign); every other character must be quoted or
// escaped, as in "hh\:mm\:ss" or "mm':'ss".

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/TimeSpan.h"
#include "engine/text/Culture.h"

namespace engine::text {

// Formats a span; nullopt for an invalid format.
std::optional<std::string> formatTimeSpan(const TimeSpan& value, std::string_view format,
                                          const Culture& culture);

}  // namespace engine::text
