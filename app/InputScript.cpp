/*
 * Turns replay text into a frame-ordered list of events and feeds them to the engine's scripted
 * input. load reads the whole file and hands its text to parse, which returns a complete script or
 * stops at the first bad line with an error. apply then walks the list with a single cursor that
 * only moves forward, so frames must be passed in rising order and a script plays once.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace tidewake {

std::optional<InputScript> InputScript::parse(const std::string& text, std::string& error) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Cut before the words are split, so a comment may follow an event on its line, and a line
        // with nothing else is skipped as blank.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string frameText;
        if (!(words >> frameText)) continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        Event event;
        try {
            size_t used = 0;
            event.frame = std::stoll(frameText, &used);
            // stoll stops at the first character that is no digit: "12x" gives 12 with 2 of 3
            // characters used, and is refused here. The throw shares the catch with stoll's own
            // errors for text without a number or out of range.
            if (used != frameText.size() || event.frame < 0) throw std::invalid_argument(frameText);
        } catch (const std::exception&) {
            error = where + "a frame number of 0 or more comes first";
            return std::nullopt;
        }
        std::string kind;
        words >> kind;
        if (kind == "back") {
            event.kind = Kind::Back;
        } else if (kind == "tap" || kind == "down" || kind == "up") {
            event.kind = kind == "tap" ? Kind::Tap : kind == "down" ? Kind::Down : Kind::Up;
            float x = 0, y = 0;
            if (!(words >> x >> y) || !std::isfinite(x) || !std::isfinite(y)) {
                error = where + kind + " needs a screen point: x y";
                return std::nullopt;
            }
            event.position = engine::Vector2(x, y);
        } else {
            error = where + "unknown event '" + kind + "' (tap, down, up or back)";
            return std::nullopt;
        }
        std::string extra;
        if (words >> extra) {
            error = where + "unexpected '" + extra + "'";
            return std::nullopt;
        }
        script.m_events.push_back(event);
    }
    // apply stops at the first event of a later frame, so the list must be in frame order. The
    // sort is stable so that a down and an up written for the same frame keep their order.
    std::stable_sort(script.m_events.begin(), script.m_events.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return script;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the input script " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), error);
}

void InputScript::apply(int64_t frame, engine::ScriptedInput& input) {
    // The cursor passes skipped events too. With events at frames 3, 5 and 5 and a first call for
    // frame 5, the first is dropped and the other two are sent.
    while (m_next < m_events.size() && m_events[m_next].frame <= frame) {
        const Event& e = m_events[m_next++];
        if (e.frame < frame) continue;  // a frame already past (the run started later)
        switch (e.kind) {
            case Kind::Tap: input.click(e.position); break;
            case Kind::Down: input.pointerDown(e.position); break;
            case Kind::Up: input.pointerUp(e.position); break;
            case Kind::Back: input.backKey(); break;
        }
    }
}

}  // namespace tidewake
