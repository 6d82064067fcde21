#include "engine/core/Input.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StateRegistry.h"

namespace engine {

namespace {
struct State {
    std::shared_ptr<InputSource> source;
    std::unordered_set<int32_t> held, down, up;
    std::vector<Touch> touches;
    Vector2 pointer;
    bool multiTouch = true;
    std::optional<int32_t> soleFinger;  // the finger followed while multi-touch is off
};
State& state() {
    static State s;
    return s;
}
int32_t code(KeyCode key) { return static_cast<int32_t>(key); }
int32_t mouseCode(int button) { return code(KeyCode::Mouse0) + button; }

// Keeps the followed finger only, as touch 0; when none is followed, the first finger that
// begins in this frame is (one already down when the last followed one lifted stays ignored).
void keepSoleFinger(State& s) {
    if (!s.soleFinger)
        for (const Touch& t : s.touches)
            if (t.phase == TouchPhase::Began) {
                s.soleFinger = t.fingerId;
                break;
            }
    // Filtered in place: this runs every frame a finger is down.
    const std::optional<int32_t> sole = s.soleFinger;
    std::erase_if(s.touches, [&](const Touch& t) { return !sole || t.fingerId != *sole; });
    const std::vector<Touch>& kept = s.touches;
    if (kept.empty() || kept.front().phase == TouchPhase::Ended || kept.front().phase == TouchPhase::Canceled)
        s.soleFinger.reset();
}
}  // namespace

bool Input::getKey(KeyCode key) { return state().held.contains(code(key)); }
bool Input::getKeyDown(KeyCode key) { return state().down.contains(code(key)); }
bool Input::getKeyUp(KeyCode key) { return state().up.contains(code(key)); }
bool Input::getMouseButton(int button) { return state().held.contains(mouseCode(button)); }
bool Input::getMouseButtonDown(int button) { return state().down.contains(mouseCode(button)); }
bool Input::getMouseButtonUp(int button) { return state().up.contains(mouseCode(button)); }
Vector2 Input::mousePosition() { return state().pointer; }
int32_t Input::touchCount() { return static_cast<int32_t>(state().touches.size()); }
const std::vector<Touch>& Input::touches() { return state().touches; }

Touch Input::getTouch(int32_t index) {
    const State& s = state();
    if (index < 0 || static_cast<size_t>(index) >= s.touches.size()) {
        Log::error("Index out of bounds: touch " + std::to_string(index));
        return {};
    }
    return s.touches[static_cast<size_t>(index)];
}

bool Input::multiTouchEnabled() { return state().multiTouch; }
void Input::setMultiTouchEnabled(bool enabled) {
    state().multiTouch = enabled;
    if (enabled) state().soleFinger.reset();
}

void Input::setSource(std::shared_ptr<InputSource> source) { state().source = std::move(source); }
std::shared_ptr<InputSource> Input::source() { return state().source; }

void Input::poll() {
    State& s = state();
    s.down.clear();
    s.up.clear();
    s.touches.clear();
    if (!s.source) return;
    InputFrame frame;
    frame.touches = std::move(s.touches);  // lent, empty: its room is kept from frame to frame
    frame.touches.clear();
    s.source->poll(frame);
    for (const KeyEvent& e : frame.keyEvents) {
        int32_t k = code(e.key);
        if (e.pressed) {
            if (s.held.insert(k).second) s.down.insert(k);
        } else if (s.held.erase(k) > 0) {
            // A press and release within one poll show both edges in this frame.
            s.up.insert(k);
        }
    }
    s.touches = std::move(frame.touches);
    if (!s.multiTouch) keepSoleFinger(s);
    if (frame.pointerPosition) s.pointer = *frame.pointerPosition;
}

void Input::reset() { state() = State{}; }

namespace {
const StateReset kInputReset{ResetOrder::kInput, "Input", &Input::reset};
}  // namespace

}  // namespace engine
