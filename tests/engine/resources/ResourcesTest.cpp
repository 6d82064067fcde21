/*
 * Loads assets of several kinds from a folder of small files and checks what comes back, what is
 * logged and how long it stays cached. A request names a path without extension and a type; the
 * type decides which files are looked at, so one path can give different assets. A missing file
 * gives null quietly, while a malformed file or a refused path also logs an error. Asynchronous
 * requests and unloading finish only when a later frame runs. The root and the loaders are static
 * state, which the fixture handles around each test.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

#include "engine/core/Phase.h"
#include "engine/core/World.h"
#include "engine/resources/SettingsAsset.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/Templates.h"
#include "engine/resources/TextAsset.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScopedTemplate.h"

namespace {

using engine::LogType;
using engine::Resources;
using engine::SettingsAsset;
using engine::Sprite;
using engine::SpriteAtlas;
using engine::TextAsset;

// An asset kind another facility adds: clip metadata read from "<path>.clip.json".
struct TestClip {
    std::string name;
    float length = 0.0f;
    int32_t frequency = 0;
    // Pairs each JSON key with the member it fills; the JSON reader goes through this tuple.
    static constexpr auto jsonFields() {
        return std::tuple{engine::jsonField("name", &TestClip::name),
                          engine::jsonField("length", &TestClip::length),
                          engine::jsonField("frequency", &TestClip::frequency)};
    }
};

struct MsgSettings {
    int32_t oneTimeProcessCount = 0;
    static constexpr auto jsonFields() {
        return std::tuple{engine::jsonField("oneTimeProcessCount", &MsgSettings::oneTimeProcessCount)};
    }
};
struct GameSettingsRecord {
    MsgSettings msg;
    static constexpr auto jsonFields() {
        return std::tuple{engine::jsonField("msg", &GameSettingsRecord::msg)};
    }
};

// Writes a small resource tree for each test and makes it the root; the folder is a member, so
// each test, having its own fixture object, works on its own files.
class ResourcesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        write("Table/Demo.tsv", "\xEF\xBB\xBFid\tname\r\n1\tcarp\r\n");
        write("Table/Demo.txt", "the .tsv comes first");
        write("Table/Demo.sprite.json", R"({"name":"DemoSprite"})");
        // The length is given because the content holds a zero byte, at which a plain C string
        // would end.
        write("Data/Blob.bytes", std::string("ab\xFF\0cd", 6));
        write("Settings/Game.json", R"({"app":{"language":3},"msg":{"oneTimeProcessCount":50}})");
        write("Settings/Broken.json", R"({"app":)");
        write("Sprites/Hook.sprite.json",
              R"({"name":"Hook","texture":"Fish/Gear","rect":{"x":2,"y":4,"width":64,"height":32},)"
              R"("pivot":{"x":0.5,"y":0},"pixelsPerUnit":32})");
        write("Sprites/Bare.sprite.json", "{}");
        // A negative width must be refused, although the JSON itself is valid.
        write("Sprites/Negative.sprite.json", R"({"rect":{"width":-1,"height":4}})");
        write("Atlas/Fish.atlas.json", R"({"name":"FishAtlas","texture":"Atlas/FishTex","sprites":[)"
                                       R"({"name":"Fish_1","rect":{"width":10,"height":20}},)"
                                       R"({"name":"Fish_2","texture":"Other","pivot":{"x":0,"y":1}}]})");
        // Two sprites of one name make the atlas malformed, as a lookup by name could not tell
        // them apart.
        write("Atlas/Twice.atlas.json", R"({"sprites":[{"name":"A"},{"name":"A"}]})");
        write("Sound/Splash.clip.json", R"({"name":"Splash","length":1.5,"frequency":44100})");
        Resources::setRoot(m_folder.path().string());
    }
    void TearDown() override {
        // Loaders are registered globally; taking this one out leaves the next test without a
        // loader, which the loader test relies on at its start.
        Resources::registerLoader<TestClip>(nullptr);
        EngineTest::TearDown();
    }
    // Creates the parent folders first, since opening a file for writing does not, and writes in
    // binary so that line ends and odd bytes stay as given.
    void write(const std::string& relative, const std::string& content) {
        auto file = m_folder.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    static void registerClipLoader() {
        // Null stands for both a missing file and JSON that does not fit the record.
        Resources::registerLoader<TestClip>([](std::string_view path) -> std::shared_ptr<TestClip> {
            auto json = Resources::readJson(path, ".clip.json");
            if (!json) return nullptr;
            auto clip = std::make_shared<TestClip>();
            return engine::fromJsonValue(*json, *clip).ok() ? clip : nullptr;
        });
    }

private:
    prefs_testing::TempFolder m_folder;
};

TEST_F(ResourcesTest, TextAssetsByExtensionlessPath) {
    auto demo = Resources::load<TextAsset>("Table/Demo");
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo->name(), "Demo");
    EXPECT_EQ(demo->text(), "id\tname\r\n1\tcarp\r\n");  // byte-order mark removed
    EXPECT_EQ(demo->bytes().size(), demo->text().size() + 3);

    auto blob = Resources::load<TextAsset>("Data/Blob");
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->bytes(), std::string("ab\xFF\0cd", 6));
    // The one byte 0xFF becomes the three bytes of U+FFFD, so six bytes turn into eight; the zero
    // byte stays.
    EXPECT_EQ(blob->text(), std::string("ab\xEF\xBF\xBD\0cd", 8));  // invalid byte as U+FFFD
}

TEST_F(ResourcesTest, TextAssetsAreFoundByTheTextExtensionsInTheirOrderOnly) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> files;
        const char* expected;  // nullptr: no text asset
    };
    // The last three cases take away the winner one by one, which shows the order .bytes, .json,
    // .tsv, .txt.
    const Case cases[] = {
        {{{"X.png", "picture"}, {"X.txt", "text"}}, "text"},  // an image does not shadow the text
        {{{"X.png", "picture"}}, nullptr},                     // nor loads as text alone
        {{{"X.txt", "t"}, {"X.tsv", "tsv"}, {"X.json", "json"}, {"X.bytes", "bytes"}}, "bytes"},
        {{{"X.txt", "t"}, {"X.tsv", "tsv"}, {"X.json", "json"}}, "json"},
        {{{"X.txt", "t"}, {"X.tsv", "tsv"}}, "tsv"},
    };
    int round = 0;
    for (const Case& c : cases) {
        // A fresh folder per case keeps files and cached assets of earlier cases out of the way.
        const std::string folder = "Ext" + std::to_string(round++) + "/";
        for (const auto& [name, text] : c.files) write(folder + name, text);
        auto asset = Resources::load<TextAsset>(folder + "X");
        if (!c.expected) {
            EXPECT_EQ(asset, nullptr) << folder;
        } else {
            ASSERT_NE(asset, nullptr) << folder;
            EXPECT_EQ(asset->text(), c.expected) << folder;
        }
    }
}

TEST_F(ResourcesTest, TheShippedFishTableLoadsFromTheContentFolder) {
    // Replaces the fixture's root with the real content, so this test depends on the source tree
    // being present at run time.
    Resources::setRoot(TIDEWAKE_SOURCE_DIR "/content/Resources");
    auto table = Resources::load<TextAsset>("Table/FishTable");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->name(), "FishTable");
    EXPECT_GT(std::count(table->text().begin(), table->text().end(), '\n'), 10);
}

TEST_F(ResourcesTest, SettingsAssetsAreParsedJsonAndReadIntoRecords) {
    auto settings = Resources::load<SettingsAsset>("Settings/Game");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->name(), "Game");
    EXPECT_EQ(settings->data()["app"]["language"], 3);
    EXPECT_EQ(settings->data().begin().key(), "app");  // file order kept
    GameSettingsRecord record;
    // The record declares only msg; the app object in the file has no field and does not make the
    // read fail.
    EXPECT_TRUE(settings->readInto(record).ok());
    EXPECT_EQ(record.msg.oneTimeProcessCount, 50);
}

TEST_F(ResourcesTest, SpritesAndAtlasesFromMetadata) {
    auto hook = Resources::load<Sprite>("Sprites/Hook");
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->name(), "Hook");
    EXPECT_EQ(hook->rect(), engine::Rect(2, 4, 64, 32));
    EXPECT_FLOAT_EQ(hook->pivot().y, 0.0f);
    // 64 pixels at 32 per unit make 2 units.
    EXPECT_FLOAT_EQ(hook->worldSize().x, 2.0f);
    EXPECT_EQ(hook->texture(), "Fish/Gear");

    auto bare = Resources::load<Sprite>("Sprites/Bare");
    ASSERT_NE(bare, nullptr);
    // Without a name in the file, the last part of the path is used.
    EXPECT_EQ(bare->name(), "Bare");
    EXPECT_FLOAT_EQ(bare->pivot().x, 0.5f);
    EXPECT_FLOAT_EQ(bare->pixelsPerUnit(), 100.0f);

    auto atlas = Resources::load<SpriteAtlas>("Atlas/Fish");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->name(), "FishAtlas");
    EXPECT_EQ(atlas->spriteCount(), 2u);
    ASSERT_NE(atlas->getSprite("Fish_1"), nullptr);
    EXPECT_EQ(atlas->getSprite("Fish_1")->size().y, 20.0f);
    EXPECT_EQ(atlas->getSprite("Fish_1")->texture(), "Atlas/FishTex");  // the atlas's texture
    EXPECT_EQ(atlas->getSprite("Fish_2")->texture(), "Other");
    EXPECT_EQ(atlas->getSprite("Fish_3"), nullptr);
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(ResourcesTest, MissingOrOtherTypeGivesNothingQuietly) {
    EXPECT_EQ(Resources::load<TextAsset>("Table/Nope"), nullptr);
    EXPECT_EQ(Resources::load<TextAsset>("Nowhere/Nope"), nullptr);
    EXPECT_EQ(Resources::load<TextAsset>("Sprites/Hook"), nullptr);  // Hook.sprite.json is no text "Hook"
    EXPECT_EQ(Resources::load<SettingsAsset>("Table/Demo"), nullptr);
    EXPECT_EQ(Resources::load<Sprite>("Settings/Game"), nullptr);
    EXPECT_EQ(Resources::load<SpriteAtlas>("Sprites/Hook"), nullptr);
    EXPECT_EQ(Resources::load<Sprite>("Atlas/Fish"), nullptr);
    EXPECT_EQ(Resources::load<engine::Template>("Table/Demo"), nullptr);
    // One path, two types: each its own asset.
    EXPECT_NE(Resources::load<TextAsset>("Table/Demo"), nullptr);
    EXPECT_EQ(Resources::load<Sprite>("Table/Demo")->name(), "DemoSprite");
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(ResourcesTest, MalformedFilesAndUnsafePathsLogAnErrorAndGiveNothing) {
    struct Case {
        std::string path;
        // The assets differ in type, so each load is wrapped to return a shared pointer to void;
        // the lambdas capture nothing and therefore convert to this plain function pointer.
        std::shared_ptr<void> (*load)(std::string_view);
    };
    auto text = [](std::string_view p) -> std::shared_ptr<void> { return Resources::load<TextAsset>(p); };
    auto settings = [](std::string_view p) -> std::shared_ptr<void> {
        return Resources::load<SettingsAsset>(p);
    };
    auto sprite = [](std::string_view p) -> std::shared_ptr<void> { return Resources::load<Sprite>(p); };
    auto atlas = [](std::string_view p) -> std::shared_ptr<void> { return Resources::load<SpriteAtlas>(p); };
    const Case cases[] = {
        {"Settings/Broken", settings}, {"Sprites/Negative", sprite}, {"Atlas/Twice", atlas},
        {"../outside", text},          {"/etc/hostname", text},      {"Table//Demo", text},
        {"Table/../Table/Demo", text}, {"Table\\Demo", settings},    {"", text},
    };
    for (const Case& c : cases) {
        // Cleared so that the one error counted below belongs to this case.
        log().clear();
        EXPECT_EQ(c.load(c.path), nullptr) << c.path;
        EXPECT_EQ(errors().size(), 1u) << c.path;
    }
}

TEST_F(ResourcesTest, CachedByPathAndTypeUntilUnusedAssetsAreUnloadedAFrameLater) {
    // This reference is what keeps the text in the cache through the unload below.
    auto held = Resources::load<TextAsset>("Table/Demo");
    EXPECT_EQ(Resources::load<TextAsset>("Table/Demo"), held);
    EXPECT_NE(Resources::load<SettingsAsset>("Settings/Game"), nullptr);  // nobody keeps this one
    // The settings still count, although the caller dropped them at once: being unused does not
    // remove an asset by itself.
    EXPECT_EQ(Resources::cachedAssetCount(), 2u);

    auto op = Resources::unloadUnusedAssets();
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(Resources::cachedAssetCount(), 2u);
    frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(Resources::cachedAssetCount(), 1u);  // only the held text stays
    EXPECT_EQ(Resources::load<TextAsset>("Table/Demo"), held);

    // Asked inside a frame, it still needs the next one.
    std::shared_ptr<engine::AsyncOperation> inFrame;
    // The hook stays in place for later frames; the check inside makes it ask just once.
    player().addPhaseHook(engine::Phase::Update, [&](const engine::FrameContext&) {
        if (!inFrame) inFrame = Resources::unloadUnusedAssets();
    });
    frames(1);
    EXPECT_FALSE(inFrame->isDone());
    frames(1);
    EXPECT_TRUE(inFrame->isDone());
}

TEST_F(ResourcesTest, AsyncRequestIsDoneAFrameLaterWithItsAsset) {
    auto request = Resources::loadAsync<Sprite>("Sprites/Hook");
    auto missing = Resources::loadAsync<Sprite>("Sprites/Nope");
    EXPECT_FALSE(request->isDone());
    // Before completion the asset is null, so a caller has to check isDone() first.
    EXPECT_EQ(request->asset(), nullptr);
    frames(1);
    ASSERT_TRUE(request->isDone());
    EXPECT_TRUE(request->succeeded());
    ASSERT_NE(request->asset(), nullptr);
    EXPECT_EQ(request->asset()->name(), "Hook");
    // A direct load returns the same object, so both ways share the cache.
    EXPECT_EQ(request->asset(), Resources::load<Sprite>("Sprites/Hook"));
    EXPECT_TRUE(missing->isDone());
    // A missing file still completes the request; only succeeded() and the null asset tell it
    // apart.
    EXPECT_FALSE(missing->succeeded());
    EXPECT_EQ(missing->asset(), nullptr);
}

TEST_F(ResourcesTest, OtherFacilitiesAddAssetKindsThroughLoaders) {
    // No loader is known for this type yet: null, and an error because the kind and not the file
    // is missing.
    EXPECT_EQ(Resources::load<TestClip>("Sound/Splash"), nullptr);
    EXPECT_TRUE(log().contains(LogType::Error, "No resource loader"));
    registerClipLoader();
    auto clip = Resources::load<TestClip>("Sound/Splash");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "Splash");
    EXPECT_FLOAT_EQ(clip->length, 1.5f);
    EXPECT_EQ(clip->frequency, 44100);
    EXPECT_EQ(Resources::load<TestClip>("Sound/Missing"), nullptr);
}

TEST_F(ResourcesTest, TemplatesComeFromTheRegistryAndAreNotCached) {
    std::shared_ptr<engine::Template> found;
    {
        // The template is registered only as long as this object lives; leaving the block takes it
        // out.
        testing_support::ScopedTemplate scoped("UI/Demo", [] { return engine::World::createObject("Demo"); });
        found = Resources::load<engine::Template>("UI/Demo");
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->path, "UI/Demo");
        EXPECT_EQ(engine::instantiate(*found)->name(), "Demo");
    }
    // The found template is still held here, so a cached entry would have shown up; null means the
    // registry was asked again.
    EXPECT_EQ(Resources::load<engine::Template>("UI/Demo"), nullptr);
}

TEST_F(ResourcesTest, GarbageCollectionsAreCountedAndTheDefaultRootIsNextToTheProgram) {
    Resources::gcCollect();
    Resources::gcCollect();
    EXPECT_EQ(Resources::gcCollectCount(), 2);
    // Also drops the root set by the fixture, so the default one is read below.
    Resources::reset();
    EXPECT_EQ(Resources::gcCollectCount(), 0);
    auto root = std::filesystem::path(Resources::root());
    EXPECT_EQ(root.filename(), "Resources");
    // Finding the test program beside it shows that the default root is taken from the program's
    // folder.
    EXPECT_TRUE(std::filesystem::exists(root.parent_path() / "engine_tests"));
}

}  // namespace
