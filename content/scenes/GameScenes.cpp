// The build list: the front scene with the agreement panel first, then the game's seven scenes
// from "Start" on, each with its scene object, its UI root and the references they expect.

#include <string>

#include "content/ContentParts.h"
#include "content/aquarium/AquariumHudBuild.h"
#include "content/fishing/RigTemplates.h"
#include "content/scenes/SceneBuild.h"
#include "content/shell/PlayHudBuild.h"
#include "content/shell/ShellBuild.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/loading/UILoading.h"
#include "framework/singleton/DontDestroyObject.h"
#include "framework/system/AndroidVersionChecker.h"
#include "game/windows/hud/UIPlayScene.h"
#include "game/services/names/eScene.h"
#include "game/scenes/scene/AquariumScene.h"
#include "game/services/scene/GameSceneManager.h"
#include "game/scenes/scene/LoadDataScene.h"
#include "game/scenes/scene/LoadMapScene.h"
#include "game/scenes/scene/LogoScene.h"
#include "game/scenes/scene/MapEditorScene.h"
#include "game/scenes/play/PlayScene.h"
#include "game/scenes/scene/StartScene.h"
#include "game/scenes/scene/UILoadDataScene.h"
#include "game/scenes/scene/UILoadMapScene.h"
#include "game/scenes/scene/UILogoScene.h"
#include "game/scenes/scene/UIStartScene.h"
#include "game/services/ads/LoadingScene.h"
#include "game/services/ads/SerProl.h"
#include "game/services/ads/TimeGame.h"

