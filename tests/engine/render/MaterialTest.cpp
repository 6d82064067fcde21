/*
 * Checks where a material's values come from and who owns them. A lookup goes to the value set on
 * the material, then to the shader's default, then to a fixed fallback; renderers start from a
 * shared material and make their own copy when asked for one. Property blocks and sprite bounds
 * are checked per renderer.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTest.h"

using engine::Color;
using engine::Material;
using engine::MaterialPropertyBlock;
using engine::MeshRenderer;
using engine::Shader;

namespace {
class MaterialTest : public render_test::RenderTest {};
}  // namespace

TEST_F(MaterialTest, ValuesFallBackToTheShaderDefaultsAndCopiesAreIndependent) {
    auto gray = Shader::add("Test/Gray", {{"_Color", Color::white()}}, {{"_GrayScaleAmount", 0.0f}});
    ASSERT_EQ(Shader::find("Test/Gray"), gray);
    EXPECT_TRUE(gray->declares("_GrayScaleAmount"));
    EXPECT_FALSE(Shader::find("No/Such"));
    Material m(gray);
    EXPECT_EQ(m.shaderName(), "Test/Gray");
    EXPECT_TRUE(m.hasProperty("_GrayScaleAmount"));
    EXPECT_FLOAT_EQ(m.getFloat("_GrayScaleAmount"), 0.0f);
    EXPECT_FALSE(m.hasProperty("_Power"));
    // Neither declared nor set, so the read gives clear instead of failing.
    EXPECT_EQ(m.getColor("_Power"), Color::clear());
    m.setFloat("_GrayScaleAmount", 0.7f);
    // The shader does not declare this name, yet the value is stored and travels with the copy.
    m.setColor("_TopColor", Color::red());
    Material copy(m);
    copy.setFloat("_GrayScaleAmount", 1.0f);
    EXPECT_FLOAT_EQ(m.getFloat("_GrayScaleAmount"), 0.7f);
    EXPECT_FLOAT_EQ(copy.getFloat("_GrayScaleAmount"), 1.0f);
    EXPECT_EQ(copy.getColor("_TopColor"), Color::red());
    // Content can add shaders; an unknown name gives a shaderless material and an error.
    Shader::add("Custom/Sky", {{"_Color2", Color::blue()}});
    EXPECT_EQ(Material("Custom/Sky").getColor("_Color2"), Color::blue());
    Material none("No/Such");
    EXPECT_EQ(none.shaderName(), "");
    EXPECT_FALSE(errors().empty());
}

TEST_F(MaterialTest, ARendererCopiesItsSharedMaterialOnFirstAccess) {
    auto shared = std::make_shared<Material>(Shader::add("Test/Gray", {{"_Color", Color::white()}}));
    shared->setName("Water");
    auto a = makeObject("a")->addComponent<MeshRenderer>();
    auto b = makeObject("b")->addComponent<engine::SpriteRenderer>();
    EXPECT_EQ(a->material(), nullptr);  // nothing to copy
    a->setSharedMaterial(shared);
    b->setSharedMaterial(shared);
    // The first call clones the shared material, and from then on the clone is also what
    // sharedMaterial() returns, so later colour changes stay with this renderer.
    const std::shared_ptr<Material> own = a->material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->name(), "Water (Instance)");
    EXPECT_EQ(a->material(), own);  // copied once
    EXPECT_EQ(a->sharedMaterial(), own);
    own->setColor(Color::green());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::white());  // the shader's default
    EXPECT_EQ(shared->color(), Color::white());
    // An assigned material counts as the renderer's own.
    auto mine = std::make_shared<Material>(*shared);
    b->setMaterial(mine);
    EXPECT_EQ(b->material(), mine);
}

TEST_F(MaterialTest, PropertyBlocksAreHeldPerRenderer) {
    auto a = makeObject("a")->addComponent<MeshRenderer>();
    auto b = makeObject("b")->addComponent<MeshRenderer>();
    MaterialPropertyBlock block;
    block.setColor("_MainColor", Color::red());
    block.setFloat("_Power", 2.0f);
    a->setPropertyBlock(block);
    // Reusing the cleared block shows that the first renderer holds its own copy of the values.
    block.clear();
    block.setColor("_MainColor", Color::blue());
    b->setPropertyBlock(block);
    MaterialPropertyBlock out;
    a->getPropertyBlock(out);
    EXPECT_EQ(out.getColor("_MainColor"), Color::red());
    EXPECT_FLOAT_EQ(out.getFloat("_Power"), 2.0f);
    // Filling the same block again replaces its content: the _Power read from the first renderer
    // is gone.
    b->getPropertyBlock(out);
    EXPECT_EQ(out.getColor("_MainColor"), Color::blue());
    EXPECT_FALSE(out.hasFloat("_Power"));
}

TEST_F(MaterialTest, ASpriteRendererIsBoundedByItsSpriteAroundThePivot) {
    auto o = makeObject("boat");
    o->transform().setPosition({1.0f, 2.0f, 0.0f});
    o->transform().setLocalScale({2.0f, 2.0f, 1.0f});
    auto r = o->addComponent<engine::SpriteRenderer>();
    // No sprite yet, so the size is zero.
    EXPECT_EQ(r->bounds().size(), engine::Vector3::zero());
    // 200 x 100 pixels at 100 per unit, pivot at the bottom left.
    r->setSprite(std::make_shared<engine::Sprite>("Boat", engine::Rect(0.0f, 0.0f, 200.0f, 100.0f),
                                                  engine::Vector2(0.0f, 0.0f)));
    // 200 x 100 pixels make 2 x 1 units, doubled by the scale to 4 x 2, reaching from the pivot at
    // (1, 2) to (5, 4).
    EXPECT_EQ(r->bounds().min(), engine::Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(r->bounds().max(), engine::Vector3(5.0f, 4.0f, 0.0f));
    // Flipping mirrors the box about the pivot, so x now starts at 1 - 4 = -3.
    r->setFlipX(true);
    EXPECT_EQ(r->bounds().min(), engine::Vector3(-3.0f, 2.0f, 0.0f));
}
