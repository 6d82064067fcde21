/*
 * Turns the gear the player has equipped and the shared constants into the numbers that fishing
 * reads, and tracks the bait while it is being bitten. calculate pulls from the tables and from
 * User's line, reel, rod and boat, so those must hold their current rows before it runs. Bites
 * then lower only the current bait points, and the full value stays untouched as the level to
 * refill to. A change of bait size goes through setEBaitSize, which also posts the colour message.
 */
#include "game/player/user/UserStatus.h"

#include <string>
#include <string_view>

#include "framework/console/Console.h"
#include "game/data/enums/eCommon.h"
#include "game/data/tables/BoatTable.h"
#include "game/player/user/User.h"
#include "game/player/user/UserSave.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgRefreshBaitColor.h"
#include "game/services/messages/MsgUIPopTriggerTextEffect.h"
#include "game/services/sound/SoundManager.h"

namespace tidewake {
namespace {

std::string_view sizeName(eSizeType type) {
    switch (type) {
        case eSizeType::None: return "None";
        case eSizeType::Small: return "Small";
        case eSizeType::Large: return "Large";
        case eSizeType::Big: return "Big";
        case eSizeType::Huge: return "Huge";
    }
    return "Unknown";
}

}  // namespace

void UserStatus::calculate() {
    const GameTableManager& tables = GameTableManager::instance();
    User& user = User::instance();
    m_reelSpeed = tables.getCommonFloatValue(eCommon::ReelSpeed);
    m_hangedReelSpeed = tables.getCommonFloatValue(eCommon::HangedReelSpeed);
    const float lineLength = user.userFishLine().length();
    // The reel lengthens the line by a fraction of itself: a line of 20 with a lengthPercent of
    // 0.5 reaches 20 + 20 * 0.5 = 30.
    m_length = lineLength + lineLength * user.userReel().lengthPercent();
    m_power = user.userRod().power();
    m_baitHp = tables.getCommonIntValue(eCommon::BaitHp);
    m_curBaitHp = m_baitHp;
    const int32_t boatId = user.userBoat().equipId();
    const auto boat = UserSave::findRow<BoatRow, BoatTable>(eTable::Boat, boatId);
    if (!boat) {
        Zelkor::Console::error("UserStatus calculate(), boat {0} is not found", boatId);
        // Without a boat row the three boat values keep what they had, or 0 if never set, while
        // everything above is already new.
        return;
    }
    m_boatSpeed = boat->speed();
    m_maxCarry = boat->carry();
    m_boatMove = boat->move();
}

void UserStatus::setDamage() {
    m_curBaitHp = m_curBaitHp > 0 ? m_curBaitHp - 1 : 0;
    SoundManager::instance()->play(eResource::SeBite, SoundType::SE, 0.0f, 0.0f, false, 3);
    // From 3 points, the bites show "2", then "1"; the one that empties the bait plays the sound
    // but posts no text.
    if (m_curBaitHp >= 1)
        GameMsgManager::post<MsgUIPopTriggerTextEffect>(kDamageTextType, std::to_string(m_curBaitHp),
                                                         Zelkor::Args{});
    else
        m_curBaitHp = 0;
}

void UserStatus::setEBaitSize(eSizeType value) {
    m_eBaitSize = value;
    GameMsgManager::post<MsgRefreshBaitColor>(value);
}

void UserStatus::resetBaitSize() {
    setEBaitSize(eSizeType::None);
    Zelkor::Console::trace(std::string(sizeName(m_eBaitSize)));
}

}  // namespace tidewake
