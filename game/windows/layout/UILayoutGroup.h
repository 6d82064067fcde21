#pragma once
// A list of a window or HUD: copies of authored item templates, kept in display order under an
// engine layout group that arranges them. Items are not pooled: a removed item is destroyed.

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/math/Vector2.h"
#include "engine/resources/Templates.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/console/Console.h"
#include "framework/singleton/DisposableBehaviour.h"
#include "game/windows/layout/UILayoutGroupCreateData.h"
#include "game/windows/layout/UILayoutGroupItem.h"

namespace tidewake {

class UILayoutGroup : public Zelkor::DisposableBehaviour {
public:
    using Zelkor::DisposableBehaviour::Dispose;

    // Authored: the layout group whose object holds the items (required).
    engine::Ref<engine::LayoutGroup> m_layoutGroup;
    // Authored: the item templates (template instances, usually kept switched off).
    std::vector<engine::Ref<engine::SceneObject>> m_itemTemplates;

    // Asserts the layout group; subclasses call it first, then add their items.
    virtual void initialize(UILayoutGroupCreateDataPtr createData);
    // refresh() of every item.
    virtual void refresh();
    // When disposing, disposes (destroys) every item and empties the list; the list stays.
    void Dispose(bool disposing) override;

    // A copy of the record's template, added at the end; empty (logged) for a template index
    // out of range or a copy without a T.
    template <class T>
    engine::Ref<T> addItem(UILayoutGroupItemCreateDataPtr createData);
    // An existing object added at the end as an item; empty (logged) without a record or a T.
    template <class T>
    engine::Ref<T> addItem(engine::Ref<engine::SceneObject> itemObject, UILayoutGroupItemCreateDataPtr createData);

    // The items in display order.
    const std::vector<engine::Ref<UILayoutGroupItem>>& getEnumerator() const { return m_items; }
    // The item's position, or -1.
    int32_t getIndex(const engine::Ref<UILayoutGroupItem>& item) const;
    // Puts an item at index (appends when negative) under the container.
    void setChild(engine::Ref<UILayoutGroupItem> item, int32_t index);
    // Takes an item out of the list and off its parent without destroying it.
    bool removeChild(engine::Ref<UILayoutGroupItem> item);
    // Takes an item out of the list and destroys it.
    bool removeItem(engine::Ref<UILayoutGroupItem> item);
    // Removes and destroys every item, last first.
    void removeAll();
    // The rectangle size of that template; zero for an index out of range.
    engine::Vector2 getItemSize(int32_t itemTemplateIndex) const;
    // Force a layout pass through the layout group.
    void setLayoutHorizontal();
    void setLayoutVertical();
    void calculateLayoutInputHorizontal();
    void calculateLayoutInputVertical();

    int32_t itemCount() const { return static_cast<int32_t>(m_items.size()); }
    int32_t itemTemplateCount() const { return static_cast<int32_t>(m_itemTemplates.size()); }

protected:
    std::vector<engine::Ref<UILayoutGroupItem>> m_items;

private:
    // Child positions follow the list order.
    void sort();
    engine::Transform* container() const;
    void placeUnder(engine::SceneObject& object);
    engine::Ref<engine::SceneObject> copyTemplate(int32_t index);
};

template <class T>
engine::Ref<T> UILayoutGroup::addItem(UILayoutGroupItemCreateDataPtr createData) {
    const int32_t index = createData ? createData->itemTemplateIndex : 0;
    Zelkor::Console::assert_(index >= 0 && index < itemTemplateCount(), "Invalid itemTemplateIndex {0}", index);
    engine::Ref<engine::SceneObject> copy = copyTemplate(index);
    if (!copy) return {};
    engine::Ref<T> item = addItem<T>(copy, createData);
    // A copy that cannot be an item would stay under the container, outside the list.
    if (!item) engine::World::destroy(copy);
    return item;
}

template <class T>
engine::Ref<T> UILayoutGroup::addItem(engine::Ref<engine::SceneObject> itemObject,
                                      UILayoutGroupItemCreateDataPtr createData) {
    static_assert(std::is_base_of_v<UILayoutGroupItem, T>, "list items derive from UILayoutGroupItem");
    Zelkor::Console::assert_(createData != nullptr, "createData is null");
    engine::SceneObject* object = itemObject.get();
    if (!object || !createData) return {};
    placeUnder(*object);
    object->transform().setSiblingIndex(itemCount() + 1);
    createData->parent = engine::Ref<UILayoutGroup>(this);
    engine::Ref<T> item = object->template getComponent<T>();
    Zelkor::Console::assert_(item.isValid(), "{0} has no item component", object->name());
    if (!item) return {};
    item->initialize(createData);
    m_items.push_back(engine::Ref<UILayoutGroupItem>(item.get()));
    return item;
}

}  // namespace tidewake
