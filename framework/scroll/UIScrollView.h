#pragma once
// A list over the scroll area of its object: items are copies of item templates placed under
// the content, kept in the order added; it refreshes, removes and disposes them, snaps an item
// into view and scrolls smoothly to the top or bottom.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/resources/Templates.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/console/Console.h"
#include "framework/scroll/UIScrollItem.h"
#include "framework/scroll/UIScrollItemCreateData.h"
#include "framework/scroll/UIScrollViewCreateData.h"
#include "framework/singleton/DisposableBehaviour.h"

namespace Zelkor {

class UIScrollView : public DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;

    // Does nothing in the base.
    virtual void initialize(const UIScrollViewCreateData* createData) { (void)createData; }
    // refresh() of every item in order.
    virtual void refresh();
    // Disposing: every item's Dispose(true) (each destroys its object), then the list empties.
    void Dispose(bool disposing) override;

    // A copy of the template at createData.itemTemplateIndex under the content (world placement
    // kept, then scale 1 and local z 0), initialised and appended. A bad index, or a template
    // without a T, is reported and makes no item.
    template <class T>
    engine::Ref<T> addItem(UIScrollItemCreateData& createData);
    // false for a missing item or one of another view; else removed, disposed and destroyed.
    template <class T>
    bool removeItem(engine::Ref<T> item);

    // The item at index; empty for an index outside the list.
    engine::Ref<UIScrollItem> getItem(int32_t index) const;
    const std::vector<engine::Ref<UIScrollItem>>& getItemEnumerator() const { return m_items; }
    // Width and height of a template's rectangle; (0, 0) for an index outside the list.
    engine::Vector2 getItemSize(int32_t itemTemplateIndex) const;

    // After this frame's layout, puts item itemIndex in view: at once through the normalised
    // position, or by moving the content. A bad index is reported and nothing moves.
    void snapToVertical(int32_t itemIndex, bool isImmediately);
    // Normalised position 1 - clamp(|(h + s) * itemIndex| / (hc - hv), 0, 1): h the item's
    // height, s the content's spacing, hc and hv the content's and viewport's heights. Content
    // no taller than the viewport stays at the top (1).
    void setVerticalNomalize(int32_t itemIndex);
    // Moves the content up by (h + s) * itemIndex.
    void scrollToVertical(int32_t itemIndex);
    // Scrolls smoothly in about scrollTime seconds (smoothed scaled time). A time of 0 or less
    // is reported and goes to the end at once.
    void scrollToBottom(float scrollTime);
    void scrollToTop(float scrollTime);

    int32_t itemCount() const { return static_cast<int32_t>(m_items.size()); }
    int32_t itemTemplateCount() const { return static_cast<int32_t>(m_itemTemplates.size()); }
    engine::Vector3 contentLocalPosition() const;
    void setContentLocalPosition(engine::Vector3 position);

    // Authored: the content object and the item templates (template instances, usually
    // inactive under the view).
    engine::Ref<engine::RectTransform> m_content;
    std::vector<engine::Ref<engine::SceneObject>> m_itemTemplates;

private:
    engine::Ref<engine::ScrollRect> scrollRect() const { return getComponent<engine::ScrollRect>(); }
    // (h + s) for an item: its height plus the content's layout spacing.
    float itemStep(int32_t itemIndex) const;
    // Copies template index under the content; empty on failure (reported).
    engine::Ref<engine::SceneObject> makeCopy(int32_t index);
    void place(UIScrollItemCreateData& createData, UIScrollItem& item);
    engine::Routine coSnap(int32_t itemIndex, bool isImmediately);
    engine::Routine coScroll(float scrollTime, float target);

    std::vector<engine::Ref<UIScrollItem>> m_items;
};

template <class T>
engine::Ref<T> UIScrollView::addItem(UIScrollItemCreateData& createData) {
    static_assert(std::is_base_of_v<UIScrollItem, T>, "items derive from UIScrollItem");
    engine::Ref<engine::SceneObject> copy = makeCopy(createData.itemTemplateIndex);
    if (!copy) return {};
    engine::Ref<T> item = copy->getComponent<T>();
    if (!item) {
        Console::error("addItem: template {0} has no item of the asked type", createData.itemTemplateIndex);
        engine::World::destroy(copy);
        return {};
    }
    place(createData, *item);
    return item;
}

template <class T>
bool UIScrollView::removeItem(engine::Ref<T> item) {
    UIScrollItem* target = item.get();
    if (!target) return false;
    const auto it = std::find_if(m_items.begin(), m_items.end(),
                                 [target](const engine::Ref<UIScrollItem>& i) { return i.get() == target; });
    if (it == m_items.end()) return false;
    m_items.erase(it);
    target->Dispose();
    // Disposing destroys it already; a subclass that does not is destroyed here, still once.
    if (!target->isDestroyed()) engine::World::destroy(engine::Ref<engine::SceneObject>(&target->sceneObject()));
    return true;
}

}  // namespace Zelkor
