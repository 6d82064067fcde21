#pragma once
// Composite formatting: "{index[,alignment][:format]}" items replaced by their arguments'
// texts, "{{" and "}}" for literal braces. Alignment pads with spaces to that many UTF-16 units,
// on the left when positive and on the right when negative. A bad format string (unclosed or
// stray brace, bad index or alignment, an index past the arguments, an invalid item format)
// never throws: it logs an engine error and returns the format unchanged.
//
//   engine::format("{0} of {1:N0}", 3, 12000)        → "3 of 12,000"
//   engine::format("[{0,5}|{1,-3}]", "ab", 7)        → "[   ab|7  ]"
//   engine::format(args_vector_of_FormatArg)         → the same with a runtime argument list
//
// Call it qualified (engine::format) so that argument-dependent lookup never picks another.

#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/Culture.h"
#include "engine/text/FormatArg.h"

namespace engine {

using FormatArgs = std::vector<FormatArg>;

// Formats in the current culture.
std::string format(std::string_view format, const FormatArgs& args);
// Formats in the given culture.
std::string format(const Culture& culture, std::string_view format, const FormatArgs& args);

template <class... A>
requires(std::constructible_from<FormatArg, A>&&...) std::string format(std::string_view fmt, A&&... args) {
    return engine::format(fmt, FormatArgs{FormatArg(std::forward<A>(args))...});
}

template <class... A>
requires(std::constructible_from<FormatArg, A>&&...) std::string
    format(const Culture& culture, std::string_view fmt, A&&... args) {
    return engine::format(culture, fmt, FormatArgs{FormatArg(std::forward<A>(args))...});
}

// The default text form of one value in the current culture ("0.3" for 0.1 + 0.2, "True").
std::string toText(const FormatArg& value);
// The default text form in a culture.
std::string toText(const FormatArg& value, const Culture& culture);

}  // namespace engine
