#pragma once
// How each field type is written to and read from a JSON value. Writing never fails; reading
// reports the first problem through JsonReadContext and returns false (the caller then drops the
// whole record). A game type (a date text, say) joins by specialising JsonCodec:
//
//     template <> struct engine::JsonCodec<DateText> {
//         static void write(engine::Json& out, const DateText& v);
//         static bool read(const engine::Json& in, DateText& v, engine::JsonReadContext& ctx);
//     };

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/JsonField.h"

namespace engine {

// JSON value that keeps members in insertion order (what the writer builds).
using Json = nlohmann::ordered_json;
// JSON value the reader parses records into: members looked up by key in O(log n), no order.
using JsonInput = nlohmann::json;

// Where and why a read failed; the path is built outwards as the failure returns.
class JsonReadContext {
public:
    // Records the reason (e.g. "expected an integer, got string"); always returns false.
    bool fail(std::string what);
    // Prefixes the path with a member name; always returns false.
    bool inMember(std::string_view name);
    // Prefixes the path with a list index; always returns false.
    bool inElement(std::size_t index);
    // "items[2].tableId: expected an integer, got string", or the reason alone at the top.
    std::string message() const;

private:
    std::string m_what;
    std::string m_where;
};

namespace json_detail {

template <class>
inline constexpr bool kUnsupported = false;

std::string expectedText(std::string_view what, std::string_view typeName);
std::string outOfRangeText(const std::string& value, std::string_view type);
// "expected <what>, got <JSON type of value>".
template <class J>
std::string expected(std::string_view what, const J& value) {
    return expectedText(what, value.type_name());
}
// "<value> is out of range for <type>".
template <class J>
std::string outOfRange(const J& value, std::string_view type) {
    return outOfRangeText(value.dump(), type);
}
// The double whose shortest text is the float's shortest text, so 0.1f is written "0.1".
double shortestFloat(float value);
// Magnitudes below this round to a finite float: halfway between the largest float and 2^128.
inline const double kFloatRoundingLimit = std::ldexp(2.0 - std::ldexp(1.0, -24), 127);
// "int32", "uint8", ... for messages.
std::string integerTypeName(bool isSigned, std::size_t bits);

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                  !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char8_t> &&
                  !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>;

}  // namespace json_detail

// Unsupported field types stop the build here with a readable message.
template <class T>
struct JsonCodec {
    static_assert(json_detail::kUnsupported<T>,
                  "engine JSON: field type not supported; use bool, an integer, float, double, an enum, "
                  "std::string, std::optional, std::vector, a record with jsonFields(), or specialise "
                  "engine::JsonCodec for it");
};

template <>
struct JsonCodec<bool> {
    static void write(Json& out, bool value) { out = value; }
    template <class J>
    static bool read(const J& in, bool& value, JsonReadContext& ctx) {
        if (!in.is_boolean()) return ctx.fail(json_detail::expected("a boolean", in));
        value = in.template get<bool>();
        return true;
    }
};

// Integers of any width; a value outside the field's range fails the read.
template <json_detail::Integer T>
struct JsonCodec<T> {
    static void write(Json& out, T value) {
        if constexpr (std::is_signed_v<T>) {
            out = static_cast<std::int64_t>(value);
        } else {
            out = static_cast<std::uint64_t>(value);
        }
    }
    template <class J>
    static bool read(const J& in, T& value, JsonReadContext& ctx) {
        if (in.is_number_unsigned()) {
            const auto number = in.template get<std::uint64_t>();
            if (!std::in_range<T>(number)) return failRange(in, ctx);
            value = static_cast<T>(number);
            return true;
        }
        if (in.is_number_integer()) {
            const auto number = in.template get<std::int64_t>();
            if (!std::in_range<T>(number)) return failRange(in, ctx);
            value = static_cast<T>(number);
            return true;
        }
        return ctx.fail(json_detail::expected("an integer", in));
    }

private:
    template <class J>
    static bool failRange(const J& in, JsonReadContext& ctx) {
        return ctx.fail(
            json_detail::outOfRange(in, json_detail::integerTypeName(std::is_signed_v<T>, sizeof(T) * 8)));
    }
};

// float is written with its own shortest round-trip digits; any JSON number reads, but one
// beyond the field's finite range fails.
template <class T>
requires std::is_same_v<T, float> || std::is_same_v<T, double>
struct JsonCodec<T> {
    static void write(Json& out, T value) {
        if constexpr (std::is_same_v<T, float>) {
            out = json_detail::shortestFloat(value);
        } else {
            out = value;
        }
    }
    template <class J>
    static bool read(const J& in, T& value, JsonReadContext& ctx) {
        if (!in.is_number()) return ctx.fail(json_detail::expected("a number", in));
        const double number = in.template get<double>();
        // Also false for NaN and infinity. A float field takes what rounds to a finite float
        // (its largest value's shortest text is slightly above it).
        const bool inRange = std::is_same_v<T, float> ? std::fabs(number) < json_detail::kFloatRoundingLimit
                                                      : std::isfinite(number);
        if (!inRange) {
            return ctx.fail(json_detail::outOfRange(in, std::is_same_v<T, float> ? "float" : "double"));
        }
        value = static_cast<T>(number);
        return true;
    }
};

// Enumerations as their underlying numbers, range-checked against the underlying type.
template <class T>
requires std::is_enum_v<T>
struct JsonCodec<T> {
    using Underlying = std::underlying_type_t<T>;
    static void write(Json& out, T value) {
        JsonCodec<Underlying>::write(out, static_cast<Underlying>(value));
    }
    template <class J>
    static bool read(const J& in, T& value, JsonReadContext& ctx) {
        Underlying number{};
        if (!JsonCodec<Underlying>::read(in, number, ctx)) return false;
        value = static_cast<T>(number);
        return true;
    }
};

// A plain text reads null as empty.
template <>
struct JsonCodec<std::string> {
    static void write(Json& out, const std::string& value) { out = value; }
    template <class J>
    static bool read(const J& in, std::string& value, JsonReadContext& ctx) {
        if (in.is_null()) {
            value.clear();
            return true;
        }
        if (!in.is_string()) return ctx.fail(json_detail::expected("a text", in));
        value = in.template get_ref<const std::string&>();
        return true;
    }
};

// Absent values (texts, records, numbers) are null.
template <class T>
struct JsonCodec<std::optional<T>> {
    static void write(Json& out, const std::optional<T>& value) {
        if (value) {
            JsonCodec<T>::write(out, *value);
        } else {
            out = nullptr;
        }
    }
    template <class J>
    static bool read(const J& in, std::optional<T>& value, JsonReadContext& ctx) {
        if (in.is_null()) {
            value.reset();
            return true;
        }
        // A present record fills the field's current value, so its missing members keep it.
        if (!value) value.emplace();
        return JsonCodec<T>::read(in, *value, ctx);
    }
};

// Lists as arrays; a null list reads as empty; elements start from their default.
template <class T>
struct JsonCodec<std::vector<T>> {
    static void write(Json& out, const std::vector<T>& value) {
        out = Json::array();
        for (const auto& element : value) {
            Json item;
            JsonCodec<T>::write(item, element);
            out.push_back(std::move(item));
        }
    }
    template <class J>
    static bool read(const J& in, std::vector<T>& value, JsonReadContext& ctx) {
        if (in.is_null()) {
            value.clear();
            return true;
        }
        if (!in.is_array()) return ctx.fail(json_detail::expected("a list", in));
        std::vector<T> result;
        result.reserve(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            T item{};
            if (!JsonCodec<T>::read(in[i], item, ctx)) return ctx.inElement(i);
            result.push_back(std::move(item));
        }
        value = std::move(result);
        return true;
    }
};

// A raw JSON value passes through unchanged.
template <>
struct JsonCodec<Json> {
    static void write(Json& out, const Json& value) { out = value; }
    template <class J>
    static bool read(const J& in, Json& value, JsonReadContext&) {
        value = Json(in);
        return true;
    }
};

// Records as objects with their fields in declaration order. Reading matches members by name,
// ignores unknown ones and leaves fields without a member as they are; a nested record given as
// null goes back to its default.
template <JsonRecord T>
struct JsonCodec<T> {
    static void write(Json& out, const T& value) {
        out = Json::object();
        std::apply([&](const auto&... fields) { (writeField(out, value, fields), ...); }, T::jsonFields());
    }
    template <class J>
    static bool read(const J& in, T& value, JsonReadContext& ctx) {
        if (in.is_null()) {
            value = T{};
            return true;
        }
        if (!in.is_object()) return ctx.fail(json_detail::expected("an object", in));
        return std::apply([&](const auto&... fields) { return (readField(in, value, fields, ctx) && ...); },
                          T::jsonFields());
    }

private:
    template <class Owner, class Member>
    static void writeField(Json& out, const T& value, const JsonFieldOf<Owner, Member>& field) {
        JsonCodec<Member>::write(out[std::string(field.name)], value.*(field.member));
    }
    template <class J, class Owner, class Member>
    static bool readField(const J& in, T& value, const JsonFieldOf<Owner, Member>& field,
                          JsonReadContext& ctx) {
        const auto found = in.find(std::string(field.name));
        if (found == in.end()) return true;
        if (!JsonCodec<Member>::read(found.value(), value.*(field.member), ctx))
            return ctx.inMember(field.name);
        return true;
    }
};

}  // namespace engine
