/*
 * Checks what an image sends to the canvas: fill amounts, sprite texture and tint, and the nine
 * pieces of a bordered sprite. Each UI test builds a widget through the fixture, calls drawn() and
 * inspects the recorded calls by kind, so expected rectangles are in screen pixels with y running
 * down. The sprite shape test needs no scene and reads the generated pixels directly.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace rs::test {
namespace {

// The expected amount is compared only when filled is true; a full image must arrive as one plain
// rectangle instead, and an empty one as no call.
struct FillCase {
  FillMethod method;
  float amount;
  bool filled;    // drawn as a partial fill
  bool anything;  // drawn at all
  float expected;
};

TEST_F(UiTest, FillAmountDrawsOnlyTheFilledPart) {
  Entity& e = widget("gauge", Vec2(400.0f, 300.0f), Vec2(200.0f, 20.0f));
  Image& img = e.addComponent<Image>();
  const Rect where{300.0f, 290.0f, 200.0f, 20.0f};
  const FillCase cases[] = {
      {FillMethod::Horizontal, 0.3f, true, true, 0.3f},
      {FillMethod::Radial360, 0.75f, true, true, 0.75f},
      {FillMethod::Vertical, 0.5f, true, true, 0.5f},
      {FillMethod::Horizontal, 1.0f, false, true, 1.0f},
      {FillMethod::Radial360, 1.7f, false, true, 1.0f},  // over-full reads full
      {FillMethod::Horizontal, 0.0f, false, false, 0.0f},
      {FillMethod::Radial360, -0.4f, false, false, 0.0f},
  };
  for (const FillCase& c : cases) {
    img.fillMethod = c.method;
    img.fillAmount = c.amount;
    const RecordingCanvas& canvas = drawn();
    const auto filled = canvas.ofKind(DrawCall::Filled);
    const auto whole = canvas.ofKind(DrawCall::Rect_);
    SCOPED_TRACE(c.amount);
    ASSERT_EQ(filled.size(), c.filled ? 1u : 0u);
    ASSERT_EQ(whole.size(), c.anything && !c.filled ? 1u : 0u);
    // Mixing in the empty DrawCall makes the whole expression a temporary copy, which this
    // reference keeps alive for the loop body.
    const DrawCall& call = c.filled ? filled[0] : (c.anything ? whole[0] : DrawCall{});
    if (!c.anything) continue;
    EXPECT_EQ(call.rect, where);
    if (c.filled) {
      EXPECT_EQ(call.method, c.method);
      EXPECT_FLOAT_EQ(call.amount, c.expected);
    }
  }
}

TEST_F(UiTest, SpriteIsUploadedOnceAndTintedByColour) {
  Entity& e = widget("icon", Vec2(400.0f, 300.0f), Vec2(64.0f, 64.0f));
  Image& img = e.addComponent<Image>();
  img.sprite = makeSprite(SpriteShape::Circle, 32, 32);
  img.color = Color{0.0f, 1.0f, 0.0f, 0.5f};
  drawn();
  // The second pass must reuse the texture from the first, so the upload counter stays at 1.
  const auto rects = drawn().ofKind(DrawCall::Rect_);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(recorder_.texturesMade, 1);
  EXPECT_NE(rects[0].texture, 0u);
  EXPECT_EQ(rects[0].color, img.color);
}

TEST(SpriteShapes, CircleIsOpaqueInsideAndClearInTheCorners) {
  auto s = makeSprite(SpriteShape::Circle, 32, 32);
  ASSERT_EQ(s->pixels.size(), 32u * 32u * 4u);
  auto alpha = [&](int x, int y) {
    // Pixels are stored row by row, four bytes each with alpha last: (16, 16) reads byte (16 * 32
    // + 16) * 4 + 3 = 2115.
    return s->pixels[(static_cast<std::size_t>(y) * 32 + x) * 4 + 3];
  };
  EXPECT_EQ(alpha(16, 16), 255);
  EXPECT_EQ(alpha(0, 0), 0);
  EXPECT_EQ(alpha(31, 31), 0);
  auto panel = makeSprite(SpriteShape::RoundedPanel, 64, 32);
  EXPECT_GT(panel->border.x, 0.0f);  // stretches by its corners
}

TEST_F(UiTest, StretchedPanelKeepsItsCornersInNineSlices) {
  Entity& e = widget("panel", Vec2(400.0f, 300.0f), Vec2(300.0f, 100.0f));
  Image& img = e.addComponent<Image>();
  img.sprite = makeSprite(SpriteShape::RoundedPanel, 32, 32);
  img.sprite->border = Vec4(8.0f);
  const auto rects = drawn().ofKind(DrawCall::Rect_);
  ASSERT_EQ(rects.size(), 9u);
  EXPECT_EQ(rects[0].rect, (Rect{250.0f, 250.0f, 8.0f, 8.0f}));     // top left corner
  // The 8 pixel border comes off both sides: 300 - 16 = 284 wide, 100 - 16 = 84 high.
  EXPECT_EQ(rects[4].rect, (Rect{258.0f, 258.0f, 284.0f, 84.0f}));  // middle
  // 8 of the sprite's 32 pixels.
  EXPECT_FLOAT_EQ(rects[0].uv.width, 0.25f);
}

}  // namespace
}  // namespace rs::test
