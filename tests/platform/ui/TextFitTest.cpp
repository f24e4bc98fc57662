#include <gtest/gtest.h>

#include "UiFixture.h"

namespace rs::test {
namespace {

// A label box of 200 x 40 canvas units in the middle of a 1280 x 720 canvas, drawn on screens
// of two sizes. The recording canvas makes a character half as wide as the text is high.
class TextFitTest : public UiTest {
 protected:
  Label& label(const std::string& text) {
    canvas_->referenceResolution = Vec2(1280.0f, 720.0f);
    Entity& e = world_.createEntity("title", &canvas_->entity());
    auto& rt = e.addComponent<RectTransform>();
    rt.sizeDelta = Vec2(200.0f, 40.0f);
    Label& l = e.addComponent<Label>();
    l.text = text;
    l.fontSize = 40.0f;
    return l;
  }
  std::vector<DrawCall> drawnAt(Vec2 screen) {
    system_->setScreenSize(screen);
    return drawn().ofKind(DrawCall::Text);
  }
  static void expectInside(const std::vector<DrawCall>& lines, const Rect& box, float pixels) {
    for (const DrawCall& l : lines) {
      const float width = static_cast<float>(l.text.size()) * pixels * 0.5f;
      EXPECT_LE(width, box.width + 0.01f) << l.text;
      EXPECT_GE(l.rect.y, box.y - 0.01f) << l.text;
      EXPECT_LE(l.rect.y + std::min(l.rect.height, pixels * 1.2f), box.y + box.height + 0.01f);
    }
  }
};

TEST_F(TextFitTest, BestFitShrinksToTheLargestSizeThatFitsAtEveryResolution) {
  Label& l = label("MISSION COMPLETE");  // 16 characters: 20 units each at size 40
  l.bestFit = true;
  struct Case {
    Vec2 screen;
    float scale;
  };
  for (const Case& c : {Case{{1280.0f, 720.0f}, 1.0f}, Case{{1920.0f, 1080.0f}, 1.5f}}) {
    const auto lines = drawnAt(c.screen);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "MISSION COMPLETE");
    // One line of 200 units holds 16 characters at 25 units, the largest size that fits.
    EXPECT_NEAR(l.drawnPixelSize(), 25.0f * c.scale, 0.25f * c.scale + 0.01f);
    expectInside(lines, l.entity().getComponent<RectTransform>()->screenRect(), lines[0].pixels);
  }
  l.minFontSize = 30.0f;  // a floor above the fit: the floor wins, and the text is cut
  const auto lines = drawnAt(Vec2(1280.0f, 720.0f));
  EXPECT_FLOAT_EQ(l.drawnPixelSize(), 30.0f);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text.substr(lines[0].text.size() - 3), "...");
  expectInside(lines, l.entity().getComponent<RectTransform>()->screenRect(), 30.0f);
}

TEST_F(TextFitTest, EllipsisDropsLinesThatDoNotFitAndMarksTheCut) {
  Label& l = label("a fast gunship for the sea levels, the desert and the city");
  l.fontSize = 16.0f;  // 8 units a character: 25 a line, two lines of 19.2 in 40
  l.ellipsis = true;
  for (const Vec2 screen : {Vec2(1280.0f, 720.0f), Vec2(1920.0f, 1080.0f)}) {
    const auto lines = drawnAt(screen);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "a fast gunship for the");
    EXPECT_EQ(lines[1].text, "sea levels, the desert...");
    expectInside(lines, l.entity().getComponent<RectTransform>()->screenRect(), lines[0].pixels);
  }
  l.text = "unbreakablewordthatisfartoolong";  // wider than the box, with no space to break
  const auto lines = drawnAt(Vec2(1280.0f, 720.0f));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "unbreakablewordthatisf...");
}

}  // namespace
}  // namespace rs::test
