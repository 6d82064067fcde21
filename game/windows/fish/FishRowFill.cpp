/*
 * Writes one fish row into whichever texts and card the caller passes; a null target is skipped,
 * so windows with fewer fields can share it.
 */
#include "game/windows/fish/FishRowFill.h"

#include <memory>

#include "game/data/tables/FishTable.h"
#include "game/data/text/ExtensionHelper.h"
#include "game/data/text/StringHelper.h"
#include "game/windows/fish/FishPrice.h"
#include "game/windows/fish/UIFishLayoutGroupItem.h"

namespace tidewake {

void FishRowFill::fill(int32_t tableId, const FishRow& row, engine::Text* name, engine::Text* price,
                       engine::Text* bonus, UIFishLayoutGroupItem* card) {
    if (name) name->setText(StringHelper::get(row.nameId()));
    if (price) price->setText(ExtensionHelper::intComma(row.price()));
    // The rate is looked up at each fill, so the text follows the crew member equipped at that
    // moment.
    if (bonus) bonus->setText(FishPrice::bonusText(row.price(), FishPrice::goldBonusRate()));
    if (card) {
        auto cardData = std::make_shared<UIFishLayoutGroupItemCreateData>();
        cardData->tableId = tableId;
        card->initialize(cardData);
    }
}

}  // namespace tidewake
