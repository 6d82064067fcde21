/*
 * Builds the texts that explain a failed read, and finds the double that stands for a float in
 * JSON.
 */
#include "engine/json/JsonCodec.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {

bool JsonReadContext::fail(std::string what) {
    m_what = std::move(what);
    // Drops the path of an earlier failure, so a reused context starts clean.
    m_where.clear();
    return false;
}

bool JsonReadContext::inMember(std::string_view name) {
    // Inserted in front because the innermost reader fails first: ".tableId", then "[2].tableId",
    // then ".items[2].tableId"; message() drops the leading dot.
    m_where.insert(0, std::string(".").append(name));
    return false;
}

bool JsonReadContext::inElement(std::size_t index) {
    m_where.insert(0, "[" + std::to_string(index) + "]");
    return false;
}

std::string JsonReadContext::message() const {
    if (m_where.empty()) return m_what;
    const std::string_view where = m_where.front() == '.' ? std::string_view(m_where).substr(1) : m_where;
    return std::string(where) + ": " + m_what;
}

namespace json_detail {

std::string expectedText(std::string_view what, std::string_view typeName) {
    return "expected " + std::string(what) + ", got " + std::string(typeName);
}

std::string outOfRangeText(const std::string& value, std::string_view type) {
    return value + " is out of range for " + std::string(type);
}

double shortestFloat(float value) {
    // Infinity and NaN have no decimal digits to shorten, so they skip the text round trip.
    if (!std::isfinite(value)) return static_cast<double>(value);
    char text[32];
    const auto written = std::to_chars(text, text + sizeof(text), value);
    // Plain widening turns 0.1f into 0.10000000149011612; reading back the text "0.1" gives the
    // double 0.1 instead. The widened value remains if to_chars fails.
    double result = static_cast<double>(value);
    if (written.ec == std::errc{}) std::from_chars(text, written.ptr, result);
    return result;
}

std::string integerTypeName(bool isSigned, std::size_t bits) {
    return (isSigned ? "int" : "uint") + std::to_string(bits);
}

}  // namespace json_detail
}  // namespace engine
