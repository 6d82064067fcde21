/*
 * Explains what a landed fish is good for as bait. The fish's row supplies both halves: its name
 * goes into the description, and its size class, raised by one, goes to the list, which builds the
 * cards itself.
 */
#include "game/windows/catch/UIBaitTipWindow.h"

#include <algorithm>
#include <memory>

#include "framework/console/Console.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/text/StringHelper.h"
#include "game/windows/catch/UIBaitTipLayoutGroup.h"

namespace tidewake {

namespace {
constexpr int32_t kBaitTipDesc = 2519;
}  // namespace

void UIBaitTipWindow::onAwake() {
    UIGameWindow::onAwake();
    Zelkor::Console::assert_(m_desc.isValid(), "m_desc is null");
    Zelkor::Console::assert_(m_uiBaitTipLayoutGroup.isValid(), "m_uiBaitTipLayoutGroup is null");
}

void UIBaitTipWindow::initialize(Zelkor::UIWindowCreateDataPtr createData) {
    UIGameWindow::initialize(createData);
    auto data = std::dynamic_pointer_cast<UIBaitTipWindowCreateData>(createData);
    // A record of another type gives id 0, so the row lookup below is the one check that covers
    // both a wrong record and an unknown id.
    const int32_t fishId = data ? data->fishTableId : 0;
    auto row = GameTableManager::instance().getRow<FishRow>(eTable::Fish, fishId);
    if (!row) {
        Zelkor::Console::error("Unmatched table Id : {0}", fishId);
        return;
    }
    if (engine::Text* desc = m_desc.get()) desc->setText(StringHelper::get(kBaitTipDesc, StringHelper::get(row->nameId())));
    // One size class up; a Huge fish lists Huge fish.
    const int32_t next = std::min(static_cast<int32_t>(row->eSizeType()) + 1, static_cast<int32_t>(eSizeType::Huge));
    if (UIBaitTipLayoutGroup* list = m_uiBaitTipLayoutGroup.get()) {
        auto listData = std::make_shared<UIBaitTipLayoutGroupCreateData>();
        // The addition can step past the last class, so std::min comes before this cast: Huge + 1
        // is cut back to Huge, while the class just below Huge becomes Huge.
        listData->sizeType = static_cast<eSizeType>(next);
        list->initialize(listData);
    }
}

}  // namespace tidewake
