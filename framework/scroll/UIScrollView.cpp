/*
 * Turns templates into items and moves the content that holds them, with m_items as the ordered
 * list the index-based methods read. An item is made by makeCopy, then place parents, initialises
 * and appends it. Snaps and timed scrolls run as routines that wait for the end of the frame
 * first, so they work from sizes the layout has settled. Both kinds of snap get their distance
 * from itemStep, which measures one item and multiplies by its index, so the items are taken to be
 * equally tall.
 */
#include "framework/scroll/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routine/Wait.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Zelkor {

namespace {
// Gives 0 for null and for a transform that is not a RectTransform, so callers need no check of
// their own.
float heightOf(const engine::Transform* t) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(t);
    return rect ? rect->rect().height : 0.0f;
}
}  // namespace

void UIScrollView::refresh() {
    // Iterates over a copy, because an item's refresh may add or remove items and invalidate
    // iterators into m_items. Items added meanwhile wait for the next refresh.
    const std::vector<engine::Ref<UIScrollItem>> items = m_items;
    for (const auto& item : items)
        if (UIScrollItem* i = item.get()) i->refresh();
}

void UIScrollView::Dispose(bool disposing) {
    DisposableBehaviour::Dispose(disposing);
    if (!disposing) return;
    // The list is taken over before any item is disposed, so code called back from an item sees an
    // empty view, and a removeItem from there returns false instead of changing the list being
    // walked.
    const std::vector<engine::Ref<UIScrollItem>> items = std::move(m_items);
    m_items.clear();
    for (const auto& item : items)
        if (UIScrollItem* i = item.get()) i->Dispose(true);
}

engine::Ref<engine::SceneObject> UIScrollView::makeCopy(int32_t index) {
    // Kept in a variable because the index must be refused even when assert_ returns after
    // reporting.
    const bool valid = index >= 0 && index < itemTemplateCount();
    Console::assert_(valid, "invalid item template index {0}", index);
    if (!valid) return {};
    const engine::Ref<engine::SceneObject>& original = m_itemTemplates[static_cast<std::size_t>(index)];
    // An empty template slot ends in the same error as a failed copy.
    engine::Ref<engine::SceneObject> copy = original ? engine::instantiate(original) : engine::Ref<engine::SceneObject>();
    if (!copy) Console::error("addItem: template {0} could not be copied", index);
    return copy;
}

void UIScrollView::place(UIScrollItemCreateData& createData, UIScrollItem& item) {
    engine::Transform& t = item.sceneObject().transform();
    if (engine::RectTransform* content = m_content.get()) t.setParent(content, true);
    // Reparenting with the world placement kept recomputes the local scale and depth against the
    // content, so both are reset here; local x and y stay as computed.
    t.setLocalScale({1.0f, 1.0f, 1.0f});
    const engine::Vector3 local = t.localPosition();
    t.setLocalPosition({local.x, local.y, 0.0f});
    // Copies of inactive templates are shown once they are items.
    if (!item.sceneObject().activeSelf()) item.sceneObject().setActive(true);
    // Must come before initialize, which copies parent from the record. The item is appended only
    // afterwards, so during its initialize itemCount() equals the index it is about to get.
    createData.parent = engine::Ref<UIScrollView>(this);
    item.initialize(&createData);
    m_items.emplace_back(&item);
}

engine::Ref<UIScrollItem> UIScrollView::getItem(int32_t index) const {
    if (index < 0 || index >= itemCount()) return {};
    return m_items[static_cast<std::size_t>(index)];
}

engine::Vector2 UIScrollView::getItemSize(int32_t itemTemplateIndex) const {
    if (itemTemplateIndex < 0 || itemTemplateIndex >= itemTemplateCount()) return {0.0f, 0.0f};
    const engine::SceneObject* t = m_itemTemplates[static_cast<std::size_t>(itemTemplateIndex)].get();
    const auto* rect = t ? dynamic_cast<const engine::RectTransform*>(&t->transform()) : nullptr;
    return rect ? rect->rect().size() : engine::Vector2(0.0f, 0.0f);
}

engine::Vector3 UIScrollView::contentLocalPosition() const {
    const engine::RectTransform* content = m_content.get();
    return content ? content->localPosition() : engine::Vector3::zero();
}

void UIScrollView::setContentLocalPosition(engine::Vector3 position) {
    if (engine::RectTransform* content = m_content.get()) content->setLocalPosition(position);
}

float UIScrollView::itemStep(int32_t itemIndex) const {
    const UIScrollItem* item = getItem(itemIndex).get();
    const float h = item ? heightOf(&item->sceneObject().transform()) : 0.0f;
    const engine::RectTransform* content = m_content.get();
    // Spacing counts only when a VerticalLayoutGroup sits on the content object itself; otherwise
    // it is 0. An item 90 high with spacing 10 gives a step of 100.
    const auto layout = content ? content->sceneObject().getComponent<engine::VerticalLayoutGroup>()
                                : engine::Ref<engine::VerticalLayoutGroup>();
    return h + (layout ? layout->spacing() : 0.0f);
}

