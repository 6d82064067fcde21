#include "engine/render/GUI.h"

#include "engine/core/Log.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
struct State {
    std::vector<GUILabel> labels;
    int64_t frame = -1;  // the frame the labels belong to
    Color tint = Color::white();
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void GUI::label(Rect rect, std::string_view text, const GUIStyle& style) {
    Player* player = Player::current();
    if (!player || !player->inFrame() || player->currentPhase() != Phase::Render) {
        Log::error("GUI::label: immediate-mode drawing is only possible in onGui");
        return;
    }
    State& s = state();
    if (s.frame != Time::frameCount()) {
        s.labels.clear();
        s.frame = Time::frameCount();
    }
    s.labels.push_back({rect, std::string(text), style, s.tint});
}

void GUI::label(Rect rect, std::string_view text) { label(rect, text, GUIStyle{}); }

Color GUI::color() { return state().tint; }
void GUI::setColor(Color c) { state().tint = c; }

std::vector<GUILabel> GUI::labels() {
    // Read during a frame: this frame's; read between frames: the last frame's (the frame count
    // stays at the last frame's number until the next one begins).
    const State& s = state();
    if (s.frame != Time::frameCount()) return {};
    return s.labels;
}

void GUI::reset() { state() = State{}; }

}  // namespace engine
