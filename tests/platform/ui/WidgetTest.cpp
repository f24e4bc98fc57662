/*
 * Drives toggles, sliders, scroll views and labels through the fixture's simulated pointer and
 * checks both their state and what reaches the bound target. A click is a press and a release with
 * a frame run after each, so bindings have fired by the time the expectations run. The scroll
 * tests share a fixture whose strip is wider than its view, and they turn pixel distances into a
 * position from 0 to 1 by dividing by the hidden width.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace rs::test {
namespace {

TEST_F(UiTest, ToggleFlipsAndPassesItsValueToTheBinding) {
  Entity& e = widget("sound", Vec2(400.0f, 300.0f), Vec2(60.0f, 30.0f));
  e.addComponent<Image>();
  Toggle& t = e.addComponent<Toggle>();
  t.onValueChanged.push_back(OperationBinding{targetEntity_, "", "SetFlag", {}});
  t.isOn = false;
  click(Vec2(400.0f, 300.0f));
  EXPECT_TRUE(t.isOn);
  EXPECT_TRUE(target_->flag);
  click(Vec2(400.0f, 300.0f));
  EXPECT_FALSE(t.isOn);
  EXPECT_FALSE(target_->flag);
  EXPECT_EQ(target_->flagCalls, 2);

  t.setIsOn(false);  // no change, no call
  // The silent setter still changes the state, which is why the next setIsOn(false) is a real
  // change and makes the third call.
  t.setIsOnWithoutNotify(true);
  EXPECT_EQ(target_->flagCalls, 2);
  t.setIsOn(false);
  EXPECT_EQ(target_->flagCalls, 3);
}

TEST_F(UiTest, ToggleBindingWithItsOwnArgumentKeepsIt) {
  Entity& e = widget("music", Vec2(400.0f, 300.0f), Vec2(60.0f, 30.0f));
  e.addComponent<Image>();
  Toggle& t = e.addComponent<Toggle>();
  t.isOn = true;
  // The click turns the toggle off, so passing on its own value would send false. The flag starts
  // false, so seeing true proves that the binding's stored argument was used.
  t.onValueChanged.push_back(OperationBinding{targetEntity_, "", "SetFlag", Argument(true)});
  click(Vec2(400.0f, 300.0f));
  EXPECT_FALSE(t.isOn);
  EXPECT_TRUE(target_->flag);
}

TEST_F(UiTest, SliderFollowsThePointerAndClamps) {
  Entity& e = widget("volume", Vec2(400.0f, 300.0f), Vec2(200.0f, 20.0f));
  e.addComponent<Image>();
  Slider& s = e.addComponent<Slider>();
  s.minValue = 0.0f;
  s.maxValue = 10.0f;
  s.onValueChanged.push_back(OperationBinding{targetEntity_, "", "SetValue", {}});
  // The slider spans x 300 to 500, so 350 is 50 / 200 = 0.25 of the way, or 2.5 on a range of 0 to
  // 10.
  press(Vec2(350.0f, 300.0f));  // a quarter along
  EXPECT_FLOAT_EQ(s.value, 2.5f);
  EXPECT_FLOAT_EQ(target_->value, 2.5f);
  // The pointer is still held from the press, so the slider keeps following it outside its own
  // rect and stops at the maximum.
  move(Vec2(900.0f, 300.0f));
  EXPECT_FLOAT_EQ(s.value, 10.0f);
  release(Vec2(900.0f, 300.0f));
  s.wholeNumbers = true;
  s.setValue(3.4f);
  EXPECT_FLOAT_EQ(s.value, 3.0f);
}

class ScrollTest : public UiTest {
 protected:
  ScrollTest() {
    // A 200 wide view at x 300..500 over a 600 wide strip of three 200 wide level buttons.
    Entity& view = widget("levels", Vec2(400.0f, 300.0f), Vec2(200.0f, 100.0f));
    view.addComponent<Image>();
    scroll_ = &view.addComponent<ScrollRect>();
    Entity& strip = world_.createEntity("content", &view);
    auto& rt = strip.addComponent<RectTransform>();
    // Pinned to the view's left edge and stretched to its height, so sizeDelta.x is the full strip
    // width and a zero sizeDelta.y means the view's height.
    rt.anchorMin = Vec2(0.0f, 0.0f);
    rt.anchorMax = Vec2(0.0f, 1.0f);
    rt.pivot = Vec2(0.0f, 0.5f);
    rt.sizeDelta = Vec2(600.0f, 0.0f);
    scroll_->content = &rt;
    for (int i = 0; i < 3; ++i) {
      Entity& item = world_.createEntity("level" + std::to_string(i), &strip);
      auto& irt = item.addComponent<RectTransform>();
      // Each button takes a third of the strip: 200 of 600 units, exactly one view width.
      irt.anchorMin = Vec2(static_cast<float>(i) / 3.0f, 0.0f);
      irt.anchorMax = Vec2(static_cast<float>(i + 1) / 3.0f, 1.0f);
      irt.sizeDelta = Vec2(0.0f);
      item.addComponent<Image>();
      Button& b = item.addComponent<Button>();
      // Only the last button calls Press, so a click on it can be told apart from a click on the
      // other two.
      b.onClick.push_back(OperationBinding{targetEntity_, "", i == 2 ? "Press" : "Hit", {}});
    }
  }
  ScrollRect* scroll_ = nullptr;
};

TEST_F(ScrollTest, PositionShowsThatPartAndHidesTheRest) {
  click(Vec2(400.0f, 300.0f));
  EXPECT_EQ(target_->hits, 1);  // level 0 in view
  click(Vec2(600.0f, 300.0f));  // level 1 lies beyond the view: clipped away
  EXPECT_EQ(target_->hits, 1);

  // At 1 the strip is shifted left by 600 - 200 = 400 pixels, which brings level 2 from x 700..900
  // to 300..500.
  scroll_->horizontalNormalizedPosition = 1.0f;
  click(Vec2(400.0f, 300.0f));
  EXPECT_EQ(target_->presses, 1);  // the right end, level 2
  EXPECT_FLOAT_EQ(scroll_->hiddenWidth(), 400.0f);

  scroll_->horizontalNormalizedPosition = 1.3f;  // stepped past the end
  // The clamp happens during layout, so the out of range value stands until this call.
  system_->layout();
  EXPECT_FLOAT_EQ(scroll_->horizontalNormalizedPosition, 1.0f);
  // Only what lies in the view is drawn: the view and level 2.
  EXPECT_EQ(drawn().ofKind(DrawCall::Rect_).size(), 2u);
}

TEST_F(ScrollTest, DraggingAcrossAButtonScrollsInsteadOfClicking) {
  press(Vec2(450.0f, 300.0f));
  // The strip moves with the pointer, so dragging left raises the position: 100 / 400 = 0.25.
  move(Vec2(350.0f, 300.0f));  // 100 pixels left: a quarter of the hidden width
  release(Vec2(350.0f, 300.0f));
  EXPECT_NEAR(scroll_->horizontalNormalizedPosition, 0.25f, 1e-5f);
  EXPECT_EQ(target_->hits, 0);
}

TEST_F(ScrollTest, MouseWheelOverTheViewScrollsIt) {
  move(Vec2(400.0f, 300.0f));               // over a level button inside the view
  input_.addMouseWheel(Vec2(0.0f, -2.0f));  // two steps towards the user: 120 pixels
  frame();
  // 120 pixels of the 400 hidden ones are 0.3.
  EXPECT_NEAR(scroll_->horizontalNormalizedPosition, 0.3f, 1e-5f);
}

TEST_F(UiTest, LabelWrapsAtSpacesToFitItsWidth) {
  Entity& e = widget("description", Vec2(400.0f, 300.0f), Vec2(100.0f, 100.0f));
  Label& l = e.addComponent<Label>();
  l.fontSize = 10.0f;  // 5 pixels a character: 20 fit in a line
  // The first part has 22 characters, two more than a line holds, so it breaks at the last space
  // that fits; the newline forces the third line.
  l.text = "fast attack helicopter\nsecond";
  const auto lines = drawn().ofKind(DrawCall::Text);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, "fast attack");
  EXPECT_EQ(lines[1].text, "helicopter");
  EXPECT_EQ(lines[2].text, "second");
  EXPECT_LT(lines[0].rect.y, lines[1].rect.y);
}

}  // namespace
}  // namespace rs::test
