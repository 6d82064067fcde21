#pragma once
// Date and time format strings. A single letter is a standard format: d (short date), D (long
// date), f, F (long date with short or long time), g, G (short date with short or long time; the
// default and the empty format), m/M (month and day), o/O ("yyyy-MM-ddTHH:mm:ss.fffffff"),
// r/R (RFC 1123), s ("yyyy-MM-ddTHH:mm:ss"), t, T (short or long time), u
// ("yyyy-MM-dd HH:mm:ssZ"), y/Y (year and month). Longer texts are custom: d dd ddd dddd,
// M MM MMM MMMM, y yy yyy yyyy, h hh H HH, m mm, s ss, f…fffffff, F…FFFFFFF, t tt, g (era),
// z zz zzz (offset of the wall clock's local time), K (nothing: times are naive), ':' and '/'
// (the culture's separators), quoted literals, "\x" escapes and "%x" for a lone custom letter.

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/DateTime.h"
#include "engine/text/Culture.h"

namespace engine::text {

// Formats a date and time; nullopt for an invalid format (unknown standard letter, more than
// seven fraction letters, an unclosed quote, a trailing '\' or '%').
std::optional<std::string> formatDateTime(const DateTime& value, std::string_view format,
                                          const Culture& culture);

}  // namespace engine::text
