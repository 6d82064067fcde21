/*
 * Turns a table id into a live tutorial step on the window canvas and chains steps through their
 * next ids. runTutorial checks progress, finds the row, instantiates the template and gives the
 * step a callback into close; close disposes the step and calls runTutorial with the next id. The
 * chain ends at id 0, at a cleared step or at one that fails to load. m_current tracks just the
 * latest step.
 */
#include "game/windows/tutorial/TutorialManager.h"

#include <memory>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/console/Console.h"
#include "framework/system/FileHelper.h"
#include "game/player/user/User.h"
#include "game/player/user/UserSave.h"
#include "game/services/names/eScene.h"
#include "game/services/resource/ResourceManager.h"
#include "game/services/scene/LoadDataLoadSceneData.h"
#include "game/services/loading/SceneLoads.h"
#include "game/windows/base/GameUIManager.h"

namespace tidewake {

void TutorialManager::runTutorial(int32_t tableId, bool forceRun) {
    if (tableId == 0) return;
    const UserTutorial& cleared = User::instance().userTutorial();
    // close passes forceRun as false, so a chain stops at the first cleared step and does not look
    // past it.
    if (!forceRun && (cleared.isAllCompleted() || cleared.isCompleted(tableId))) return;
    std::shared_ptr<const TutorialRow> row =
        UserSave::findRow<TutorialRow, TutorialTable>(eTable::Tutorial, tableId);
    if (!row) {
        Zelkor::Console::error("Failed runTutorial(), tutorial {0} has no row", tableId);
        return;
    }
    engine::Ref<GameUIManager> windows = GameUIManager::instance();
    engine::Ref<ResourceManager> resources = ResourceManager::instance();
    engine::Ref<engine::Canvas> canvas = windows ? windows->getCanvas() : engine::Ref<engine::Canvas>();
    if (!canvas || !resources) {
        Zelkor::Console::error("Failed runTutorial(), no canvas for tutorial {0}", tableId);
        return;
    }
    const std::string path = Zelkor::FileHelper::combine("Tutorial", row->templateName());
    engine::Ref<Tutorial> step = resources->instantiate<Tutorial>(path, &canvas->transform());
    if (!step) {
        Zelkor::Console::error("Failed runTutorial(), {0} is not a tutorial template", path);
        return;
    }
    // A step still running is only replaced: it runs on to its own close, which continues its
    // chain, so a step asked for in the middle of a chain does not cut the chain off.
    m_current = step;
    // Anchors on the canvas corners with no size delta stretch the step over the whole canvas.
    if (auto rect = step->getComponent<engine::RectTransform>()) {
        rect->setAnchorMin({0.0f, 0.0f});
        rect->setAnchorMax({1.0f, 1.0f});
        rect->setSizeDelta({0.0f, 0.0f});
        rect->setAnchoredPosition({0.0f, 0.0f});
    }
    step->initialize(TutorialCreateData{row, [](Tutorial& t) { TutorialManager::instance().close(t); }});
}

void TutorialManager::close(Tutorial& tutorial) {
    // Read before Dispose, while the step still holds its row.
    const int32_t nextId = tutorial.nextTableId();
    // A replaced step that closes late must not clear the step that took its place.
    if (m_current.get() == &tutorial) m_current.reset();
    tutorial.Dispose();
    runTutorial(nextId, false);
}

void TutorialManager::skipAll() {
    User::instance().userTutorial().completeAll();
    auto data = std::make_shared<LoadDataLoadSceneData>();
    data->isReLoad = true;
    SceneLoads::loadBehindOverlay(eScene::LoadData, data);
}

void TutorialManager::Dispose() {
    // The member is emptied before the step is disposed, so a forget call during disposal finds
    // nothing left to clear.
    engine::Ref<Tutorial> step = m_current;
    m_current.reset();
    if (step) step->Dispose();
}

void TutorialManager::forget(const Tutorial& tutorial) {
    if (m_current.get() == &tutorial) m_current.reset();
}

}  // namespace tidewake
