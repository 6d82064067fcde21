/*
 * Expands composite format strings in one pass from left to right. compose copies literal text,
 * parses each item's index, width and format, and appends the argument's padded text. When it
 * returns a reason instead of nullopt, format logs it, drops the partial output and gives back the
 * format string. toText bypasses the parser and asks the argument for its default form.
 */
#include "engine/text/Formatter.h"

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// The limit is tested before another digit is taken, so a parsed number stays at or below
// 9,999,999 and cannot overflow int32_t.
constexpr int32_t kItemLimit = 1'000'000;  // indices and alignments stop growing here

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Formats into `out`; on a bad format returns the reason and leaves `out` partial.
std::optional<std::string> compose(std::string& out, const Culture& culture, std::string_view f,
                                   const FormatArgs& args) {
    const size_t len = f.size();
    size_t pos = 0;
    while (true) {
        while (pos < len) {
            const char ch = f[pos++];
            if (ch == '}') {
                if (pos < len && f[pos] == '}') {
                    ++pos;
                } else {
                    return "unescaped '}'";
                }
            } else if (ch == '{') {
                if (pos < len && f[pos] == '{') {
                    ++pos;
                } else {
                    // Steps back onto the '{' so that a lone brace at the very end is not taken
                    // for finished text by the pos == len test below; it fails as an item without
                    // an index instead.
                    --pos;
                    break;
                }
            }
            out.push_back(ch);
        }
        if (pos == len) return std::nullopt;

        ++pos;  // past '{'
        if (pos == len || !isDigit(f[pos])) return "a format item needs an index";
        int32_t index = 0;
        do {
            index = index * 10 + (f[pos++] - '0');
            if (pos == len) return "unclosed format item";
        } while (isDigit(f[pos]) && index < kItemLimit);
        // Checked before the rest of the item is parsed, so args[index] further down is always in
        // range.
        if (index >= static_cast<int32_t>(args.size())) {
            return "index " + std::to_string(index) + " past the " + std::to_string(args.size()) +
                   " arguments";
        }
        while (pos < len && f[pos] == ' ') ++pos;
        if (pos == len) return "unclosed format item";

        bool leftAlign = false;
        int32_t width = 0;
        if (f[pos] == ',') {
            ++pos;
            while (pos < len && f[pos] == ' ') ++pos;
            if (pos < len && f[pos] == '-') {
                leftAlign = true;
                ++pos;
            }
            // At least one digit must follow the comma and optional minus, so "{0,}" and "{0,-}"
            // are rejected.
            if (pos == len || !isDigit(f[pos])) return "bad alignment";
            do {
                width = width * 10 + (f[pos++] - '0');
                if (pos == len) return "unclosed format item";
            } while (isDigit(f[pos]) && width < kItemLimit);
            while (pos < len && f[pos] == ' ') ++pos;
            if (pos == len) return "unclosed format item";
        }

        std::string itemFormat;
        if (f[pos] == ':') {
            ++pos;
            // Doubled braces are halved here, so "{0:a}}b}" passes "a}b" on. Pairs are matched
            // from the left: in "{0:N2}}}" the first two braces join the format, giving "N2}", and
            // the third closes the item.
            while (true) {
                if (pos == len) return "unclosed format item";
                const char ch = f[pos++];
                if (ch == '{') {
                    if (pos < len && f[pos] == '{') {
                        ++pos;
                    } else {
                        return "'{' inside a format item";
                    }
                } else if (ch == '}') {
                    // "}}" is a brace of the item's format; a single one ends the item.
                    if (pos < len && f[pos] == '}') {
                        ++pos;
                    } else {
                        --pos;
                        break;
                    }
                }
                itemFormat.push_back(ch);
            }
        }
        // Earlier checks guarantee pos < len here. Anything left over after the index or width, as
        // in "{0x}", ends up at this test.
        if (f[pos] != '}') return "bad format item";
        ++pos;

        std::optional<std::string> text = args[index].format(itemFormat, culture);
        if (!text) return "invalid format \"" + itemFormat + "\" for argument " + std::to_string(index);
        // Width is measured in UTF-16 units, not in the bytes of the UTF-8 text, so an accented
        // letter stored in two bytes still fills one column.
        const auto units = static_cast<int64_t>(text::utf16Length(*text));
        // Negative when the text is wider than the field; the text is then appended whole, never
        // cut.
        const int64_t pad = width - units;
        if (!leftAlign && pad > 0) out.append(static_cast<size_t>(pad), ' ');
        out += *text;
        if (leftAlign && pad > 0) out.append(static_cast<size_t>(pad), ' ');
    }
}

}  // namespace

std::string format(std::string_view fmt, const FormatArgs& args) {
    return format(Culture::current(), fmt, args);
}

std::string format(const Culture& culture, std::string_view fmt, const FormatArgs& args) {
    std::string out;
    // The 16 bytes per argument are only a guess to save reallocations; the string still grows as
    // needed.
    out.reserve(fmt.size() + 16 * args.size());
    if (auto error = compose(out, culture, fmt, args)) {
        Log::error("format: " + *error + " in \"" + std::string(fmt) + "\"");
        return std::string(fmt);
    }
    return out;
}

std::string toText(const FormatArg& value) { return toText(value, Culture::current()); }

std::string toText(const FormatArg& value, const Culture& culture) {
    // The default form never fails: every value type accepts the empty format.
    return value.format("", culture).value_or(std::string());
}

}  // namespace engine
