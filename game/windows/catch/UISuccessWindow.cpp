/*
 * Shows one landed fish and turns the player's choice into changes to the user's data. Opening
 * picks the tutorial, fills the card and texts from the fish's row and credits the quests. Each of
 * the two choices closes the window first and does its work in a static callback, which gets what
 * it needs by value or from the global managers. Both callbacks run the advertisement check, post
 * the respawn and effect messages, play the same sound and may end in the quest toast.
 */
#include "game/windows/catch/UISuccessWindow.h"

#include <array>
#include <memory>
#include <string>

#include "framework/console/Console.h"
#include "game/data/enums/eString.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eStringGrade.h"
#include "game/player/user/User.h"
#include "game/fishing/map/Fish.h"
#include "game/fishing/rig/FishHook.h"
#include "game/fishing/rig/Player.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgPopDisappearEffect.h"
#include "game/services/messages/MsgRespawnHangedFish.h"
#include "game/fishing/map/SceneMaps.h"
#include "game/services/names/eWindow.h"
#include "game/services/resource/eResource.h"
#include "game/services/ads/ADManager.h"
#include "game/services/social/GameSocialManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/windows/tutorial/TutorialManager.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/fish/FishRowFill.h"
#include "game/windows/fish/UIFishLayoutGroupItem.h"
#include "game/windows/catch/UIBaitTipWindow.h"

