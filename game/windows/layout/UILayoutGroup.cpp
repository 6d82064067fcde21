// Lists: the layout group and its items.
#include "game/windows/layout/UILayoutGroup.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace tidewake {

void UILayoutGroup::initialize(UILayoutGroupCreateDataPtr createData) {
    (void)createData;
    Zelkor::Console::assert_(m_layoutGroup.isValid(), "m_layoutGroup is null, {0}", sceneObject().name());
}

void UILayoutGroup::refresh() {
    // Walks a copy of the list, so an item whose refresh adds or removes items does not invalidate
    // this loop.
    for (const engine::Ref<UILayoutGroupItem>& item : std::vector(m_items))
        if (UILayoutGroupItem* i = item.get()) i->refresh();
}

void UILayoutGroup::Dispose(bool disposing) {
    Zelkor::DisposableBehaviour::Dispose(disposing);
    if (!disposing) return;
    std::vector<engine::Ref<UILayoutGroupItem>> items;
    // The list is emptied before the first item is disposed, so code that runs during a disposal
    // finds no items here and cannot change the vector being walked.
    items.swap(m_items);
    for (const engine::Ref<UILayoutGroupItem>& item : items)
        if (UILayoutGroupItem* i = item.get()) i->Dispose(true);
}

int32_t UILayoutGroup::getIndex(const engine::Ref<UILayoutGroupItem>& item) const {
    auto it = std::find(m_items.begin(), m_items.end(), item);
    return it == m_items.end() ? -1 : static_cast<int32_t>(it - m_items.begin());
}

// A non-negative index is a position in the list, cut to its end: with 3 items, 7 inserts at 3.
// The list is not searched for the item first, so one that is already in it has to be taken out
// with removeChild before, or it is listed twice. The world position is kept when the parent
// changes.
void UILayoutGroup::setChild(engine::Ref<UILayoutGroupItem> item, int32_t index) {
    UILayoutGroupItem* i = item.get();
    if (!i) return;
    if (engine::Transform* parent = container()) i->transform().setParent(parent, true);
    if (index < 0) {
        i->transform().setSiblingIndex(itemCount());
        m_items.push_back(item);
    } else {
        i->transform().setSiblingIndex(index);
        m_items.insert(m_items.begin() + std::min<std::ptrdiff_t>(index, itemCount()), item);
    }
    // Gives the children their list positions again, since an insert shifts the items behind it.
    sort();
}

// Returns false and changes nothing for an empty reference or an item that is not in the list.
bool UILayoutGroup::removeChild(engine::Ref<UILayoutGroupItem> item) {
    auto it = std::find(m_items.begin(), m_items.end(), item);
    if (!item || it == m_items.end()) return false;
    m_items.erase(it);
    item->transform().setParent(nullptr, true);
    sort();
    return true;
}

bool UILayoutGroup::removeItem(engine::Ref<UILayoutGroupItem> item) {
    auto it = std::find(m_items.begin(), m_items.end(), item);
    if (!item || it == m_items.end()) return false;
    // item is a by-value reference, so it still names the object after its list entry is erased.
    // The entry goes first so that disposal does not find the item still listed.
    m_items.erase(it);
    item->Dispose(true);
    sort();
    return true;
}

void UILayoutGroup::removeAll() {
    // Counts down so that erasing does not shift the entries still to come; the size is tested
    // again because disposing an item may shorten the list further.
    for (int32_t i = itemCount() - 1; i >= 0; --i)
        if (i < itemCount()) removeItem(m_items[static_cast<std::size_t>(i)]);
}

engine::Vector2 UILayoutGroup::getItemSize(int32_t itemTemplateIndex) const {
    if (itemTemplateIndex < 0 || itemTemplateIndex >= itemTemplateCount()) return {0.0f, 0.0f};
    const engine::SceneObject* object = m_itemTemplates[static_cast<std::size_t>(itemTemplateIndex)].get();
    if (!object) return {0.0f, 0.0f};
    engine::Ref<engine::RectTransform> rect = object->getComponent<engine::RectTransform>();
    return rect ? rect->rect().size() : engine::Vector2(0.0f, 0.0f);
}

void UILayoutGroup::setLayoutHorizontal() {
    if (engine::LayoutGroup* group = m_layoutGroup.get()) group->setLayoutHorizontal();
}

void UILayoutGroup::setLayoutVertical() {
    if (engine::LayoutGroup* group = m_layoutGroup.get()) group->setLayoutVertical();
}

void UILayoutGroup::calculateLayoutInputHorizontal() {
    if (engine::LayoutGroup* group = m_layoutGroup.get()) group->calculateLayoutInputHorizontal();
}

void UILayoutGroup::calculateLayoutInputVertical() {
    if (engine::LayoutGroup* group = m_layoutGroup.get()) group->calculateLayoutInputVertical();
}

void UILayoutGroup::sort() {
    // An empty entry is skipped but still uses up its number: the third entry gets sibling index 2
    // even when the second is empty.
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (UILayoutGroupItem* item = m_items[i].get()) item->transform().setSiblingIndex(static_cast<int32_t>(i));
}

engine::Transform* UILayoutGroup::container() const {
    engine::LayoutGroup* group = m_layoutGroup.get();
    return group ? &group->transform() : nullptr;
}

void UILayoutGroup::placeUnder(engine::SceneObject& object) {
    engine::Transform& t = object.transform();
    // Keeps the local values instead of the world position; the scale is then set to one and z to
    // zero, while local x and y stay as they are.
    if (engine::Transform* parent = container()) t.setParent(parent, false);
    t.setLocalScale(engine::Vector3::one());
    engine::Vector3 local = t.localPosition();
    local.z = 0.0f;
    t.setLocalPosition(local);
}

engine::Ref<engine::SceneObject> UILayoutGroup::copyTemplate(int32_t index) {
    if (index < 0 || index >= itemTemplateCount()) return {};
    engine::Ref<engine::SceneObject> original = m_itemTemplates[static_cast<std::size_t>(index)];
    if (!original) return {};
    engine::Ref<engine::SceneObject> copy = engine::instantiate(original, container());
    // Templates kept switched off in the list give switched-off copies.
    if (copy) copy->setActive(true);
    return copy;
}

}  // namespace tidewake
