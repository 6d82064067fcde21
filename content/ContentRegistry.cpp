#include "content/ContentRegistry.h"

#include "content/ContentParts.h"

namespace tidewake::content {

// One line per area of content, in the order they depend on each other: templates first,
// the scene build list last (its builders instantiate the templates).
void registerAll() {
    registerShellManagerTemplates();
    registerShellPoolTemplates();
    registerShellWindowTemplates();
    registerCarryWindowTemplates();
    registerCatchWindowTemplates();
    registerShopWindowTemplates();
    registerUpgradeWindowTemplates();
    registerBookWindowTemplates();
    registerGearListTemplates();
    registerBuyWindowTemplates();
    registerSystemWindowTemplates();
    registerTutorialTemplates();
    registerLoadingTemplates();
    registerPlayHudTemplates();
    registerAquariumTemplates();
    registerFishingShaders();
    registerDayTemplates();
    registerBgMapTemplates();
    registerFishTemplates();
    registerFieldMapTemplates();
    registerRigTemplates();
    registerGameScenes();
}

}  // namespace tidewake::content
