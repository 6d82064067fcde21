/*
 * Fills a sale question for one fish and reports a yes through the callback in its create record.
 * The window sells nothing itself: onYes runs the callback at most once and then closes.
 */
#include "game/windows/fish/UISellWindow.h"

#include "framework/console/Console.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/windows/fish/FishRowFill.h"
#include "game/windows/fish/UIFishLayoutGroupItem.h"

namespace tidewake {

void UISellWindow::initialize(Zelkor::UIWindowCreateDataPtr createData) {
    UIGameWindow::initialize(createData);
    auto data = std::dynamic_pointer_cast<UISellWindowCreateData>(createData);
    if (!data) {
        Zelkor::Console::error("Failed initialize(), {0} has no UISellWindowCreateData", sceneObject().name());
        return;
    }
    m_tableId = data->tableId;
    yesCallback = data->yesCallback;
    // Ids of 0 or less are turned away before the table is asked; a positive id without a row ends
    // in the same error below.
    if (m_tableId <= 0) {
        Zelkor::Console::error("Unmatched table Id : {0}", m_tableId);
        return;
    }
    auto row = GameTableManager::instance().getRow<FishRow>(eTable::Fish, m_tableId);
    if (!row) {
        Zelkor::Console::error("Unmatched table Id : {0}", m_tableId);
        return;
    }
    FishRowFill::fill(m_tableId, *row, m_textName.get(), m_textPrice.get(), m_textBonusPrice.get(),
                      m_fishLayoutGroupItem.get());
}

void UISellWindow::onYes() {
    // A second tap during the fade-out finds the window closed: the sale is asked once.
    if (isClosed()) return;
    if (yesCallback) {
        // Taken out and emptied before the call, so a callback that leads back here finds nothing
        // left to run. Without a callback, yes just closes.
        std::function<void()> callback = std::move(yesCallback);
        yesCallback = nullptr;
        callback();
    }
    onClose();
}

}  // namespace tidewake
