#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace rs::test {
namespace {

TEST_F(UiTest, NestedMasksClipDrawingAndHitsToTheirOverlap) {
  // Mask x 200..400, a mask inside it x 300..500, and a wide button with a caption inside both.
  Entity& outer = widget("outer", Vec2(300.0f, 300.0f), Vec2(200.0f, 200.0f));
  outer.addComponent<RectMask>();
  Entity& inner = widget("inner", Vec2(400.0f, 300.0f), Vec2(200.0f, 200.0f), &outer);
  inner.addComponent<RectMask>();
  Entity& wide = widget("wide", Vec2(400.0f, 300.0f), Vec2(500.0f, 50.0f), &inner);
  wide.addComponent<Image>();
  wide.addComponent<Button>().onClick.push_back(OperationBinding{targetEntity_, "", "Hit", {}});
  Entity& caption = widget("caption", Vec2(400.0f, 300.0f), Vec2(500.0f, 50.0f), &wide);
  caption.addComponent<Label>().text = "A CAPTION WIDER THAN BOTH MASKS";

  const RecordingCanvas& c = drawn();
  const auto rects = c.ofKind(DrawCall::Rect_);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_FLOAT_EQ(rects[0].rect.x, 300.0f);
  EXPECT_FLOAT_EQ(rects[0].rect.width, 100.0f);
  const auto text = c.ofKind(DrawCall::Text);
  ASSERT_EQ(text.size(), 1u);  // text cannot be trimmed: the canvas clips it
  EXPECT_TRUE(text[0].clipped);
  EXPECT_EQ(text[0].clip, (Rect{300.0f, 200.0f, 100.0f, 200.0f}));

  for (const float x : {250.0f, 450.0f, 180.0f}) click(Vec2(x, 300.0f));  // outside the overlap
  EXPECT_EQ(target_->hits, 0);
  click(Vec2(350.0f, 300.0f));
  EXPECT_EQ(target_->hits, 1);
}

class VerticalScrollTest : public UiTest {
 protected:
  VerticalScrollTest() {
    // A 100 high view at y 250..350 over a 400 high column of four 100 high buttons.
    Entity& view = widget("list", Vec2(400.0f, 300.0f), Vec2(200.0f, 100.0f));
    view.addComponent<Image>();
    scroll_ = &view.addComponent<ScrollRect>();
    scroll_->horizontal = false;
    scroll_->vertical = true;
    Entity& column = world_.createEntity("content", &view);
    auto& rt = column.addComponent<RectTransform>();
    rt.anchorMin = Vec2(0.0f, 1.0f);
    rt.anchorMax = Vec2(1.0f, 1.0f);
    rt.pivot = Vec2(0.5f, 1.0f);
    rt.sizeDelta = Vec2(0.0f, 400.0f);
    scroll_->content = &rt;
    for (int i = 0; i < 4; ++i) {
      Entity& item = world_.createEntity("row" + std::to_string(i), &column);
      auto& irt = item.addComponent<RectTransform>();
      irt.anchorMin = Vec2(0.0f, 1.0f - static_cast<float>(i + 1) / 4.0f);
      irt.anchorMax = Vec2(1.0f, 1.0f - static_cast<float>(i) / 4.0f);
      item.addComponent<Image>();
      item.addComponent<Button>().onClick.push_back(
          OperationBinding{targetEntity_, "", "SetValue", Argument(static_cast<float>(i))});
    }
  }
  ScrollRect* scroll_ = nullptr;
};

TEST_F(VerticalScrollTest, ATapClicksADragScrollsTheWheelSteps) {
  click(Vec2(400.0f, 300.0f));
  EXPECT_FLOAT_EQ(target_->value, 0.0f);  // starts at the top: row 0

  // A wobble under the threshold is still a tap.
  press(Vec2(400.0f, 300.0f));
  move(Vec2(403.0f, 295.0f));
  release(Vec2(403.0f, 295.0f));
  EXPECT_FLOAT_EQ(target_->value, 0.0f);
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition, 1.0f);

  target_->value = -1.0f;
  press(Vec2(400.0f, 340.0f));
  move(Vec2(400.0f, 190.0f));  // 150 up: half the hidden height
  release(Vec2(400.0f, 190.0f));
  EXPECT_NEAR(scroll_->verticalNormalizedPosition, 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(target_->value, -1.0f);  // no click after a drag
  click(Vec2(400.0f, 280.0f));
  EXPECT_FLOAT_EQ(target_->value, 1.0f);  // rows 1 and 2 share the view, split at y 300

  move(Vec2(400.0f, 300.0f));
  input_.addMouseWheel(Vec2(0.0f, -5.0f));  // towards the user: down to the end
  frame();
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition, 0.0f);
  click(Vec2(400.0f, 300.0f));
  EXPECT_FLOAT_EQ(target_->value, 3.0f);
  click(Vec2(400.0f, 240.0f));  // above the view: row 2 is clipped away there
  EXPECT_FLOAT_EQ(target_->value, 3.0f);
}

TEST_F(UiTest, DisabledWidgetsGreyOutAndIgnorePointerKeysAndPad) {
  Button& b = button("buy", Vec2(200.0f, 300.0f));
  b.gamepadButton = "x";
  widget("caption", Vec2(200.0f, 300.0f), Vec2(100.0f, 50.0f), &b.entity())
      .addComponent<Label>()
      .text = "BUY";
  Entity& te = widget("music", Vec2(400.0f, 300.0f), Vec2(60.0f, 30.0f));
  te.addComponent<Image>();
  Toggle& t = te.addComponent<Toggle>();
  Entity& se = widget("volume", Vec2(600.0f, 300.0f), Vec2(200.0f, 20.0f));
  se.addComponent<Image>();
  Slider& s = se.addComponent<Slider>();
  for (Selectable* w : std::initializer_list<Selectable*>{&b, &t, &s}) {
    w->interactable = false;
    w->key = "return";
  }
  s.value = 0.5f;

  for (const float x : {200.0f, 400.0f, 600.0f}) click(Vec2(x, 300.0f));
  press(Vec2(560.0f, 300.0f));
  move(Vec2(690.0f, 300.0f));
  release(Vec2(690.0f, 300.0f));
  input_.keyDown(Key::Return);
  input_.buttonDown(GamepadButton::X);
  input_.keyDown(Key::Tab);  // and no focus lands on them
  frame();
  input_.keyUp(Key::Return);
  input_.buttonUp(GamepadButton::X);
  input_.keyUp(Key::Tab);
  frame();
  EXPECT_EQ(target_->hits, 0);
  EXPECT_TRUE(t.isOn);
  EXPECT_FLOAT_EQ(s.value, 0.5f);
  EXPECT_EQ(system_->selected(), nullptr);

  // The disabled colour on each, and the caption inside the button fades with it.
  const RecordingCanvas& c = drawn();
  EXPECT_EQ(c.ofColor(b.disabledColor).size(), 3u);
  const auto text = c.ofKind(DrawCall::Text);
  ASSERT_EQ(text.size(), 1u);
  EXPECT_FLOAT_EQ(text[0].color.a, 0.5f);
}

}  // namespace
}  // namespace rs::test
