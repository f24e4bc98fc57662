/*
 * Checks that drawables and cameras enter and leave the renderer's lists as they are shown,
 * hidden, disabled or destroyed, and that a renderer that arrives late can pick up a world already
 * filled. Further tests cover what instantiated copies share and when a render texture gets its
 * handle. The headless renderer keeps the same lists without needing a window.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/ModelRenderer.h"

namespace rs::test {
namespace {

class RendererTest : public RenderFixture {};

TEST_F(RendererTest, ListsWhatIsEnabledAndForgetsWhatIsHiddenOrDestroyed) {
  Entity& a = world.createEntity("A");
  auto& model = a.addComponent<ModelRenderer>();
  auto& camera = a.addComponent<Camera>();
  Entity& b = world.createEntity("B");
  auto& other = b.addComponent<ModelRenderer>();
  EXPECT_EQ(renderer.drawables().size(), 2u);
  EXPECT_EQ(renderer.cameras().size(), 1u);

  // Hiding the entity takes both its model and its camera off the lists, while disabling a
  // component further down removes just that one.
  a.setActive(false);
  EXPECT_EQ(renderer.drawables(), std::vector<Drawable*>{&other});
  EXPECT_TRUE(renderer.cameras().empty());
  a.setActive(true);
  EXPECT_EQ(renderer.drawables().size(), 2u);
  model.setEnabled(false);
  EXPECT_EQ(renderer.drawables().size(), 1u);
  (void)camera;

  world.destroy(b);
  // The frame lets the destruction take effect. The model on A is still disabled, so nothing is
  // left.
  world.runFrame(0.02);
  EXPECT_TRUE(renderer.drawables().empty());
}

TEST_F(RendererTest, AdoptsAWorldFilledBeforeTheRendererCame) {
  // Without a renderer the new components have nowhere to enter themselves, so adopt has to find
  // them.
  world.services().renderer = nullptr;
  Entity& a = world.createEntity("A");
  a.addComponent<ModelRenderer>();
  a.addComponent<Camera>();
  Entity& hidden = world.createEntity("Hidden");
  hidden.addComponent<ModelRenderer>();
  hidden.setActive(false);
  HeadlessRenderer late;
  world.services().renderer = &late;
  late.adopt(world);
  // The hidden model is left out, but enters by itself once shown.
  EXPECT_EQ(late.drawables().size(), 1u);
  EXPECT_EQ(late.cameras().size(), 1u);
  hidden.setActive(true);
  EXPECT_EQ(late.drawables().size(), 2u);
  // The late renderer goes out of scope before the fixture's world, so the world is emptied while
  // that renderer still exists.
  world.clear();
  EXPECT_TRUE(late.drawables().empty());
}

TEST_F(RendererTest, CopiesOfTemplatesShareTheirModelAndMaterial) {
  Entity& source = world.createEntity("Tank");
  auto& r = source.addComponent<ModelRenderer>();
  r.model = std::make_shared<Model>();
  r.material = std::make_shared<Material>();
  Entity& copy = world.instantiate(source);
  auto* c = copy.getComponent<ModelRenderer>();
  ASSERT_NE(c, nullptr);
  // Shared pointers compare by address: the copy must hold the same object, not an equal one.
  EXPECT_EQ(c->model, r.model);
  EXPECT_EQ(c->material, r.material);
  EXPECT_EQ(renderer.drawables().size(), 2u);

  // Switching the shared material's shader changes the look of both.
  auto shield = std::make_shared<Shader>();
  shield->look = ShaderLook::Shield;
  r.material->shader = shield;
  EXPECT_EQ(c->material->look(), ShaderLook::Shield);
  EXPECT_TRUE(c->material->translucent());
}

TEST_F(RendererTest, RenderTextureCamerasGetACanvasTexture) {
  Entity& radar = world.createEntity("Radar");
  auto& cam = radar.addComponent<Camera>();
  cam.targetTexture = std::make_shared<RenderTexture>();
  // 0 means no texture yet; the first render makes it.
  EXPECT_EQ(cam.targetTexture->texture(), 0u);
  renderer.render(world);
  EXPECT_NE(cam.targetTexture->texture(), 0u);
}

}  // namespace
}  // namespace rs::test
