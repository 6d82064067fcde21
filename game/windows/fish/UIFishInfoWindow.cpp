/*
 * Shows one row of the Fish table and, in send mode, passes a single request back to whoever
 * opened the window. initialize keeps the record's id and callback, chooses between description
 * and send button, then leaves name, price and card to FishRowFill. onSendAquarium uses up the
 * stored callback and closes the window.
 */
#include "game/windows/fish/UIFishInfoWindow.h"

#include "framework/console/Console.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/text/StringHelper.h"
#include "game/windows/fish/FishRowFill.h"
#include "game/windows/fish/UIFishLayoutGroupItem.h"

namespace tidewake {

void UIFishInfoWindow::initialize(Zelkor::UIWindowCreateDataPtr createData) {
    UIGameWindow::initialize(createData);
    auto data = std::dynamic_pointer_cast<UIFishInfoWindowCreateData>(createData);
    if (!data) {
        Zelkor::Console::error("Failed initialize(), {0} has no UIFishInfoWindowCreateData", sceneObject().name());
        return;
    }
    m_tableId = data->tableId;
    m_sendAquariumCallback = data->sendAquariumCallback;
    // The two exclude each other: SendAquarium gives description off and button on, None the
    // reverse.
    const bool send = data->type == eInfoType::SendAquarium;
    if (engine::Text* desc = m_textDesc.get()) desc->sceneObject().setActive(!send);
    if (engine::Button* button = m_btnSendAquarium.get()) button->sceneObject().setActive(send);
    auto row = GameTableManager::instance().getRow<FishRow>(eTable::Fish, m_tableId);
    if (!row) {
        Zelkor::Console::error("Unmatched table Id : {0}", m_tableId);
        return;
    }
    if (engine::Text* desc = m_textDesc.get()) desc->setText(StringHelper::get(row->descId()));
    // No bonus line: the information shows the fish's own price.
    FishRowFill::fill(m_tableId, *row, m_textName.get(), m_textPrice.get(), nullptr,
                      m_fishLayoutGroupItem.get());
}

// Without a callback the tap does nothing and the window stays open; a missing button does not
// block the send, a disabled one does.
void UIFishInfoWindow::onSendAquarium() {
    if (!m_sendAquariumCallback) return;
    engine::Button* button = m_btnSendAquarium.get();
    if (button && !button->interactable()) return;
    if (button) button->setInteractable(false);
    // Taken out first: the callback runs once even if it reaches this window again.
    std::function<void()> callback = std::move(m_sendAquariumCallback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly for the
    // check at the top to hold.
    m_sendAquariumCallback = nullptr;
    callback();
    onClose();
}

}  // namespace tidewake
