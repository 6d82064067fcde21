/*
 * Links a row of stars so that one tap sets them all. Each star reports its index to onSelect,
 * which rewrites every selected flag, and getSelectedCount reads the rating back from those flags.
 */
#include "game/windows/system/UIReviewGradeController.h"

namespace tidewake {

void UIReviewGradeController::initialize() {
    m_uiReviewGrades = getComponentsInChildren<UIReviewGrade>(true);
    engine::Ref<UIReviewGradeController> self(this);
    for (int32_t i = 0; i < static_cast<int32_t>(m_uiReviewGrades.size()); ++i)
        if (UIReviewGrade* grade = m_uiReviewGrades[i].get())
            grade->initialize(i, [self](int32_t index) {
                if (self) self->onSelect(index);
            });
}

// Indexes start at 0: a tap on index 2 selects 0, 1 and 2, which makes a rating of 3. A later tap
// on index 0 lowers it to 1.
void UIReviewGradeController::onSelect(int32_t index) {
    // Every tap used to clear all stars, so the rating stayed 0.
    for (const engine::Ref<UIReviewGrade>& grade : m_uiReviewGrades)
        if (UIReviewGrade* g = grade.get()) g->setIsSelected(g->index() <= index);
}

int32_t UIReviewGradeController::getSelectedCount() const {
    int32_t count = 0;
    for (const engine::Ref<UIReviewGrade>& grade : m_uiReviewGrades)
        if (grade && grade->isSelected()) ++count;
    return count;
}

}  // namespace tidewake