void UIScrollView::snapToVertical(int32_t itemIndex, bool isImmediately) {
    Console::assert_(itemIndex >= 0, "Invalid item index {0}", itemIndex);
    // A negative index passes this second check, so one bad index is reported once, not twice.
    Console::assert_(itemIndex < 0 || itemIndex < itemCount(), "Invalid item index {0}", itemIndex);
    if (itemIndex < 0 || itemIndex >= itemCount()) return;
    startRoutine(coSnap(itemIndex, isImmediately));
}

engine::Routine UIScrollView::coSnap(int32_t itemIndex, bool isImmediately) {
    // An item added in this frame may have no final height until the layout has run.
    co_await engine::endOfFrame();
    if (isImmediately)
        setVerticalNomalize(itemIndex);
    else
        scrollToVertical(itemIndex);
}

void UIScrollView::setVerticalNomalize(int32_t itemIndex) {
    engine::ScrollRect* scroll = scrollRect().get();
    const engine::RectTransform* content = m_content.get();
    if (!scroll || !content) return;
    const engine::Transform* viewport = scroll->viewport().get();
    // A scroll area with no viewport assigned is measured by its own rectangle.
    if (!viewport) viewport = &scroll->sceneObject().transform();
    // The distance the content can travel. With content 1000, viewport 400, step 100 and index 3,
    // range is 600, share is 300 / 600 = 0.5 and the position set is 0.5. Index 8 gives 800 / 600,
    // clamped to 1, which is the bottom.
    const float range = content->rect().height - heightOf(viewport);
    // Content that fits the viewport has nothing to scroll: it stays at its top.
    const float share =
        range > 0.0f ? std::clamp(std::fabs(itemStep(itemIndex) * static_cast<float>(itemIndex)) / range, 0.0f, 1.0f)
                     : 0.0f;
    scroll->setVerticalNormalizedPosition(1.0f - share);
}

void UIScrollView::scrollToVertical(int32_t itemIndex) {
    const engine::Vector3 p = contentLocalPosition();
    setContentLocalPosition({p.x, p.y + itemStep(itemIndex) * static_cast<float>(itemIndex), 0.0f});
}

void UIScrollView::scrollToBottom(float scrollTime) {
    Console::assert_(scrollTime > 0.0f, "invalid scroll time {0}", scrollTime);
    startRoutine(coScroll(scrollTime, 0.0f));
}

void UIScrollView::scrollToTop(float scrollTime) {
    Console::assert_(scrollTime > 0.0f, "invalid scroll time {0}", scrollTime);
    startRoutine(coScroll(scrollTime, 1.0f));
}

engine::Routine UIScrollView::coScroll(float scrollTime, float target) {
    co_await engine::endOfFrame();
    engine::Ref<engine::ScrollRect> scroll = scrollRect();
    if (!scroll) co_return;
    // Written as a negated comparison so that NaN also takes the direct jump and never reaches the
    // division below.
    if (!(scrollTime > 0.0f)) {
        scroll->setVerticalNormalizedPosition(target);
        co_return;
    }
    // The callers pass only 0 (bottom) or 1 (top), so 0.5 tells the two directions apart.
    const bool down = target < 0.5f;
    const float start = scroll->verticalNormalizedPosition();
    // The speed is fixed from the distance left at the start: from 0.8 down to 0 in 2 seconds it
    // is 0.4 per second, so a frame of 0.02 seconds moves 0.008.
    const float speed = (down ? start : 1.0f - start) / scrollTime;
    for (;;) {
        // Fetched again on each pass, since the scroll area may be destroyed while the routine is
        // suspended.
        engine::ScrollRect* s = scroll.get();
        if (!s) co_return;
        // The position is read back each frame, so a change made elsewhere, such as a drag, is
        // continued from and not overwritten.
        const float p = s->verticalNormalizedPosition();
        if (down ? !(p > 0.0f) : !(p < 1.0f)) co_return;
        // While smoothed time stands still the step is 0; the check for an unmoved position below
        // ignores that case, so the routine waits and does not end.
        const float step = engine::Time::smoothDeltaTime() * speed;
        s->setVerticalNormalizedPosition(down ? (p - step < 0.0f ? 0.0f : p - step)
                                              : (p + step > 1.0f ? 1.0f : p + step));
        // Content that cannot scroll keeps its position: nothing more to do.
        if (step > 0.0f && s->verticalNormalizedPosition() == p) co_return;
        co_await engine::nextFrame();
    }
}

}  // namespace Zelkor
