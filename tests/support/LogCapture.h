#pragma once
// Captures the engine log for the lifetime of the object (nests: the previous handler returns).

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

class LogCapture {
public:
    struct Line {
        engine::LogType type;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return m_lines; }
    // Lines of one type, in order.
    std::vector<std::string> of(engine::LogType type) const;
    // True when some line of that type contains the fragment.
    bool contains(engine::LogType type, const std::string& fragment) const;
    // True when some line of any type contains the fragment.
    bool contains(const std::string& fragment) const;
    void clear() { m_lines.clear(); }

private:
    std::vector<Line> m_lines;
    engine::Log::Handler m_previous;
};

}  // namespace testing_support
