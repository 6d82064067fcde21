/*
 * Swaps in a log handler that stores each line, and answers queries by scanning the stored lines
 * in order. Nested captures must end in reverse order of creation, or the wrong handler comes
 * back.
 */
#include "tests/support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
    m_previous = engine::Log::setHandler(
        [this](engine::LogType type, const std::string& text) { m_lines.push_back({type, text}); });
}

LogCapture::~LogCapture() { engine::Log::setHandler(std::move(m_previous)); }

std::vector<std::string> LogCapture::of(engine::LogType type) const {
    std::vector<std::string> out;
    for (const auto& line : m_lines)
        if (line.type == type) out.push_back(line.text);
    return out;
}

// An empty fragment matches every line, so it asks whether that type was logged at all.
bool LogCapture::contains(engine::LogType type, const std::string& fragment) const {
    for (const auto& line : m_lines)
        if (line.type == type && line.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::contains(const std::string& fragment) const {
    for (const auto& line : m_lines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace testing_support
