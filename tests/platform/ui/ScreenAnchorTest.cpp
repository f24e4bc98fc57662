// A health bar over its target: placed at the target's screen point, hidden when that point
// cannot be seen or the target is gone, on a canvas that an enemy template carries.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "UiFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/RegisterRender.h"
#include "platform/ui/ScreenAnchor.h"

namespace rs::test {
namespace {

class ScreenAnchorTest : public ::testing::Test {
 protected:
  ScreenAnchorTest() : registry_(makeRegistry()), world_(*registry_) {
    world_.services().input = &input_;
    input_.setScreenSize(Vec2(800.0f, 600.0f));
    input_.setAccelerationEmulated(false);
    system_ = &world_.createEntity("EventSystem").addComponent<UiSystem>();
    Entity& eye = world_.createEntity("Camera");
    eye.setTag("MainCamera");
    eye.addComponent<Camera>().fieldOfView = 60.0f;  // at the origin, looking along +z
  }

  static std::unique_ptr<Registry> makeRegistry() {
    auto r = std::make_unique<Registry>();
    registerUi(*r);
    registerRender(*r);
    return r;
  }

  // An enemy far off, scaled and turned, carrying its own bar canvas (400 x 300 units, so a
  // canvas unit is 2 pixels) with a 50 x 8 bar anchored 2 units over its head.
  Entity& enemyWithBar(const Vec3& at) {
    Entity& enemy = world_.createEntity("Enemy");
    enemy.transform().setPosition(at);
    enemy.transform().setLocalScale(Vec3(3.0f));
    enemy.transform().setEulerAngles(Vec3(0.0f, 70.0f, 0.0f));
    Entity& canvas = world_.createEntity("BarCanvas", &enemy);
    canvas.addComponent<RectTransform>();
    canvas.addComponent<UiCanvas>().referenceResolution = Vec2(400.0f, 300.0f);
    Entity& holder = world_.createEntity("Anchor", &canvas);
    holder.addComponent<RectTransform>().sizeDelta = Vec2(50.0f, 8.0f);
    anchor_ = &holder.addComponent<ScreenAnchor>();
    anchor_->target = &enemy;
    anchor_->offset = Vec3(0.0f, 2.0f, 0.0f);
    bar_ = &world_.createEntity("Bar", &holder);
    bar_->addComponent<RectTransform>().fillParent();
    bar_->addComponent<Image>();
    anchor_->content = bar_;
    return enemy;
  }

  void frame() {
    world_.runFrame(1.0 / 60.0);
    input_.beginFrame();
  }

  // Screen pixels (y down) of a point in front of the camera, on the vertical centre line.
  static float screenY(float height, float distance) {
    const float ndc = height / (distance * std::tan(glm::radians(30.0f)));
    return 300.0f - 300.0f * ndc;
  }

  std::unique_ptr<Registry> registry_;
  Input input_;
  World world_;
  UiSystem* system_ = nullptr;
  ScreenAnchor* anchor_ = nullptr;
  Entity* bar_ = nullptr;
  RecordingCanvas recorder_;
};

TEST_F(ScreenAnchorTest, BarSitsOnTheTargetsScreenPointAndDrawsInScreenSpace) {
  enemyWithBar(Vec3(0.0f, 0.0f, 20.0f));
  frame();
  ASSERT_TRUE(bar_->activeInHierarchy());
  recorder_.calls.clear();
  system_->draw(recorder_);
  const std::vector<DrawCall> rects = recorder_.ofKind(DrawCall::Rect_);
  ASSERT_EQ(rects.size(), 1u);
  const Rect& r = rects[0].rect;
  EXPECT_NEAR(r.x + r.width * 0.5f, 400.0f, 0.01f);
  EXPECT_NEAR(r.y + r.height * 0.5f, screenY(2.0f, 20.0f), 0.01f);
  // Canvas units, not the enemy's scale or turn, give the size.
  EXPECT_NEAR(r.width, 100.0f, 0.01f);
  EXPECT_NEAR(r.height, 16.0f, 0.01f);

  // The camera climbs after the bar's own late update: drawing still uses where it is now.
  world_.findWithTag("MainCamera")->transform().setPosition(Vec3(0.0f, 1.0f, 0.0f));
  recorder_.calls.clear();
  system_->draw(recorder_);
  const Rect moved = recorder_.ofKind(DrawCall::Rect_).at(0).rect;
  EXPECT_NEAR(moved.y + moved.height * 0.5f, screenY(1.0f, 20.0f), 0.01f);
}

TEST_F(ScreenAnchorTest, BarHidesWhileItsPointCannotBeSeen) {
  struct Case {
    const char* what;
    Vec3 at;
    bool shown;
  };
  const Case cases[] = {{"ahead", {0.0f, 0.0f, 20.0f}, true},
                        {"behind the camera", {0.0f, 0.0f, -20.0f}, false},
                        {"off to the right", {100.0f, 0.0f, 20.0f}, false},
                        {"above the view", {0.0f, 40.0f, 20.0f}, false},
                        {"back ahead", {3.0f, -2.0f, 30.0f}, true}};
  Entity& enemy = enemyWithBar(Vec3(0.0f));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enemy.transform().setPosition(c.at);
    frame();
    EXPECT_EQ(bar_->activeInHierarchy(), c.shown);
    recorder_.calls.clear();
    system_->draw(recorder_);
    EXPECT_EQ(recorder_.ofKind(DrawCall::Rect_).size(), c.shown ? 1u : 0u);
  }
}

TEST_F(ScreenAnchorTest, BarOfAGoneTargetHidesAndAnEnemysOwnBarGoesWithIt) {
  // A bar on the screen's canvas over a crate that is destroyed.
  Entity& crate = world_.createEntity("Crate");
  crate.transform().setPosition(Vec3(0.0f, 0.0f, 20.0f));
  Entity& hud = world_.createEntity("Hud");
  hud.addComponent<RectTransform>();
  hud.addComponent<UiCanvas>();
  Entity& holder = world_.createEntity("CrateAnchor", &hud);
  holder.addComponent<RectTransform>().sizeDelta = Vec2(10.0f);
  auto& anchor = holder.addComponent<ScreenAnchor>();
  anchor.target = &crate;
  Entity& crateBar = world_.createEntity("CrateBar", &holder);
  anchor.content = &crateBar;
  frame();
  EXPECT_TRUE(crateBar.activeSelf());
  world_.destroy(crate);
  frame();
  frame();
  EXPECT_FALSE(crateBar.activeSelf());

  Entity& enemy = enemyWithBar(Vec3(0.0f, 0.0f, 20.0f));
  frame();
  const Ref<Entity> bar = bar_;
  world_.destroy(enemy);
  frame();
  EXPECT_EQ(bar, nullptr);
  recorder_.calls.clear();
  system_->draw(recorder_);
  EXPECT_TRUE(recorder_.ofKind(DrawCall::Rect_).empty());
}

TEST_F(ScreenAnchorTest, ContentNamingTheAnchorItselfIsNeverHidden) {
  Entity& enemy = enemyWithBar(Vec3(0.0f, 0.0f, -20.0f));  // behind: would hide
  anchor_->content = &anchor_->entity();
  frame();
  EXPECT_TRUE(anchor_->entity().activeSelf());
  enemy.transform().setPosition(Vec3(0.0f, 0.0f, 20.0f));
  frame();
  EXPECT_TRUE(bar_->activeInHierarchy());
}

}  // namespace
}  // namespace rs::test
