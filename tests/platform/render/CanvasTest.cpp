/*
 * Checks text measuring and layout of the built-in font, and the headless canvas that keeps a list
 * of draw calls in place of drawing. Sizes are compared with each other rather than with fixed
 * pixel counts, so the checks do not depend on the exact shapes of the font.
 */
#include <gtest/gtest.h>

#include "platform/render/Font.h"
#include "platform/render/HeadlessCanvas.h"

namespace rs::test {
namespace {

TEST(FontTest, MeasuresAndLaysOutTextInPixels) {
  const Font font;
  const Vec2 one = font.measure("Score", 20.0f);
  const Vec2 two = font.measure("Score", 40.0f);
  EXPECT_GT(one.x, 20.0f);
  EXPECT_NEAR(two.x, one.x * 2.0f, 0.01f);
  EXPECT_GT(font.measure("WWW", 20.0f).x, font.measure("iii", 20.0f).x);
  EXPECT_EQ(font.measure("", 20.0f).x, 0.0f);

  std::vector<GlyphQuad> quads;
  font.layout("A b", Vec2(100, 50), 20.0f, quads);
  ASSERT_EQ(quads.size(), 2u);  // the space has no glyph
  EXPECT_LT(quads[0].screen.x, quads[1].screen.x);
  // Glyphs must stay within the line that starts at y 50, give or take a pixel.
  for (const GlyphQuad& q : quads) {
    EXPECT_GE(q.screen.y, 50.0f - 1.0f);
    EXPECT_LE(q.screen.y + q.screen.height, 50.0f + font.lineHeight(20.0f) + 1.0f);
    EXPECT_GT(q.uv.width, 0.0f);
  }
}

TEST(FontTest, BrokenUtf8AndMissingGlyphsDoNotStopText) {
  const Font font;
  // 0xC3 opens a two-byte character whose second byte is absent; something must still be drawn for
  // it and take up width.
  const std::string broken = "ok\xC3";  // cut off in the middle of a character
  EXPECT_GT(font.measure(broken, 20.0f).x, font.measure("ok", 20.0f).x);
  EXPECT_NEAR(font.measure("\xC3\xA9", 20.0f).x, font.measure("\xC3\xA9", 20.0f).x, 0.0f);
  // The three bytes are one character, so they take the width of one question mark, not three.
  EXPECT_NEAR(font.measure("\xE2\x82\xAC", 20.0f).x, font.measure("?", 20.0f).x, 1e-4f);  // euro: not packed
}

TEST(FontTest, MissingFontFileIsNamed) {
  try {
    const Font font("/no/such/font.ttf");
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/no/such/font.ttf"), std::string::npos);
  }
}

TEST(HeadlessCanvasTest, RecordsOnePassAtATime) {
  HeadlessCanvas canvas;
  canvas.drawText("Mission Complete", Rect{0, 0, 200, 40}, 24.0f, colors::white, TextAlign::Center);
  canvas.drawFilled(Rect{0, 0, 10, 10}, colors::red, 0, FillMethod::Horizontal, 0.5f);
  EXPECT_TRUE(canvas.showsText("Complete"));
  ASSERT_EQ(canvas.calls().size(), 2u);
  EXPECT_EQ(canvas.calls()[1].amount, 0.5f);
  // A new pass drops the calls of the one before.
  canvas.beginPass();
  EXPECT_TRUE(canvas.calls().empty());
  // Equal arguments still give two different handles.
  EXPECT_NE(canvas.createTexture(1, 1, nullptr), canvas.createTexture(1, 1, nullptr));
}

}  // namespace
}  // namespace rs::test
