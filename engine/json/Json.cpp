#include "engine/json/Json.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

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

// Builds an ordered value from the parser's events in one pass. An ordered object looks for a new
// member's name among all members before it, which makes a wide object quadratic; here each open
// object past a few members keeps an index of its names, so every member is added in constant time.
// A repeated name keeps its first place and takes the last value, as the ordered object's own
// insertion does.
class OrderedBuilder {
public:
    explicit OrderedBuilder(Json& root) : m_root(root) {}

    bool null() { return add(Json(nullptr)); }
    bool boolean(bool value) { return add(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return add(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return add(Json(value)); }
    bool number_float(Json::number_float_t value, const std::string&) { return add(Json(value)); }
    bool string(std::string& value) { return add(Json(std::move(value))); }
    bool binary(Json::binary_t&) {
        m_error = "binary values are not JSON text";
        return false;
    }
    bool start_object(std::size_t) {
        m_open.push_back(Open{Json::object(), {}, {}});
        return true;
    }
    bool key(std::string& name) {
        m_open.back().key = std::move(name);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) {
        m_open.push_back(Open{Json::array(), {}, {}});
        return true;
    }
    bool end_array() { return close(); }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        m_error = error.what();
        return false;
    }

    const std::string& error() const { return m_error; }

private:
    // Below this many members a search is cheaper than an index.
    static constexpr std::size_t kIndexFrom = 16;

    struct Open {
        Json value;                                          // the object or array being filled
        std::unordered_map<std::string, std::size_t> index;  // member name to place, past kIndexFrom
        std::string key;                                     // the name whose value comes next
    };

    bool close() {
        Json value = std::move(m_open.back().value);
        m_open.pop_back();
        return add(std::move(value));
    }

    bool add(Json value) {
        if (m_open.empty()) {
            m_root = std::move(value);
            return true;
        }
        Open& open = m_open.back();
        if (open.value.is_array()) {
            open.value.get_ref<Json::array_t&>().push_back(std::move(value));
            return true;
        }
        Json::object_t::Container& members = open.value.get_ref<Json::object_t&>();
        if (const std::optional<std::size_t> place = placeOf(open, members)) {
            members[*place].second = std::move(value);
            return true;
        }
        if (!open.index.empty() || members.size() + 1 >= kIndexFrom) {
            if (open.index.empty())
                for (std::size_t k = 0; k < members.size(); ++k) open.index.emplace(members[k].first, k);
            open.index.emplace(open.key, members.size());
        }
        members.emplace_back(std::move(open.key), std::move(value));
        return true;
    }

    // The place of the pending name among the open object's members, if it is there already.
    static std::optional<std::size_t> placeOf(const Open& open, const Json::object_t::Container& members) {
        if (!open.index.empty()) {
            const auto it = open.index.find(open.key);
            if (it == open.index.end()) return std::nullopt;
            return it->second;
        }
        for (std::size_t k = 0; k < members.size(); ++k)
            if (members[k].first == open.key) return k;
        return std::nullopt;
    }

    Json& m_root;
    std::vector<Open> m_open;
    std::string m_error;
};

// Parses into the ordered value through OrderedBuilder, into the key-sorted one by its own parser.
bool parseWhole(std::string_view text, Json& out, std::string& error) {
    OrderedBuilder builder(out);
    if (Json::sax_parse(text.begin(), text.end(), &builder)) return true;
    error = builder.error();
    return false;
}

bool parseWhole(std::string_view text, JsonInput& out, std::string&) {
    out = JsonInput::parse(text.begin(), text.end());
    return true;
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
        std::string error;
        if (!parseWhole(text, out, error)) return JsonReadResult::failure(error);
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
