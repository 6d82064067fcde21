#pragma once
// The play rig from its template with the angler and boat of row 1, the hook on the rod tip and
// the line between them, as the rig's own initialize leaves them.

#include "engine/resources/Templates.h"
#include "game/fishing/rig/FishHook.h"
#include "game/fishing/rig/FishLine.h"
#include "game/fishing/rig/Boat.h"
#include "game/fishing/rig/Crew.h"
#include "content/fishing/RigTemplates.h"
#include "tests/game/fishing/FishingTest.h"

namespace fishing_test {

class RigFixture : public FishingTest {
protected:
    void SetUp() override {
        FishingTest::SetUp();
        rig = engine::instantiate(tidewake::content::kRigPath);
        crew = rig->getComponentInChildren<tidewake::Crew>();
        boat = rig->getComponentInChildren<tidewake::Boat>();
        hook = rig->getComponentInChildren<tidewake::FishHook>();
        line = rig->getComponentInChildren<tidewake::FishLine>();
        crew->initialize(1);
        line->initialize(engine::Ref<engine::Transform>(&crew->rodEndRigidbody()->transform()),
                         engine::Ref<engine::Transform>(&hook->transform()));
        hook->initialize(*crew);
        boat->initialize(1);
    }
    engine::Vector3 rodTip() { return crew->rodEndRigidbody()->position(); }
    // Frames of the rig's own per-frame work (hook and line), n times.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            hook->update();
            line->update();
        }
    }

    engine::Ref<engine::SceneObject> rig;
    engine::Ref<tidewake::Crew> crew;
    engine::Ref<tidewake::Boat> boat;
    engine::Ref<tidewake::FishHook> hook;
    engine::Ref<tidewake::FishLine> line;
};

}  // namespace fishing_test
