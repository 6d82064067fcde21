/*
 * Looks up the label on the component's own object and gives it the table text of the authored id.
 * A later setStringId shows only after applyString runs again.
 */
#include "game/data/text/StringTableApplyerBase.h"

#include <string>

#include "engine/ui/Text.h"
#include "framework/console/Console.h"
#include "game/data/text/StringHelper.h"

namespace tidewake {

void StringTableApplyerBase::applyString() {
    const engine::Ref<engine::Text> label = getComponent<engine::Text>();
    Zelkor::Console::assert_(static_cast<bool>(label), std::string(applierName()) + " on {0} has no text",
                             name());
    if (!label) return;
    label->setText(StringHelper::get(m_stringId));
}

}  // namespace tidewake
