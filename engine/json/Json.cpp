#include "engine/json/Json.h"

#include <algorithm>

namespace engine::json_detail {

JsonReadResult parse(std::string_view text, Json& out) {
    // An empty text is "no record", as the save store reads a text it could not decipher.
    const bool blank = std::all_of(text.begin(), text.end(),
                                   [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
    if (blank) return JsonReadResult::none();
    try {
        out = Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        return JsonReadResult::failure(e.what());
    }
    if (out.is_null()) return JsonReadResult::none();
    return JsonReadResult::success();
}

std::string dump(const Json& value, int indent) {
    return value.dump(indent < 0 ? -1 : indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine::json_detail
