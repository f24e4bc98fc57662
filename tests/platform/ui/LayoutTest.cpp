/*
 * Checks how anchors, pivots, offsets and scales turn into screen rects. The table test calls
 * resolveRect directly with a fixed parent; the later fixture tests build entities under the
 * canvas and must run the system's layout before reading screenRect. Anchors and offsets count y
 * upwards while the resulting rects count y downwards, so a positive offset gives a smaller y.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/UiLayout.h"

namespace rs::test {
namespace {

struct RectCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  float scale;
  Rect expected;  // inside a 400 x 200 parent at (100, 50), y down
};

TEST_F(UiTest, RectsResolveInsideTheirParent) {
  const Rect parent{100.0f, 50.0f, 400.0f, 200.0f};
  const RectCase cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {100, 40},
       1.0f,
       {250.0f, 130.0f, 100.0f, 40.0f}},
      {"moved up and right (y up)",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {10, 20},
       {100, 40},
       1.0f,
       {260.0f, 110.0f, 100.0f, 40.0f}},
      {"bottom left corner, pivot at its own corner",
       {0, 0},
       {0, 0},
       {0, 0},
       {5, 5},
       {50, 30},
       1.0f,
       {105.0f, 215.0f, 50.0f, 30.0f}},
      {"stretched with a 10 unit margin",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-20, -20},
       1.0f,
       {110.0f, 60.0f, 380.0f, 180.0f}},
      {"top strip",
       {0, 1},
       {1, 1},
       {0.5f, 1.0f},
       {0, 0},
       {0, 30},
       1.0f,
       {100.0f, 50.0f, 400.0f, 30.0f}},
      {"offsets and sizes scale, anchors do not",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {10, 0},
       {100, 40},
       2.0f,
       {220.0f, 110.0f, 200.0f, 80.0f}},
  };
  Entity& e = world_.createEntity("probe");
  auto& rt = e.addComponent<RectTransform>();
  // One transform serves the whole table, so each pass must set all five layout fields or a value
  // from the previous case would leak in. In the scaled case the parent's centre is x 300, the
  // offset 10 becomes 20 and the width 100 becomes 200, giving a left edge of 320 - 100 = 220.
  for (const RectCase& c : cases) {
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.anchoredPosition;
    rt.sizeDelta = c.sizeDelta;
    const Rect r = resolveRect(rt, parent, c.scale);
    EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.name;
    EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.name;
    EXPECT_FLOAT_EQ(r.width, c.expected.width) << c.name;
    EXPECT_FLOAT_EQ(r.height, c.expected.height) << c.name;
  }
}

TEST(UiCanvasScale, BlendsWidthAndHeightMatch) {
  UiCanvas c;
  c.referenceResolution = Vec2(800.0f, 600.0f);
  c.matchWidthOrHeight = 0.0f;
  EXPECT_FLOAT_EQ(c.scaleFor(Vec2(1600.0f, 600.0f)), 2.0f);
  c.matchWidthOrHeight = 1.0f;
  EXPECT_FLOAT_EQ(c.scaleFor(Vec2(1600.0f, 600.0f)), 1.0f);
  c.matchWidthOrHeight = 0.5f;
  EXPECT_FLOAT_EQ(c.scaleFor(Vec2(1600.0f, 1200.0f)), 2.0f);
  // The ratios 2 and 0.5 must cancel to 1, as in a geometric blend; a plain average would give
  // 1.25.
  EXPECT_NEAR(c.scaleFor(Vec2(1600.0f, 300.0f)), 1.0f, 1e-5f);  // twice as wide, half as high
  EXPECT_FLOAT_EQ(c.scaleFor(Vec2(0.0f, 0.0f)), 1.0f);          // minimised window
}

TEST_F(UiTest, CanvasScaleReachesWidgetsOnAWiderScreen) {
  canvas_->matchWidthOrHeight = 1.0f;
  input_.setScreenSize(Vec2(1600.0f, 1200.0f));  // twice the reference height
  Entity& e = world_.createEntity("panel", &canvas_->entity());
  auto& rt = e.addComponent<RectTransform>();
  rt.sizeDelta = Vec2(100.0f, 50.0f);
  system_->layout();
  // Height match gives 1200 / 600 = 2, so the 100 x 50 panel covers 200 x 100 pixels around the
  // screen centre (800, 600).
  EXPECT_EQ(rt.screenRect(), (Rect{700.0f, 550.0f, 200.0f, 100.0f}));
  // The size stays in canvas units; only the screen rect carries the scale.
  EXPECT_FLOAT_EQ(rt.size().x, 100.0f);
}

TEST_F(UiTest, EntityScaleGrowsTheWidgetAboutItsPivot) {
  Entity& e = widget("pulse", Vec2(400.0f, 300.0f), Vec2(100.0f, 50.0f));
  e.transform().setLocalScale(Vec3(2.0f, 2.0f, 1.0f));
  Entity& inner = world_.createEntity("inner", &e);
  auto& irt = inner.addComponent<RectTransform>();
  irt.anchorMin = irt.anchorMax = Vec2(0.0f, 0.0f);
  irt.pivot = Vec2(0.0f, 0.0f);
  irt.sizeDelta = Vec2(10.0f, 10.0f);
  system_->layout();
  EXPECT_EQ(e.getComponent<RectTransform>()->screenRect(), (Rect{300.0f, 250.0f, 200.0f, 100.0f}));
  // The inner widget sits in the parent's bottom left corner. The grown parent ends at y 250 + 100
  // = 350, and 10 units doubled are 20 pixels, so the top edge is 350 - 20 = 330.
  EXPECT_EQ(irt.screenRect(), (Rect{300.0f, 330.0f, 20.0f, 20.0f}));  // children grow too
}

}  // namespace
}  // namespace rs::test
