/*
 * Runs the paired tweens of a tab and its page. select() plays the name and page fades forwards
 * and unselect() plays them backwards, with the page switched on through one fade callback and off
 * through the other. The slide always ends on the position stored when the component woke. The
 * description text belongs to the bar, so it is reached through tab().
 */
#include "game/windows/tab/UIWindowTabItem.h"

#include "framework/console/Console.h"
#include "game/data/text/StringHelper.h"
#include "game/windows/tab/UIWindowTab.h"
#include "game/services/tween/TweenHelper.h"

namespace tidewake {

namespace {
const engine::Color kNameOff(0.0f, 0.0f, 0.0f, 0.3f);
const engine::Color kNameOn(1.0f, 1.0f, 1.0f, 1.0f);
constexpr float kNameTime = 0.2f;
constexpr float kPageTime = 0.5f;
constexpr float kPageRise = 25.0f;
}  // namespace

void UIWindowTabItem::onAwake() {
    Zelkor::Console::assert_(m_textTabName.isValid(), "m_textTabName is null");
    Zelkor::Console::assert_(m_objTabWindow.isValid(), "m_objTabWindow is null");
    Zelkor::Console::assert_(m_tabDescStringId > 0, "m_tabDescStringId {0}", m_tabDescStringId);
    Zelkor::Console::assert_(m_uiMarker.isValid(), "m_uiMarker is null");
    // Read once here and not in select(): a slide still under way holds the page up to 25 units
    // low, and taking that as the resting place would let the page sink with repeated selections.
    if (engine::SceneObject* page = m_objTabWindow.get())
        if (engine::Ref<engine::RectTransform> rect = page->getComponent<engine::RectTransform>())
            m_defaultTabWindowPos = rect->anchoredPosition();
}

void UIWindowTabItem::select() {
    Zelkor::UITabItem::select();
    TweenHelper::fadeTextColor(m_textTabName, kNameOff, kNameOn, kNameTime, true, engine::Ease::Linear);
    engine::Ref<engine::SceneObject> page = m_objTabWindow;
    TweenHelper::fadeCanvasGroup(page, 0.0f, 1.0f, kPageTime, true, engine::Ease::OutQuad, [page] {
        if (engine::SceneObject* p = page.get()) p->setActive(true);
    });
    Zelkor::Console::assert_(m_tabDescStringId > 0, "m_tabDescStringId {0}", m_tabDescStringId);
    // A bar of any other type has no description text, so the cast fails and only the fades and
    // the slide run.
    if (auto* bar = dynamic_cast<UIWindowTab*>(tab().get()))
        if (engine::Text* desc = bar->textTabDesc().get()) desc->setText(StringHelper::get(m_tabDescStringId));
    const engine::Vector2 pos = m_defaultTabWindowPos;
    // With a resting y of 100 the page starts at 75 and rises to 100 in half a second, in step
    // with its fade.
    TweenHelper::moveRectTransform(page, {pos.x, pos.y - kPageRise}, pos, kPageTime, true, engine::Ease::OutQuad);
}

void UIWindowTabItem::unselect() {
    Zelkor::UITabItem::unselect();
    TweenHelper::fadeTextColor(m_textTabName, kNameOn, kNameOff, kNameTime, true, engine::Ease::Linear);
    engine::Ref<engine::SceneObject> page = m_objTabWindow;
    // The page is switched off in the last callback, not at once, or the fade-out would never be
    // seen.
    TweenHelper::fadeCanvasGroup(page, 1.0f, 0.0f, kPageTime, true, engine::Ease::OutQuad, nullptr, [page] {
        if (engine::SceneObject* p = page.get()) p->setActive(false);
    });
}

void UIWindowTabItem::setLayoutHorizontal() {
    engine::RectTransform* marker = m_uiMarker.get();
    engine::Ref<engine::RectTransform> own = getComponent<engine::RectTransform>();
    if (!marker || !own) return;
    // A tab 200 wide puts the marker at x = -0.5 * 200 - 20 = -120.
    marker->setAnchoredPosition({-0.5f * own->rect().width - 20.0f, -5.0f});
}

void UIWindowTabItem::setActiveMarker(bool active) {
    if (engine::RectTransform* marker = m_uiMarker.get()) marker->sceneObject().setActive(active);
}

}  // namespace tidewake
