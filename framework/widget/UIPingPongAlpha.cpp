/*
 * Checks the graphic and the time once at start, then leaves the fade to a ping-pong routine that
 * calls back with an alpha.
 */
#include "framework/widget/UIPingPongAlpha.h"

#include "framework/console/Console.h"
#include "framework/routine/RoutineHelper.h"

namespace Zelkor {

void UIPingPongAlpha::onStart() {
    engine::Graphic* graphic = m_graphic.get();
    Console::assert_(graphic != nullptr, "m_graphic is null");
    if (!graphic) return;
    if (!(m_pingPongTime > 0.0f)) {
        Console::warning("UIPingPongAlpha {0}: ping-pong time {1} is not positive, no fade", sceneObject().name(),
                         m_pingPongTime);
        return;
    }
    const engine::Color first = graphic->color();
    // The callback holds its own copies of the reference and the first colour, and asks for the
    // graphic on each call, so it skips the write when there is none.
    const engine::Ref<engine::Graphic> target = m_graphic;
    RoutineHelper::pingPongAlpha(engine::Ref<engine::Behaviour>(this), m_pingPongTime, [target, first](float alpha, bool) {
        if (engine::Graphic* g = target.get()) g->setColor(first.withAlpha(alpha));
    });
}

}  // namespace Zelkor
