#include "engine/json/Json.h"

#include <algorithm>
#include <string>

namespace engine::json_detail {

namespace {

// True when arrays and objects nest deeper than the limit anywhere in the text (strings skipped).
// Linear, with no recursion, so a hostile text cannot exhaust the stack before it is refused.
bool nestedTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kJsonMaxDepth) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

template <class J>
JsonReadResult parseInto(std::string_view text, J& out) {
    // An empty text is "no record", as the save store reads a text it could not decipher.
    const bool blank = std::all_of(text.begin(), text.end(),
                                   [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
    if (blank) return JsonReadResult::none();
    if (nestedTooDeep(text))
        return JsonReadResult::failure("nested deeper than " + std::to_string(kJsonMaxDepth) + " levels");
    try {
        out = J::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        return JsonReadResult::failure(e.what());
    }
    if (out.is_null()) return JsonReadResult::none();
    return JsonReadResult::success();
}

}  // namespace

JsonReadResult parse(std::string_view text, Json& out) { return parseInto(text, out); }

JsonReadResult parse(std::string_view text, JsonInput& out) { return parseInto(text, out); }

std::string dump(const Json& value, int indent) {
    return value.dump(indent < 0 ? -1 : indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine::json_detail
