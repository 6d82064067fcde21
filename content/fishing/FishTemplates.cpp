// One template per fish of the design tables, "Fish/<file name>": the aquarium takes its fish
// from pools named after them.

#include <string>

#include "content/ContentParts.h"
#include "content/TemplateRegistration.h"
#include "content/fishing/FishBuilder.h"
#include "content/fishing/FishKinds.h"
#include "engine/resources/Templates.h"

namespace tidewake::content {

void registerFishTemplates() {
    for (const FishKind& kind : kFishKinds) {
        const std::string name(kind.name);
        const std::string path = "Fish/" + name;
        addTemplate(path, [name, kind] {
            FishPlacement placement;
            placement.tableId = kind.tableId;
            placement.size = kind.size;
            placement.uid = 0;  // an aquarium fish is keyed by its slot
            return engine::Ref<engine::SceneObject>(&buildFish(name, placement)->sceneObject());
        });
    }
}

}  // namespace tidewake::content