namespace tidewake {

namespace {
constexpr int32_t kTutorialCarry = static_cast<int32_t>(eTutorial::Carry);
constexpr int32_t kQuestCompleteToast = 2518;

// Name of a size for the trace line. The index is checked after the cast to an unsigned type, so a
// value past the end reads as "None": 4 gives "Huge", 5 gives "None".
const char* sizeName(eSizeType size) {
    static constexpr std::array<const char*, 5> kNames{"None", "Small", "Large", "Big", "Huge"};
    const auto index = static_cast<std::size_t>(size);
    return index < kNames.size() ? kNames[index] : "None";
}

void playFishFlap() {
    if (engine::Ref<SoundManager> sound = SoundManager::instance())
        sound->play(eResource::SeFishFlap, SoundType::SE, 0.0f, 0.0f, false, 3);
}
}  // namespace

void UISuccessWindow::onAwake() {
    UIGameWindow::onAwake();
    using Zelkor::Console;
    // Later code does not lean on these checks: initialize tests both button references itself,
    // and FishRowFill::fill accepts null texts and a null card.
    Console::assert_(m_fishLayoutGroupItem.isValid(), "m_fishLayoutGroupItem is null");
    Console::assert_(m_textName.isValid(), "m_textName is null");
    Console::assert_(m_textPrice.isValid(), "m_textPrice is null");
    Console::assert_(m_textBonusPrice.isValid(), "m_textBonusPrice is null");
    Console::assert_(m_rectCarryButton.isValid(), "m_rectCarryButton is null");
    Console::assert_(m_rectUseBaitButton.isValid(), "m_rectUseBaitButton is null");
}

void UISuccessWindow::initialize(Zelkor::UIWindowCreateDataPtr createData) {
    UIGameWindow::initialize(createData);
    User& user = User::instance();
    if (!user.userTutorial().isCompleted(kTutorialCarry)) {
        // Only the keep button, centred, until the keep tutorial is cleared.
        if (engine::RectTransform* useBait = m_rectUseBaitButton.get()) useBait->sceneObject().setActive(false);
        // Only x changes, so a button authored at (-120, 40) moves to (0, 40) and keeps its
        // height.
        if (engine::RectTransform* carry = m_rectCarryButton.get())
            carry->setAnchoredPosition({0.0f, carry->anchoredPosition().y});
        TutorialManager::instance().runTutorial(eTutorial::Carry);
    } else {
        TutorialManager::instance().runTutorial(eTutorial::UseBait);
    }
    // The cast gives null for a missing record or one of another type; the id then becomes 0 and
    // takes the error branch below.
    auto data = std::dynamic_pointer_cast<UISuccessWindowCreateData>(createData);
    m_tableId = data ? data->tableId : 0;
    // An id of 0 or less is logged. A positive id without a Fish row is not: the card and texts
    // just keep their present content.
    if (m_tableId <= 0) {
        Zelkor::Console::error("Unmatched table Id : {0}", m_tableId);
    } else if (auto row = GameTableManager::instance().getRow<FishRow>(eTable::Fish, m_tableId)) {
        FishRowFill::fill(m_tableId, *row, m_textName.get(), m_textPrice.get(), m_textBonusPrice.get(),
                          m_fishLayoutGroupItem.get());
    }
    user.userQuest().addFishId(m_tableId);
}

void UISuccessWindow::onFadeOpenEnd() {
    if (engine::Ref<GameSocialManager> social = GameSocialManager::instance()) social->setAchievementCaughtFishCount();
}

void UISuccessWindow::onCarray() {
    // Copied to a local so that the callback does not capture this, which may no longer exist when
    // it runs.
    const int32_t tableId = m_tableId;
    onClose([tableId] { onCloseCallbackByCarry(tableId); }, 0.0f);
}

void UISuccessWindow::onUseBait() { onClose([] { onCloseCallbackByUseBait(); }, 0.0f); }

void UISuccessWindow::onOpenBaitTipWindow() {
    engine::Ref<GameUIManager> ui = GameUIManager::instance();
    if (!ui) return;
    auto data = std::make_shared<UIBaitTipWindowCreateData>();
    data->fishTableId = m_tableId;
    ui->openBaitTipWindow(data);
}

// Puts the fish in the hold and resets the bait size, so the fish is either stored or used as
// bait, not both. The quest check comes last, and one completed slot, Normal or Hard, is enough to
// offer the toast.
void UISuccessWindow::onCloseCallbackByCarry(int32_t tableId) {
    showAds();
    GameMsgManager::post<MsgRespawnHangedFish>();
    User& user = User::instance();
    user.userCarry().addFish(tableId);
    user.userStatus().resetBaitSize();
    GameMsgManager::post<MsgPopDisappearEffect>();
    playFishFlap();
    if (user.userQuest().isCompleted(eQuestSlot::Normal) || user.userQuest().isCompleted(eQuestSlot::Hard))
        openQuestCompleteToast();
}

void UISuccessWindow::onCloseCallbackByUseBait() {
    showAds();
    User& user = User::instance();
    engine::Ref<Player> playerRef = SceneMaps::playPlayer();
    Player* player = playerRef.get();
    // Each link from player to hook to fish may be null. The bait size is then left as it was,
    // while the messages, sound and toast still follow.
    FishHook* hook = player ? player->fishHook().get() : nullptr;
    if (const Fish* fish = hook ? hook->hangedFish().get() : nullptr) {
        // The size has to be read before the respawn message below is posted, since the hook may
        // not hold this fish afterwards.
        user.userStatus().setEBaitSize(fish->eSizeType());
        Zelkor::Console::trace(std::string("Bait Size : ") + sizeName(fish->eSizeType()));
    }
    GameMsgManager::post<MsgRespawnHangedFish>();
    GameMsgManager::post<MsgPopDisappearEffect>();
    playFishFlap();
    engine::Ref<GameUIManager> ui = GameUIManager::instance();
    if (!ui) return;
    // Read back from the status rather than from the fish, so the toast shows the size really
    // stored, even when no fish was found on the hook.
    const std::string stars = eStringGrade::get(static_cast<int32_t>(user.userStatus().eBaitSize()));
    // The quest toast is handed over as this toast's callback instead of being opened here,
    // because openQuestCompleteToast gives up while a toast window is open.
    ui->openToastWindow(StringHelper::get(eString::SuccessUpgradeBaitGrade, stars), [] {
        User& u = User::instance();
        if (u.userQuest().isCompleted(eQuestSlot::Normal) || u.userQuest().isCompleted(eQuestSlot::Hard))
            openQuestCompleteToast();
    });
}

void UISuccessWindow::showAds() {
    // A count of 19 returns here and 20 goes on. The count is cleared only by the reward action,
    // so without a reward it stays at 20 or more and the next closing asks again.
    if (User::instance().userInfo().fishingSuccessCount < kAdsFishingSuccessCount) return;
    // Touches no window: resetting the count twice is the same as once.
    ADManager::Instance()->SetAction([] { User::instance().userInfo().fishingSuccessCount = 0; });
}

void UISuccessWindow::openQuestCompleteToast() {
    UserQuest& quest = User::instance().userQuest();
    if (quest.isShowedToast()) return;
    engine::Ref<GameUIManager> ui = GameUIManager::instance();
    if (!ui) return;
    const std::string toastPath(eWindow::ToastWindow);
    // A toast already open refuses this one: then the flag stays clear and it is offered again.
    if (ui->isOpenedByPath(toastPath)) return;
    ui->openToastWindow(StringHelper::get(kQuestCompleteToast));
    if (ui->isOpenedByPath(toastPath)) quest.setIsShowedToast(true);
}

}  // namespace tidewake
