/*
 * Produces the text of a single argument and wraps std::any values as arguments. Formatting
 * dispatches on the alternative held and passes numbers, dates and spans to their own formatters.
 * Wrapping tries the built-in types first, then a process-wide table of converters, and last falls
 * back to the type's name. A converter therefore has to be registered before the first value of
 * its type is wrapped, or that value prints as a type name.
 */
#include "engine/text/FormatArg.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/text/Culture.h"
#include "engine/text/DateFormat.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TimeSpanFormat.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

struct Converters {
    // Guards byType for both registration and lookup.
    std::mutex mutex;
    std::unordered_map<std::type_index, std::function<FormatArg(const std::any&)>> byType;
};

Converters& converters() {
    // Built on first use, so registration works even from static initializers that run before this
    // file's own.
    static Converters c;
    return c;
}

std::string demangled(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

template <class T>
bool tryAs(const std::any& value, FormatArg& out) {
    // The pointer form of any_cast yields null on a mismatch instead of throwing. It matches the
    // exact type only, so a short is not found as int32_t.
    if (const T* p = std::any_cast<T>(&value)) {
        out = FormatArg(*p);
        return true;
    }
    return false;
}

template <class... T>
bool tryEach(const std::any& value, FormatArg& out) {
    // The fold stops at the first type that matches.
    return (tryAs<T>(value, out) || ...);
}

}  // namespace

std::optional<std::string> FormatArg::format(std::string_view format, const Culture& culture) const {
    struct Visitor {
        std::string_view format;
        const Culture& culture;
        std::optional<std::string> operator()(std::monostate) const { return std::string(); }
        std::optional<std::string> operator()(bool v) const { return std::string(v ? "True" : "False"); }
        std::optional<std::string> operator()(int32_t v) const {
            return text::formatInt32(v, format, culture);
        }
        std::optional<std::string> operator()(int64_t v) const {
            return text::formatInt64(v, format, culture);
        }
        std::optional<std::string> operator()(uint64_t v) const {
            return text::formatUInt64(v, format, culture);
        }
        std::optional<std::string> operator()(float v) const { return text::formatFloat(v, format, culture); }
        std::optional<std::string> operator()(double v) const {
            return text::formatDouble(v, format, culture);
        }
        std::optional<std::string> operator()(const std::string& v) const { return v; }
        std::optional<std::string> operator()(const DateTime& v) const {
            return text::formatDateTime(v, format, culture);
        }
        std::optional<std::string> operator()(const TimeSpan& v) const {
            return text::formatTimeSpan(v, format, culture);
        }
    };
    return std::visit(Visitor{format, culture}, m_value);
}

FormatArg FormatArg::fromAny(const std::any& value) {
    if (!value.has_value()) return {};
    FormatArg out;
    if (tryEach<FormatArg, bool, int32_t, int64_t, uint64_t, float, double, std::string, DateTime, TimeSpan,
                char, signed char, unsigned char, short, unsigned short, unsigned int, long long,
                unsigned long long, std::string_view, const char*, char*, std::nullptr_t>(value, out)) {
        return out;
    }
    // Where int64_t is long, the list above already covers long and unsigned long. Elsewhere they
    // are distinct types and need their own attempt.
    if constexpr (!std::same_as<long, int64_t>) {
        if (tryEach<long, unsigned long>(value, out)) return out;
    }
    {
        Converters& c = converters();
        std::function<FormatArg(const std::any&)> convert;
        {
            // The converter is copied out and called after the lock is released, so it may itself
            // call fromAny or registerType without deadlocking on this non-recursive mutex.
            std::lock_guard lock(c.mutex);
            if (auto it = c.byType.find(std::type_index(value.type())); it != c.byType.end())
                convert = it->second;
        }
        if (convert) return convert(value);
    }
    return FormatArg(demangled(value.type()));
}

std::string FormatArg::codePointText(char32_t codePoint) {
    std::string out;
    text::appendUtf8(out, codePoint);
    return out;
}

void FormatArg::registerConverter(std::type_index type, std::function<FormatArg(const std::any&)> convert) {
    Converters& c = converters();
    std::lock_guard lock(c.mutex);
    // Registering a type again replaces its earlier converter.
    c.byType[type] = std::move(convert);
}

}  // namespace engine
