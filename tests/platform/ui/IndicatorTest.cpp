#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/TiltIndicator.h"

namespace rs::test {
namespace {

TEST_F(UiTest, EmulatedTiltIsShownAsADotThatLeansWithTheDevice) {
  input_.setAcceleration(Vec3(0.5f, 0.5f, -0.7f));       // right and forward
  EXPECT_TRUE(drawn().ofKind(DrawCall::Rect_).empty());  // a real sensor needs no sign
  input_.setAccelerationEmulated(true);
  const auto rects = drawn().ofKind(DrawCall::Rect_);
  ASSERT_EQ(rects.size(), 2u);  // backdrop, dot
  const Rect& area = rects[0].rect;
  const Rect& dot = rects[1].rect;
  const Vec2 centre(area.x + area.width * 0.5f, area.y + area.height * 0.5f);
  EXPECT_GT(dot.x + dot.width * 0.5f, centre.x + 1.0f);
  EXPECT_LT(dot.y + dot.height * 0.5f, centre.y - 1.0f);  // forward is up on screen
  EXPECT_EQ(tiltIndicatorDot(Vec3(0.0f, 0.0f, -1.0f), area), centre);
}

TEST_F(UiTest, EnsureUiSystemFindsTheOneThereIs) { EXPECT_EQ(&ensureUiSystem(world_), system_); }

}  // namespace
}  // namespace rs::test
