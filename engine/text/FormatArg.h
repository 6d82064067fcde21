#pragma once
// One argument of a composite format: null, bool, a 32- or 64-bit integer, an unsigned 64-bit
// integer, float, double, text, DateTime or TimeSpan. Smaller integers widen to int32 (unsigned
// 32-bit to int64); char is a one-character text. Enumerations are not accepted implicitly:
// pass their number or their name.

#include <any>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace engine {

class Culture;

class FormatArg {
public:
    using Value = std::variant<std::monostate, bool, int32_t, int64_t, uint64_t, float, double, std::string,
                               DateTime, TimeSpan>;

    // Null: prints as the empty text whatever the format.
    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(bool value) : m_value(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) FormatArg(T value) : m_value(widen(value)) {}
    FormatArg(float value) : m_value(value) {}
    FormatArg(double value) : m_value(value) {}
    // A null pointer is the null argument.
    FormatArg(const char* text) {
        if (text) m_value = std::string(text);
    }
    FormatArg(std::string text) : m_value(std::move(text)) {}
    FormatArg(std::string_view text) : m_value(std::string(text)) {}
    FormatArg(DateTime value) : m_value(value) {}
    FormatArg(TimeSpan value) : m_value(value) {}

    const Value& value() const { return m_value; }
    bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }

    // The value's text under a format item's format ("" for the default form): numbers by
    // numeric formats, dates and spans by theirs; bool prints "True"/"False" and text itself
    // whatever the format. nullopt when the format is invalid for the value.
    std::optional<std::string> format(std::string_view format, const Culture& culture) const;

    // Maps a framework argument (std::any) to a FormatArg: an empty any or nullptr is null; the
    // types above (also const char*, std::string_view and FormatArg itself) map to themselves,
    // types taught with registerType through their converter, and any other type prints its
    // (demangled) type name, as an object without its own text form did.
    static FormatArg fromAny(const std::any& value);
    // Teaches fromAny a type, e.g. an enumeration printed by name.
    template <class T>
    static void registerType(std::function<FormatArg(const T&)> convert) {
        registerConverter(typeid(T), [convert = std::move(convert)](const std::any& a) {
            return convert(std::any_cast<const T&>(a));
        });
    }

private:
    template <class T>
    static Value widen(T value) {
        if constexpr (std::same_as<T, char>) {
            return std::string(1, value);
        } else if constexpr (std::same_as<T, wchar_t> || std::same_as<T, char8_t> ||
                             std::same_as<T, char16_t> || std::same_as<T, char32_t>) {
            return codePointText(static_cast<char32_t>(value));
        } else if constexpr (std::is_signed_v<T>) {
            if constexpr (sizeof(T) <= 4)
                return static_cast<int32_t>(value);
            else
                return static_cast<int64_t>(value);
        } else {
            if constexpr (sizeof(T) <= 2)
                return static_cast<int32_t>(value);
            else if constexpr (sizeof(T) <= 4)
                return static_cast<int64_t>(value);
            else
                return static_cast<uint64_t>(value);
        }
    }
    static std::string codePointText(char32_t codePoint);
    static void registerConverter(std::type_index type, std::function<FormatArg(const std::any&)> convert);

    Value m_value;
};

// fromAny as a free function.
inline FormatArg fromAny(const std::any& value) { return FormatArg::fromAny(value); }

}  // namespace engine
