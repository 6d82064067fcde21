#pragma once
// Records to and from compact JSON text. How to declare a record: see JsonField.h.
//
// Writing: members in declaration order, no white space, enums as numbers, 64-bit integers exact,
// absent texts and records as null. Reading: members by name, unknown ones ignored, missing ones
// keep the record's values, a null list is empty and a null text absent. A wrong type or a value
// out of a field's range fails the whole record and leaves it untouched. The reader never throws
// and does not log: the caller decides what a failure means.

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonCodec.h"
#include "engine/json/JsonField.h"
#include "engine/json/JsonReadResult.h"

namespace engine {

// Records are shallow: a text nested deeper than this is refused before it is parsed.
inline constexpr int kJsonMaxDepth = 64;

namespace json_detail {
// Parses a whole text; the text null, or one of only white space, is Null; bad text, or text
// nested deeper than kJsonMaxDepth, is an Error.
JsonReadResult parse(std::string_view text, Json& out);
// The same into the reader's value (members by key, parsed in O(n log n)).
JsonReadResult parse(std::string_view text, JsonInput& out);
// Compact text for indent < 0, else indented by that many spaces; invalid UTF-8 becomes U+FFFD.
std::string dump(const Json& value, int indent);
}  // namespace json_detail

// The JSON value of any supported field type or record.
template <class T>
Json toJsonValue(const T& value) {
    Json out;
    JsonCodec<T>::write(out, value);
    return out;
}

// The record's JSON text: compact by default, or indented by `indent` spaces (usually 4).
template <JsonRecord R>
std::string toJson(const R& record, int indent = -1) {
    return json_detail::dump(toJsonValue(record), indent);
}

// The text null for an absent record, else the record's JSON text.
template <JsonRecord R>
std::string toJson(const std::optional<R>& record, int indent = -1) {
    return json_detail::dump(toJsonValue(record), indent);
}

// Reads a parsed value into `record`: Ok (record replaced), Null (value null; record unchanged) or
// Error (record unchanged).
template <JsonRecord R, class J>
JsonReadResult fromJsonValue(const J& value, R& record) {
    if (value.is_null()) return JsonReadResult::none();
    if (!value.is_object()) return JsonReadResult::failure(json_detail::expected("an object", value));
    try {
        R result = record;
        JsonReadContext ctx;
        if (!JsonCodec<R>::read(value, result, ctx)) return JsonReadResult::failure(ctx.message());
        record = std::move(result);
        return JsonReadResult::success();
    } catch (const std::exception& e) {
        return JsonReadResult::failure(e.what());
    }
}

// Reads JSON text into `record`, starting from its current values (usually the defaults).
template <JsonRecord R>
JsonReadResult fromJson(std::string_view text, R& record) {
    JsonInput value;
    JsonReadResult parsed = json_detail::parse(text, value);
    if (!parsed.ok()) return parsed;
    return fromJsonValue(value, record);
}

// Reads JSON text as a fresh record: engaged on Ok, empty on Null and on Error (a record that
// does not read counts as absent).
template <JsonRecord R>
JsonReadResult fromJson(std::string_view text, std::optional<R>& record) {
    R fresh{};
    JsonReadResult result = fromJson(text, fresh);
    if (result.ok()) {
        record = std::move(fresh);
    } else {
        record.reset();
    }
    return result;
}

}  // namespace engine
