#pragma once
// The aquarium HUD as the Aquarium scene authors it, on its own under the window test scene's
// root canvas, for a new player with every tutorial done; the HUD is not initialised yet. A fish
// of price 100 and size Big (9001) and a crew member with a gold bonus of 0.15 (9001) are added
// to the shipped tables.

#include <string>

#include "content/aquarium/AquariumHudBuild.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/data/tables/CrewTable.h"
#include "game/data/enums/eString.h"
#include "game/data/tables/FishTable.h"
#include "game/data/text/StringHelper.h"
#include "game/windows/aquarium/UIAquariumFishLayoutGroupItem.h"
#include "game/windows/aquarium/UIAquariumScene.h"
#include "game/services/scheduler/GameSchedulerManager.h"
#include "game/services/scheduler/eScheduler.h"
#include "tests/game/windows/WindowsTest.h"

namespace aquarium_test {

inline constexpr int32_t kBigFish = 9001;
inline constexpr int32_t kBonusCrew = 9001;
// Seconds a kBigFish earns before it must be fed.
inline constexpr int32_t kBigFishTime = 60;

class AquariumHudFixture : public windows_test::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        auto& tables = tidewake::GameTableManager::instance();
        tables.getTable<tidewake::FishTable>(tidewake::eTable::Fish)
            ->loadText("header\n9001\t0\t40001\ticon_fish_bluewhale\t1\t3001\t3101\t3\t5\t100\t2\t" +
                           std::to_string(kBigFishTime) + "\n",
                       "", "");
        tables.getTable<tidewake::CrewTable>(tidewake::eTable::Crew)
            ->loadText("header\n9001\t4201\t61001\ticon_crew_01\t0\t0.15\n", "", "");
        user().userTutorial().completeAll();
        tidewake::GameSchedulerManager::instance()->Initialize();
        engine::Ref<engine::SceneObject> canvas = engine::World::findWithTag("RootCanvas");
        engine::Ref<engine::SceneObject> root =
            engine::World::createObject<engine::RectTransform>("UIAquariumScene", &canvas->transform());
        {
            engine::World::WakeHold hold;
            hud = root->addComponent<tidewake::UIAquariumScene>();
            tidewake::content::buildAquariumHud(hud);
        }
        log().clear();
    }

    static tidewake::UserAquarium& aquarium() { return user().userAquarium(); }
    tidewake::UIAquariumSlots& slots() const { return *hud->uiAquariumSlots(); }
    tidewake::UIAquariumSafe& safe() const { return *hud->uiAquariumTop()->uiAquariumSafe(); }
    tidewake::UIAquariumFishLayoutGroup& list() const { return *slots().aquariumFishLayoutGroup(); }
    // The list's item of that slot (by position: slot ids run from 1).
    tidewake::UIAquariumFishLayoutGroupItem& item(int32_t slotId) const {
        return dynamic_cast<tidewake::UIAquariumFishLayoutGroupItem&>(*list().getEnumerator().at(slotId - 1));
    }
    static tidewake::ScheduleWork* work(tidewake::eScheduler kind, int32_t key) {
        return tidewake::GameSchedulerManager::instance()->GetScheduleWork(kind, key);
    }
    static float alpha(const engine::Ref<engine::RectTransform>& rect) {
        auto group = rect->sceneObject().getComponent<engine::CanvasGroup>();
        return group ? group->alpha() : 1.0f;
    }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

    engine::Ref<tidewake::UIAquariumScene> hud;
};

}  // namespace aquarium_test