namespace tidewake::content {

namespace {

// Size for the scenes whose camera comes from makeSceneBasics. It repeats the 6.5 of
// buildPlayCamera, so the view keeps its scale between those scenes and play; a change belongs in
// both places.
constexpr float kPlayCameraSize = 6.5f;

// Builds the image and label before the Button goes on the same object. The label is 340 x 100 on
// a 360 x 120 face, which leaves a margin of 10 on every side.
engine::Ref<engine::Button> makeButton(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                       engine::Vector2 position, const std::string& sprite,
                                       const std::string& label) {
    engine::Ref<engine::SceneObject> object = makeRect(name, parent, {360.0f, 120.0f});
    object->getComponent<engine::RectTransform>()->setAnchoredPosition(position);
    addImage(object, sprite);
    makeText("Label", object, {340.0f, 100.0f}, 44, label);
    return object->addComponent<engine::Button>();
}

// The agreement panel and the loader of the game's first scene. A player who accepted before
// goes on at once.
void buildFrontScene() {
    engine::Ref<engine::SceneObject> root = makeSceneBasics(kPlayCameraSize);
    // The loader sits on an object of its own, not under the panel, so hiding or removing the
    // panel does not touch it.
    engine::Ref<LoadingScene> loader =
        engine::World::createObject("LoadingScene")->addComponent<LoadingScene>();
    engine::Ref<engine::SceneObject> panel = makeStretched("SerProl", root);
    addImage(panel, "ui_window_bg");
    makeText("Title", panel, {900.0f, 120.0f}, 60, "用户协议与隐私政策");
    makeText("Body", panel, {900.0f, 900.0f}, 36,
             "请阅读并同意《用户协议》与《隐私政策》。我们仅在本机保存游戏进度。");
    engine::Ref<SerProl> agreement = panel->addComponent<SerProl>();
    engine::Ref<engine::Button> accept =
        makeButton("Accept", panel, {200.0f, -700.0f}, "ui_button_yellow", "同意");
    // Acceptance is passed on before loading starts, so the order of the two calls matters. Each
    // reference is tested when the click arrives, because the objects may be gone by then.
    accept->onClick().addAuthoredListener([agreement, loader] {
        if (SerProl* p = agreement.get()) p->Btn();
        if (LoadingScene* l = loader.get()) l->SceneLoading();
    });
    // Declining never reaches the loader. At x -200 and 200 with a width of 360 the two buttons
    // leave a gap of 40 between them.
    engine::Ref<engine::Button> decline =
        makeButton("Decline", panel, {-200.0f, -700.0f}, "ui_button_gray", "拒绝");
    decline->onClick().addAuthoredListener([agreement] {
        if (SerProl* p = agreement.get()) p->NoBtn();
    });
}

// Objects that live for the whole run, made by the first scene only.
void buildKeptObjects() {
    // Each object is looked up before it is made, so entering the start scene again adds no second
    // copy.
    if (!engine::World::findWithTag(Zelkor::UILoading::LOADING_CANVAS_TAG)) {
        // Sorting order 100 puts this canvas above a scene's root canvas, which uses 0, so the
        // loading overlays cover the scene.
        engine::Ref<engine::SceneObject> loading = makeCanvas("LoadingCanvas", 100);
        loading->setTag(Zelkor::UILoading::LOADING_CANVAS_TAG);
        // Keeps the canvas alive across scene changes; without it the tag lookup above would fail
        // and a new canvas would be built on each return.
        loading->addComponent<Zelkor::DontDestroyObject>();
    }
    if (!engine::World::findAnyObjectOfType<GameSceneManager>())
        engine::World::createObject("GameSceneManager")->addComponent<GameSceneManager>();
    for (const char* manager :
         {"Manager/ResourceManager", "Manager/SoundManager", "Manager/GamePoolManager"}) {
        const std::string name = engine::Resources::fileName(manager);
        // The guard searches by object name, so it works only while the instantiated object
        // carries the name that fileName returns for its path.
        if (!engine::World::find(name)) engine::instantiate(manager);
    }
    if (!engine::World::findAnyObjectOfType<TimeGame>()) {
        engine::Ref<TimeGame> timer = engine::World::createObject("TimeGame")->addComponent<TimeGame>();
        // Set only when the timer is created; a timer that already exists keeps its own value.
        timer->TargetTime = 180.0f;
    }
}

// The kept objects come first so that the managers and the loading canvas exist before StartScene
// does.
void buildStart() {
    buildKeptObjects();
    engine::Ref<engine::SceneObject> root = makeSceneBasics(kPlayCameraSize);
    makeSceneObject<StartScene, UIStartScene>("StartScene", root);
}

void buildLogo() {
    engine::Ref<engine::SceneObject> root = makeSceneBasics(kPlayCameraSize);
    engine::Ref<LogoScene> scene = makeSceneObject<LogoScene, UILogoScene>("LogoScene", root);
    // The checker goes on the scene's own object, not on the UI root.
    scene->m_androidVersionChecker = scene->sceneObject().addComponent<Zelkor::AndroidVersionChecker>();
    makeText("Logo", engine::Ref<engine::SceneObject>(&scene->getUI<UILogoScene>()->sceneObject()),
             {800.0f, 200.0f}, 96, "TIDEWAKE");
}

// The play and aquarium camera with its controller and blur.
engine::Ref<CameraController> makePlayCamera() {
    // If the template yields nothing, the result is an empty reference instead of a crash. The
    // callers store it unchecked, so m_cameraController can then be empty.
    engine::Ref<engine::SceneObject> camera = engine::instantiate(kPlayCameraPath);
    return camera ? camera->getComponent<CameraController>() : engine::Ref<CameraController>();
}

// Play and aquarium each make a new manager; it is not among the kept objects.
engine::Ref<MapManager> makeMapManager() {
    return engine::World::createObject("MapManager")->addComponent<MapManager>();
}

// Passes size 0 so that makeSceneBasics adds no camera: the play camera template brings one that
// is tagged "MainCamera" itself. The world parts are made before PlayScene, whose fields are then
// filled, and the HUD is built last because it needs the scene's UI root.
void buildPlay() {
    engine::Ref<engine::SceneObject> root = makeSceneBasics(0.0f);
    engine::Ref<CameraController> camera = makePlayCamera();
    engine::Ref<MapManager> map = makeMapManager();
    engine::Ref<engine::SceneObject> fishingObject = engine::instantiate(kFishingPath);
    // Same fallback as in makePlayCamera: a failed instantiate leaves m_fishingMgr empty.
    engine::Ref<FishingManager> fishing =
        fishingObject ? fishingObject->getComponent<FishingManager>() : engine::Ref<FishingManager>();
    engine::Ref<engine::SceneObject> light = engine::World::createObject("Directional Light");
    engine::Ref<engine::Light> sun = light->addComponent<engine::Light>();
    sun->setType(engine::LightType::Directional);
    engine::Ref<engine::SceneObject> dayObject = engine::World::createObject("DayController");
    engine::Ref<DayController> day = dayObject->addComponent<DayController>();
    // The controller works on this scene's own light, which is why the light is made first.
    day->m_dirLight = sun;
    // High over the sea: the title view the intro starts from.
    engine::Ref<engine::SceneObject> title = engine::World::createObject("TitleCameraDummy");
    // The play camera starts at (3, -1, -10), so this view lies 25 units higher and 3 to the left
    // at the same depth.
    title->transform().setPosition({0.0f, 24.0f, -10.0f});

    engine::Ref<PlayScene> scene = makeSceneObject<PlayScene, UIPlayScene>("PlayScene", root);
    scene->m_daycontroller = day;
    scene->m_cameraController = camera;
    scene->m_mapMgr = map;
    scene->m_fishingMgr = fishing;
    scene->m_titleCameraDummy = engine::Ref<engine::Transform>(&title->transform());
    buildPlayHud(scene->getUI<UIPlayScene>());
}

// Uses the same camera template and map manager as play, but has no fishing root, directional
// light or day controller.
void buildAquarium() {
    engine::Ref<engine::SceneObject> root = makeSceneBasics(0.0f);
    engine::Ref<CameraController> camera = makePlayCamera();
    engine::Ref<MapManager> map = makeMapManager();
    engine::Ref<AquariumScene> scene = makeSceneObject<AquariumScene, UIAquariumScene>("AquariumScene", root);
    scene->m_cameraController = camera;
    scene->m_mapMgr = map;
    buildAquariumHud(scene->getUI<UIAquariumScene>());
}

// Only the common basics plus the scene object and its UI root; nothing has to be wired
// afterwards.
void buildLoadMap() {
    engine::Ref<engine::SceneObject> root = makeSceneBasics(kPlayCameraSize);
    makeSceneObject<LoadMapScene, UILoadMapScene>("LoadMapScene", root);
}

void buildLoadData() {
    engine::Ref<engine::SceneObject> root = makeSceneBasics(kPlayCameraSize);
    makeSceneObject<LoadDataScene, UILoadDataScene>("LoadDataScene", root);
}

// With void as the second type no UI root is made, so there is none to ask this scene for.
void buildMapEditor() {
    engine::Ref<engine::SceneObject> root = makeSceneBasics(kPlayCameraSize);
    makeSceneObject<MapEditorScene, void>("MapEditorScene", root);
}

}  // namespace

// Only the builder functions are stored here. The templates they instantiate must be registered by
// the time a scene is built, not by the time of this call.
void registerGameScenes() {
    // A name already listed (a second registration) is left as it is.
    auto add = [](std::string_view name, engine::SceneManager::SceneBuilder builder) {
        // The first registration of a name wins; a later builder under the same name is dropped
        // silently.
        if (!engine::SceneManager::getSceneByName(name).isValid())
            engine::SceneManager::addToBuildList(std::string(name), std::move(builder));
    };
    // The front scene has to stay first in the list, ahead of Start, because it shows the
    // agreement before anything else.
    add(FrontSceneName, buildFrontScene);
    add(eScene::Start, buildStart);
    add(eScene::Logo, buildLogo);
    add(eScene::Play, buildPlay);
    add(eScene::MapEditor, buildMapEditor);
    add(eScene::LoadData, buildLoadData);
    add(eScene::Aquarium, buildAquarium);
    add(eScene::LoadMap, buildLoadMap);
}

}  // namespace tidewake::content
