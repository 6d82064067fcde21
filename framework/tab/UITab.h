#pragma once
// A tab bar over the tab items placed under it: keeps the selected id and tells the items when
// they are selected or unselected. The first selection unselects every item, later ones only
// the previous item; select() of the new item always comes last.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/resources/Sprite.h"
#include "framework/ui/UIPanel.h"

namespace Zelkor {

class UITabItem;

class UITab : public UIPanel {
public:
    using UIPanel::Dispose;

    // The look of an item, authored with the template.
    struct ItemInfo {
        std::shared_ptr<engine::Sprite> bg;
        engine::Color bgColor = engine::Color::white();
        // Carried for subclasses; the base classes do not read it.
        engine::Color itemColor = engine::Color::white();
        engine::Color textColor = engine::Color::white();
    };

    // Collects the items (initTabItems); the selected id stays.
    void initialize() override { initTabItems(); }
    // Selects the item of tabItemId (nothing when it already is). An id no item has is reported
    // and changes nothing.
    virtual void setTab(int32_t tabItemId);

    bool existTabItem(int32_t tabItemId) const;
    // The item registered under the id, or empty.
    engine::Ref<UITabItem> getTabItem(int32_t tabItemId) const;
    // The selected id; -1 while nothing is selected.
    int32_t selectTabItemId() const { return m_selectTabItemId; }
    std::size_t tabItemCount() const { return m_tabItems.size(); }

protected:
    // Registers, in hierarchy order, the items of this object and its descendants that are
    // active now, after initialising each; a second item with the same id throws DuplicateKey.
    void initTabItems();

private:
    // In registration order (the order "every item" is told in).
    std::vector<std::pair<int32_t, engine::Ref<UITabItem>>> m_tabItems;
    int32_t m_selectTabItemId = -1;
};

}  // namespace Zelkor
