/*
 * Shows one aquarium slot, runs its gauge down and carries out the sale of its fish. A create-data
 * record enters through initialize, refreshByData copies it and looks up the fish's end timer, and
 * onUpdate then redraws the gauge until m_scheduleWorkUid falls to 0. A tap opens the sell window,
 * whose yes callback goes through the static sell, working from copied ids. The sale ends either
 * in playSold, which animates this item and then has the list drop it, or in a direct rebuild of
 * the list.
 */
#include "game/windows/aquarium/UIAquariumFishLayoutGroupItem.h"

#include <memory>

#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/console/Console.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/player/user/User.h"
#include "game/fishing/map/MapManager.h"
#include "game/windows/aquarium/UIAquariumScene.h"
#include "game/windows/layout/UILayoutGroup.h"
#include "game/fishing/map/MapManager.h"
#include "game/fishing/map/SceneMaps.h"
#include "game/services/resource/ResourceManager.h"
#include "game/services/scheduler/GameSchedulerManager.h"
#include "game/services/scheduler/eScheduler.h"
#include "game/services/tween/TweenHelper.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/fish/FishPrice.h"
#include "game/windows/fish/UISellWindow.h"

namespace tidewake {

namespace {

// An id of 0 or less means no fish and skips the table. Callers must also expect null for an id
// that has no row.
std::shared_ptr<const FishRow> fishRow(int32_t fishId) {
    return fishId > 0 ? GameTableManager::instance().getRow<FishRow>(eTable::Fish, fishId) : nullptr;
}

template <class C>
void show(const engine::Ref<C>& component, bool active) {
    if (C* c = component.get()) c->sceneObject().setActive(active);
}

}  // namespace

void UIAquariumFishLayoutGroupItem::initialize(UILayoutGroupItemCreateDataPtr createData) {
    UILayoutGroupItem::initialize(createData);
    Zelkor::Console::assert_(m_fishIcon.isValid(), "m_fishIcon is null");
    Zelkor::Console::assert_(m_imgGaugeBg.isValid(), "m_imgGaugeBg is null");
    Zelkor::Console::assert_(m_imgGauge.isValid(), "m_imgGauge is null");
    Zelkor::Console::assert_(m_rectPanel.isValid(), "m_rectPanel is null");
    // On a new item, a record of another type leaves m_hasSlot false and the timer uid 0, so
    // refresh, onClick and the gauge all return early.
    auto* data = dynamic_cast<UIAquariumFishLayoutGroupItemCreateData*>(createData.get());
    if (!data) {
        Zelkor::Console::error("Failed initialize(), {0} has no UIAquariumFishLayoutGroupItemCreateData",
                               sceneObject().name());
        return;
    }
    refreshByData(*data);
    // The gauge follows the work once a frame (onUpdate), starting now.
    updateGauge();
}

void UIAquariumFishLayoutGroupItem::refreshByData(const UIAquariumFishLayoutGroupItemCreateData& createData) {
    m_aquariumId = createData.aquariumId;
    m_slotId = createData.slotId;
    m_aquariumSlot = createData.aquariumSlot;
    m_hasSlot = true;
    m_scheduleWorkUid = m_aquariumSlot.uid;
    const ScheduleWork* work = scheduleWork();
    const bool running = work && !work->IsEnd();
    if (!running) {
        // With the uid at 0, scheduleWork and updateGauge return at once, so an ended or missing
        // timer is not looked up again until new data arrives.
        m_scheduleWorkUid = 0;
        if (engine::Image* gauge = m_imgGauge.get()) gauge->setFillAmount(0.0f);
    }
    if (engine::RectTransform* panel = m_rectPanel.get()) {
        // An existing CanvasGroup is reused, so repeated calls do not stack components on the
        // panel.
        engine::Ref<engine::CanvasGroup> group = panel->sceneObject().getComponent<engine::CanvasGroup>();
        if (!group) group = panel->sceneObject().addComponent<engine::CanvasGroup>();
        group->setAlpha(running ? 1.0f : kEndedAlpha);
    }
    refresh();
}

ScheduleWork* UIAquariumFishLayoutGroupItem::scheduleWork() const {
    if (m_scheduleWorkUid <= 0) return nullptr;
    engine::Ref<GameSchedulerManager> schedulers = GameSchedulerManager::instance();
    return schedulers ? schedulers->GetScheduleWork(eScheduler::AquariumFishEnd, m_scheduleWorkUid) : nullptr;
}

void UIAquariumFishLayoutGroupItem::refresh() {
    // False before the first record and again after playSold, so a list refresh during the sold
    // animation leaves the fish's picture in place.
    if (!m_hasSlot) return;
    std::shared_ptr<const FishRow> row = fishRow(m_aquariumSlot.fishId);
    engine::Image* icon = m_fishIcon.get();
    if (!row) {
        // No fish (or a fish without its row): an empty slot.
        if (icon) {
            icon->setSprite(nullptr);
            icon->sceneObject().setActive(false);
        }
        show(m_imgGaugeBg, false);
        for (const engine::Ref<engine::Image>& star : m_imgStars) show(star, false);
        return;
    }
    if (icon) {
        if (engine::Ref<ResourceManager> resources = ResourceManager::instance())
            icon->setSprite(resources->getSprite(row->spriteName()));
        icon->sceneObject().setActive(true);
    }
    show(m_imgGaugeBg, true);
    const int32_t stars = static_cast<int32_t>(row->eSizeType());
    // The size type's number is the count of stars lit from the front: with 3 stars and a value of
    // 2, indexes 0 and 1 are shown and 2 is hidden.
    for (std::size_t i = 0; i < m_imgStars.size(); ++i) show(m_imgStars[i], static_cast<int32_t>(i) < stars);
}

void UIAquariumFishLayoutGroupItem::onUpdate() { updateGauge(); }

void UIAquariumFishLayoutGroupItem::updateGauge() {
    if (m_scheduleWorkUid <= 0) return;
    const ScheduleWork* work = scheduleWork();
    engine::Image* gauge = m_imgGauge.get();
    if (!work || work->IsEnd()) {
        // The timer ran out between two frames: the gauge shows it as empty, not at its last step.
        m_scheduleWorkUid = 0;
        if (gauge) gauge->setFillAmount(0.0f);
        return;
    }
    // The gauge shows what is left, not what has passed: an Evaluate() of 0.25 gives a fill of
    // 0.75.
    const float fill = 1.0f - work->Evaluate();
    // Progress of 1 or more counts as ended even if IsEnd() has not said so, which also keeps a
    // negative fill from reaching the image.
    if (fill <= 0.0f) {
        m_scheduleWorkUid = 0;
        if (gauge) gauge->setFillAmount(0.0f);
        return;
    }
    if (gauge) gauge->setFillAmount(fill);
}

void UIAquariumFishLayoutGroupItem::onClick() {
    // playSold clears m_hasSlot, so a tap on an item that is already fading opens no second
    // window.
    if (!m_hasSlot || m_aquariumSlot.fishId <= 0) return;
    auto data = std::make_shared<UISellWindowCreateData>();
    data->tableId = m_aquariumSlot.fishId;
    engine::Ref<UIAquariumFishLayoutGroupItem> self(this);
    // Ids by value: the list may be rebuilt (and this item gone) before the player answers.
    data->yesCallback = [self, aquariumId = m_aquariumId, slotId = m_slotId, slot = m_aquariumSlot] {
        sell(self, aquariumId, slotId, slot);
    };
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance()) windows->openSellWindow(data);
}

