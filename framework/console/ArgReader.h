#pragma once
// Checked readers of argument arrays: a missing index or a value of another type is logged
// through Console (error level) and gives an empty result, never an index past the end.
// Numbers convert between the arithmetic types (an int read as float, a double as float);
// a conversion to an integer that does not fit is refused like a wrong type.

#include <any>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Ref.h"
#include "framework/console/Console.h"
#include "framework/core/Args.h"

namespace Zelkor {

namespace detail {

template <class T, class S>
std::optional<T> convertNumber(S value) {
    if constexpr (std::is_integral_v<T> && std::is_floating_point_v<S>) {
        if (!std::isfinite(value)) return std::nullopt;
        // Bounds as long double: the top of int64 is not exact in double.
        const long double v = std::trunc(static_cast<long double>(value));
        if (v < static_cast<long double>(std::numeric_limits<T>::min()) ||
            v > static_cast<long double>(std::numeric_limits<T>::max()))
            return std::nullopt;
        return static_cast<T>(v);
    } else if constexpr (std::is_integral_v<T> && std::is_integral_v<S>) {
        if (!std::in_range<T>(value)) return std::nullopt;
        return static_cast<T>(value);
    } else {
        return static_cast<T>(value);
    }
}

template <class T>
std::optional<T> readNumber(const std::any& a) {
    if (const auto* v = std::any_cast<T>(&a)) return *v;
    if (const auto* v = std::any_cast<int32_t>(&a)) return convertNumber<T>(*v);
    if (const auto* v = std::any_cast<int64_t>(&a)) return convertNumber<T>(*v);
    if (const auto* v = std::any_cast<float>(&a)) return convertNumber<T>(*v);
    if (const auto* v = std::any_cast<double>(&a)) return convertNumber<T>(*v);
    if (const auto* v = std::any_cast<uint32_t>(&a)) return convertNumber<T>(*v);
    return std::nullopt;
}

std::string anyTypeName(const std::any& a);

}  // namespace detail

// Number of arguments; 0 for none.
inline std::size_t argCount(const Args& args) { return args.size(); }

// The argument at index i as a T, or nullopt (logged) when there is none or it is not a T.
template <class T>
std::optional<T> argAt(const Args& args, std::size_t i) {
    if (i >= args.size()) {
        Console::error("Args: no argument at index {0} (count {1})", static_cast<int64_t>(i),
                       static_cast<int64_t>(args.size()));
        return std::nullopt;
    }
    const std::any& a = args[i];
    std::optional<T> out;
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        out = detail::readNumber<T>(a);
    } else if (const auto* v = std::any_cast<T>(&a)) {
        out = *v;
    }
    if (!out)
        Console::error("Args: argument {0} is {1}, not {2}", static_cast<int64_t>(i), detail::anyTypeName(a),
                       engine::detail::typeName(typeid(T)));
    return out;
}

// The argument at index i as a T, or fallback (logged) when there is none or it is not a T.
template <class T>
T argOr(const Args& args, std::size_t i, T fallback) {
    std::optional<T> v = argAt<T>(args, i);
    return v ? *v : fallback;
}

}  // namespace Zelkor
