#pragma once
// A paged panel: a list of page ids, previous and next buttons (B, a UIPageButton type) that
// are active only where there is a page to go to, a title and a row of page dots. It shows no
// page until its owner calls setPage.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/console/Console.h"
#include "framework/ui/UIPanel.h"
#include "framework/widget/UIPageButton.h"
#include "framework/widget/UIPageNavigation.h"

namespace Zelkor {

template <class B>
requires std::is_base_of_v<UIPageButton, B> && std::is_default_constructible_v<B>
class UIPage : public UIPanel {
public:
    using UIPanel::initialize;

    // Stores the page ids (a missing list is reported) and makes one dot per page.
    virtual void initialize(const std::vector<int32_t>* pageIds) {
        Console::assert_(pageIds != nullptr, "pageIs is null");
        if (!pageIds) return;
        m_pageIds = *pageIds;
        m_navigation.createPoints(static_cast<int32_t>(m_pageIds.size()));
    }
    // Bound to the two buttons.
    virtual void onPrev() { setPage(m_curPageIndex - 1); }
    virtual void onNext() { setPage(m_curPageIndex + 1); }
    // false for an index outside [0, count); else shows that page's dot and buttons.
    virtual bool setPage(int32_t pageIndex) {
        if (pageIndex < 0 || pageIndex >= pageCount()) return false;
        m_curPageIndex = pageIndex;
        setActivePoint(pageIndex);
        setInteractableButons(pageIndex);
        return true;
    }

    void setInteractableButons(int32_t pageIndex) {
        m_prev.setActive(pageIndex - 1 >= 0);
        m_next.setActive(pageIndex + 1 < pageCount());
    }
    void setName(const std::string& name) {
        if (engine::Text* text = m_name.get()) text->setText(name);
    }
    void setActivePoint(int32_t pointIndex) { m_navigation.setActivePoint(pointIndex); }
    bool isFirstPage(int32_t pageIndex) const { return pageIndex == 0; }
    bool isLastPage(int32_t pageIndex) const { return pageCount() == pageIndex + 1; }

    int32_t curPageIndex() const { return m_curPageIndex; }
    const std::vector<int32_t>& pageIds() const { return m_pageIds; }

    // Authored.
    UIPageNavigation m_navigation;
    engine::Ref<engine::Text> m_name;
    B m_prev;
    B m_next;

private:
    int32_t pageCount() const { return static_cast<int32_t>(m_pageIds.size()); }

    std::vector<int32_t> m_pageIds;
    int32_t m_curPageIndex = 0;
};

}  // namespace Zelkor
