/*
 * Runs a fade as an event with a single state: initialize() reads the arguments and registers the
 * state, run() enters it, and each update moves the alpha on by unscaled time, so a time scale of
 * 0 does not stop it. When the interpolation reports done, the event ends and the callback runs.
 */
#include "framework/ui/UIAlphaEvent.h"

#include "engine/core/Time.h"
#include "framework/console/Console.h"
#include "framework/console/ArgReader.h"

namespace Zelkor {

namespace {
// Reads a float that is there; a missing one was already reported by the length assertion.
float floatAt(const Args& args, std::size_t i) {
    return i < args.size() ? argOr<float>(args, i, 0.0f) : 0.0f;
}
}  // namespace

void UIAlphaEvent::initialize(const Args& args) {
    Console::assert_(args.size() == 4, "invalid alpha event args length {0}",
                     static_cast<int64_t>(args.size()));
    // Registers the state before the fields below are filled; its functions read them only when
    // they run.
    UIEvent::initialize(args);
    m_canvasGroup = {};
    if (!args.empty()) {
        // The pointer form of any_cast gives null for another type instead of throwing, which
        // leaves the group empty.
        if (const auto* group = std::any_cast<engine::Ref<engine::CanvasGroup>>(&args[0]))
            m_canvasGroup = *group;
    }
    m_initAlpha = floatAt(args, 1);
    m_destAlpha = floatAt(args, 2);
    m_eventTime = floatAt(args, 3);
    if (!m_canvasGroup) Console::warning("CanvasGroup is null");
    Console::assert_(m_eventTime > 0.0f, "invalid event time {0}", m_eventTime);
}

void UIAlphaEvent::initState() {
    addStateCase(static_cast<int32_t>(eState::ChangeAlpha),
                 StateFunctionCase(
                     [this](const Args&) {
                         engine::CanvasGroup* group = m_canvasGroup.get();
                         if (!group) {
                             end();
                             return;
                         }
                         group->setAlpha(m_initAlpha);
                         m_updater.initialize(m_initAlpha, m_destAlpha, m_eventTime);
                     },
                     [this] {
                         m_updater.update(engine::Time::unscaledDeltaTime(), [this](bool done, float value) {
                             m_canvasGroup->setAlpha(value);
                             // Ends after the alpha is written, so the callback finds the last
                             // value in place.
                             if (done) end();
                         });
                     },
                     nullptr));
}

void UIAlphaEvent::run(engine::Ref<engine::SceneObject> eventObject, Callback callback) {
    UIEvent::run(eventObject, std::move(callback));
    setStateCase(static_cast<int32_t>(eState::ChangeAlpha));
}

}  // namespace Zelkor
