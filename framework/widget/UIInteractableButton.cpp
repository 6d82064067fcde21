/*
 * Keeps a list of original colours beside each list of graphics and paints from it. The colours
 * are read on awake, so graphics greyed earlier would have the grey recorded as their own. Entries
 * are matched by index, so the graphic lists must keep their order after that.
 */
#include "framework/widget/UIInteractableButton.h"

#include "framework/console/Console.h"

namespace Zelkor {

namespace {

template <class G>
std::vector<std::optional<engine::Color>> record(const std::vector<engine::Ref<G>>& graphics) {
    std::vector<std::optional<engine::Color>> colors;
    // An empty reference still takes a slot, which keeps the later colours in line with their
    // graphics.
    for (const auto& g : graphics) colors.push_back(g ? std::optional(g->color()) : std::nullopt);
    return colors;
}

template <class G>
void paint(const std::vector<engine::Ref<G>>& graphics, const std::vector<std::optional<engine::Color>>& recorded,
           const std::optional<engine::Color>& grey) {
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        G* g = graphics[i].get();
        if (!g) continue;
        // Grey wins when set; without it, a graphic past the end of the recorded list or with an
        // empty slot is left as it is.
        if (grey)
            g->setColor(*grey);
        else if (i < recorded.size() && recorded[i])
            g->setColor(*recorded[i]);
    }
}

}  // namespace

void UIInteractableButton::onAwake() {
    m_button = getComponent<engine::Button>();
    Console::assert_(m_button.isValid(), "Failed UIInteractableButton, not find {0} button", sceneObject().name());
    m_oriImageColors = record(m_images);
    m_oriTextColors = record(m_texts);
}

void UIInteractableButton::setInteractable(bool isInteractable) {
    if (engine::Button* b = m_button.get()) b->setInteractable(isInteractable);
    const std::optional<engine::Color> grey =
        isInteractable ? std::nullopt : std::optional<engine::Color>(m_notInteractableColor);
    paint(m_images, m_oriImageColors, grey);
    paint(m_texts, m_oriTextColors, grey);
}

}  // namespace Zelkor