void UIAquariumFishLayoutGroupItem::sell(engine::Ref<UIAquariumFishLayoutGroupItem> item, int32_t aquariumId,
                                        int32_t slotId, UserAquarium::Slot slot) {
    UserAquarium& aquarium = User::instance().userAquarium();
    // This refers to the aquarium's live map, unlike the copy the list iterates over, so the check
    // sees the slot as it is at the moment of the answer. Comparing the uid as well as the fishId
    // refuses another fish of the same kind that has since taken the slot.
    const UserAquarium::Slots& slots = aquarium.getSlotEnumerator(aquariumId);
    const auto it = slots.find(slotId);
    // The fish must still be where the window found it: a fish sold already pays nothing.
    if (it == slots.end() || it->second.fishId != slot.fishId || it->second.uid != slot.uid || slot.fishId <= 0) {
        Zelkor::Console::error("UIAquariumFishLayoutGroupItem, fish {0} is no longer in slot {1}", slot.fishId, slotId);
        return;
    }
    std::shared_ptr<const FishRow> row = fishRow(slot.fishId);
    // From here on only the copied slot and ids are used, because removeFish changes the map that
    // the iterator points into.
    if (MapManager* map = SceneMaps::aquariumMaps().get()) map->removeAquariumFish(slot.uid);
    aquarium.removeFish(aquariumId, slotId);
    if (row) User::instance().userCurrency().increaseGold(FishPrice::saleGold(row->price(), FishPrice::goldBonusRate()));
    // A living item plays its animation and refreshes the list at the end of it. Refreshing here
    // as well would rebuild the list and cut the animation short.
    if (UIAquariumFishLayoutGroupItem* shown = item.get()) {
        shown->playSold();
        return;
    }
    // The item went with a rebuild while the window was open: the list shows the sale at once.
    engine::Ref<UIAquariumScene> ui = UIAquariumScene::current();
    if (UIAquariumFishLayoutGroup* list = ui ? ui->fishList() : nullptr) list->refresh();
}

// The state is cleared before any tween starts, so refresh, onClick and updateGauge ignore this
// item while it fades out.
void UIAquariumFishLayoutGroupItem::playSold() {
    m_slotId = 0;
    m_hasSlot = false;
    m_aquariumSlot = UserAquarium::Slot{};
    m_scheduleWorkUid = 0;
    if (engine::Ref<engine::Button> button = sceneObject().getComponent<engine::Button>()) button->setInteractable(false);
    engine::RectTransform* panel = m_rectPanel.get();
    if (!panel) return;
    const engine::Vector2 from = panel->anchoredPosition();
    TweenHelper::fadeCanvasGroup(engine::Ref<engine::SceneObject>(&panel->sceneObject()), 1.0f, 0.0f, kSoldTime, true,
                                 engine::Ease::Linear);
    // The list can be rebuilt while the tween runs, so the callback tests this reference before it
    // touches the item.
    engine::Ref<UIAquariumFishLayoutGroupItem> self(this);
    // Only y changes: a panel at y 100 ends at 140. The fade takes the same kSoldTime, and removal
    // from the list waits for the move's callback.
    TweenHelper::moveRectTransform(m_rectPanel, from, {from.x, from.y + kSoldRise}, kSoldTime, true,
                                   engine::Ease::Linear, nullptr, [self] {
                                       if (!self) return;
                                       // The list is fetched before removeItem so that the refresh
                                       // after it no longer depends on the removed item.
                                       engine::Ref<UILayoutGroup> list = self->parent();
                                       if (!list) return;
                                       list->removeItem(engine::Ref<UILayoutGroupItem>(self.get()));
                                       list->refresh();
                                   });
}

}  // namespace tidewake
