/*
 * Asks the player to confirm selling one fish. initialize looks the fish up by table id and fills
 * in its name, price, bonus and card, and onYes hands the decision to the caller's callback and
 * closes the window. The window itself moves no gold and no fish.
 */
#include "game/windows/carry/UISellWindow.h"

#include <memory>

#include "framework/console/Console.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/text/ExtensionHelper.h"
#include "game/data/text/StringHelper.h"
#include "game/windows/carry/FishPrice.h"
#include "game/windows/carry/UIFishLayoutGroupItem.h"

namespace tidewake {

void UISellWindow::initialize(Zelkor::UIWindowCreateDataPtr createData) {
    UIGameWindow::initialize(createData);
    auto data = std::dynamic_pointer_cast<UISellWindowCreateData>(createData);
    // Without its own record type the window has neither fish nor callback, so it logs and keeps
    // its authored texts.
    if (!data) {
        Zelkor::Console::error("Failed initialize(), {0} has no UISellWindowCreateData", sceneObject().name());
        return;
    }
    m_tableId = data->tableId;
    yesCallback = data->yesCallback;
    // Ids start at 1 here; 0 or below is rejected before the table is asked.
    if (m_tableId <= 0) {
        Zelkor::Console::error("Unmatched table Id : {0}", m_tableId);
        return;
    }
    auto row = GameTableManager::instance().getRow<FishRow>(eTable::Fish, m_tableId);
    if (!row) {
        Zelkor::Console::error("Unmatched table Id : {0}", m_tableId);
        return;
    }
    if (engine::Text* name = m_textName.get()) name->setText(StringHelper::get(row->nameId()));
    if (engine::Text* price = m_textPrice.get()) price->setText(ExtensionHelper::intComma(row->price()));
    if (engine::Text* bonus = m_textBonusPrice.get())
        bonus->setText(FishPrice::bonusText(row->price(), FishPrice::goldBonusRate()));
    if (UIFishLayoutGroupItem* card = m_fishLayoutGroupItem.get()) {
        auto cardData = std::make_shared<UIFishLayoutGroupItemCreateData>();
        cardData->tableId = m_tableId;
        card->initialize(cardData);
    }
}

void UISellWindow::onYes() {
    // A second tap during the fade-out finds the window closed: the sale is asked once.
    if (isClosed()) return;
    if (yesCallback) {
        // The callback is moved out and the member cleared before the call, so a callback that
        // leads back into onYes can't run it twice. The explicit nullptr matters because a
        // moved-from std::function has no guaranteed state.
        std::function<void()> callback = std::move(yesCallback);
        yesCallback = nullptr;
        callback();
    }
    // Closing follows the callback, and also happens when there is none.
    onClose();
}

}  // namespace tidewake
