#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"

namespace rs::test {
namespace {

// Six buttons (screen pixels, y down); each click passes its index to the target:
//   a(200,200)   b(400,200)   c(600,200)
//                f(420,300)
//   d(200,400)                e(600,400)
class FocusTest : public UiTest {
 protected:
  FocusTest() {
    const Vec2 at[] = {{200, 200}, {400, 200}, {600, 200}, {200, 400}, {600, 400}, {420, 300}};
    const char* names[] = {"a", "b", "c", "d", "e", "f"};
    for (int i = 0; i < 6; ++i) {
      Button& b = button(names[i], at[i]);
      b.onClick.clear();
      b.onClick.push_back(
          OperationBinding{targetEntity_, "", "SetValue", Argument(static_cast<float>(i))});
      buttons_.push_back(&b);
    }
  }
  Button& by(char name) { return *buttons_[static_cast<std::size_t>(name - 'a')]; }
  void tap(Key k) {
    input_.keyDown(k);
    frame();
    input_.keyUp(k);
    frame();
  }
  void padTap(GamepadButton b) {
    input_.buttonDown(b);
    frame();
    input_.buttonUp(b);
    frame();
  }
  // Shows the ring with the focus on `name`.
  void focusOn(char name) {
    if (!system_->focusVisible()) tap(Key::Tab);
    system_->select(&by(name));
  }
  bool ringDrawn() { return !drawn().ofColor(system_->focusColor).empty(); }

  std::vector<Button*> buttons_;
};

TEST_F(FocusTest, ArrowsMoveToTheNearestWidgetInThatDirection) {
  struct Case {
    char from;
    Key key;
    char to;
  };
  const Case cases[] = {
      {'a', Key::Right, 'b'}, {'b', Key::Right, 'c'}, {'c', Key::Left, 'b'},
      {'a', Key::Down, 'd'},   // straight below beats the nearer diagonal f
      {'b', Key::Down, 'f'},   {'e', Key::Up, 'c'},
      {'d', Key::Right, 'e'},  // the row ahead, not the closer widget above it
      {'a', Key::Left, 'a'},   {'a', Key::Up, 'a'},  // nothing there: the focus stays
  };
  for (const Case& c : cases) {
    focusOn(c.from);
    tap(c.key);
    EXPECT_EQ(system_->selected(), &by(c.to)) << c.from << " key " << keyName(c.key);
  }
  // The pad's d-pad and the left stick move it the same way.
  focusOn('a');
  padTap(GamepadButton::DPadRight);
  EXPECT_EQ(system_->selected(), &by('b'));
  input_.setAxis(GamepadAxis::LeftY, -0.9f);  // stick pulled down
  frame();
  input_.setAxis(GamepadAxis::LeftY, 0.0f);
  frame();
  EXPECT_EQ(system_->selected(), &by('f'));
}

TEST_F(FocusTest, FirstKeyShowsTheFocusThenTabCyclesInHierarchyOrder) {
  EXPECT_FALSE(ringDrawn());
  tap(Key::Down);  // nothing focused yet: the first widget takes it, no move
  EXPECT_EQ(system_->selected(), &by('a'));
  EXPECT_TRUE(ringDrawn());
  for (char next : {'b', 'c', 'd', 'e', 'f', 'a'}) {
    tap(Key::Tab);
    EXPECT_EQ(system_->selected(), &by(next));
  }
  input_.keyDown(Key::LeftShift);
  tap(Key::Tab);
  EXPECT_EQ(system_->selected(), &by('f'));  // wraps backwards
  input_.keyUp(Key::LeftShift);

  // The mouse hides the ring; the focus stays for the next key.
  input_.pointerMove(Vec2(10.0f, 10.0f));
  frame();
  EXPECT_FALSE(system_->focusVisible());
  EXPECT_FALSE(ringDrawn());
  tap(Key::Right);
  EXPECT_EQ(system_->selected(), &by('f'));  // shown again where it was
  EXPECT_TRUE(ringDrawn());
}

TEST_F(FocusTest, SkipsDisabledHiddenAndCoveredWidgets) {
  const char* reasons[] = {"not interactable", "hidden", "button disabled", "under a panel"};
  for (const char* why : reasons) {
    const std::string_view w = why;
    if (w == "not interactable") by('b').interactable = false;
    if (w == "hidden") by('b').entity().setActive(false);
    if (w == "button disabled") by('b').setEnabled(false);
    if (w == "under a panel") {
      widget("panel", Vec2(400.0f, 200.0f), Vec2(150.0f, 100.0f)).addComponent<Image>();
    }
    focusOn('a');
    tap(Key::Right);
    EXPECT_EQ(system_->selected(), &by('c')) << why;
    for (int i = 0; i < 4; ++i) tap(Key::Tab);  // d, e, f, a
    EXPECT_EQ(system_->selected(), &by('a')) << why;
    tap(Key::Tab);  // b's turn: passed over
    EXPECT_EQ(system_->selected(), &by('c')) << why;
    by('b').interactable = true;
    by('b').setEnabled(true);
    by('b').entity().setActive(true);
    if (Entity* panel = world_.find("panel")) world_.destroyImmediate(*panel);
  }
  // A focused widget that becomes unusable hands the focus to the nearest one left.
  focusOn('b');
  by('b').interactable = false;
  frame();
  EXPECT_EQ(system_->selected(), &by('f'));
}

TEST_F(FocusTest, ReturnSpaceAndPadAActivateTheFocusedWidget) {
  // A menu button that names Return as its own key.
  Button& play = button("play", Vec2(400.0f, 550.0f));
  play.key = "return";
  play.onClick.clear();
  play.onClick.push_back(OperationBinding{targetEntity_, "", "SetValue", Argument(9.0f)});

  tap(Key::Return);  // no ring yet: the key's own button
  EXPECT_FLOAT_EQ(target_->value, 9.0f);

  focusOn('c');
  tap(Key::Return);
  EXPECT_FLOAT_EQ(target_->value, 2.0f);
  focusOn('d');
  tap(Key::Space);
  EXPECT_FLOAT_EQ(target_->value, 3.0f);
  focusOn('e');
  padTap(GamepadButton::A);
  EXPECT_FLOAT_EQ(target_->value, 4.0f);

  // Held through a focus move, Return lets go of the old widget without a click.
  target_->value = -1.0f;
  input_.keyDown(Key::Return);
  frame();
  EXPECT_TRUE(by('e').isPressed());
  tap(Key::Up);
  input_.keyUp(Key::Return);
  frame();
  EXPECT_FALSE(by('e').isPressed());
  EXPECT_FLOAT_EQ(target_->value, -1.0f);
}

TEST_F(FocusTest, AWidgetsOwnKeyStaysItsOwn) {
  Button& next = button("next page", Vec2(700.0f, 550.0f));
  next.key = "right";
  next.onClick.clear();
  next.onClick.push_back(OperationBinding{targetEntity_, "", "SetValue", Argument(7.0f)});
  focusOn('a');
  tap(Key::Right);
  EXPECT_FLOAT_EQ(target_->value, 7.0f);
  EXPECT_EQ(system_->selected(), &by('a'));
  padTap(GamepadButton::DPadRight);  // the pad's right is free
  EXPECT_EQ(system_->selected(), &by('b'));
}

TEST_F(FocusTest, HeldDirectionRepeatsAfterADelay) {
  focusOn('a');
  input_.keyDown(Key::Right);
  frame();
  EXPECT_EQ(system_->selected(), &by('b'));
  for (int i = 0; i < 20; ++i) frame();  // a third of a second
  EXPECT_EQ(system_->selected(), &by('b'));
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(system_->selected(), &by('c'));
  input_.keyUp(Key::Right);
  frame();
}

TEST_F(FocusTest, AScreenAboveTakesTheFocusAndGivesItBack) {
  focusOn('b');
  frame();
  Entity& screen = world_.createEntity("Screen");
  screen.addComponent<RectTransform>();
  auto& sc = screen.addComponent<UiCanvas>();
  sc.referenceResolution = Vec2(800.0f, 600.0f);
  sc.sortingOrder = 5;
  auto make = [&](const char* name, Vec2 at) -> Button& {
    Entity& e = widget(name, at, Vec2(100.0f, 50.0f), &screen);
    e.addComponent<Image>();
    return e.addComponent<Button>();
  };
  Button& ok = make("ok", Vec2(300.0f, 300.0f));
  Button& cancel = make("cancel", Vec2(500.0f, 300.0f));
  frame();
  EXPECT_EQ(system_->selected(), &ok);
  tap(Key::Right);
  EXPECT_EQ(system_->selected(), &cancel);
  tap(Key::Up);  // the menu's buttons below stay out of reach
  EXPECT_EQ(system_->selected(), &cancel);

  screen.setActive(false);
  frame();
  EXPECT_EQ(system_->selected(), &by('b'));
  screen.setActive(true);
  frame();
  EXPECT_EQ(system_->selected(), &cancel);  // and the screen remembers its own
}

TEST_F(FocusTest, CanvasWithoutNavigationTakesNoFocus) {
  canvas_->navigation = false;
  tap(Key::Down);
  tap(Key::Tab);
  padTap(GamepadButton::A);
  EXPECT_EQ(system_->selected(), nullptr);
  EXPECT_FLOAT_EQ(target_->value, -1.0f);

  // An arrow held (flying) as a navigable screen comes up waits for its release.
  input_.keyDown(Key::Right);
  frame();
  canvas_->navigation = true;
  for (int i = 0; i < 40; ++i) frame();
  EXPECT_EQ(system_->selected(), nullptr);
  input_.keyUp(Key::Right);
  frame();
  tap(Key::Right);
  EXPECT_EQ(system_->selected(), &by('a'));
}

TEST_F(UiTest, FocusedSliderStepsWithLeftAndRight) {
  Entity& e = widget("volume", Vec2(400.0f, 300.0f), Vec2(200.0f, 20.0f));
  e.addComponent<Image>();
  Slider& s = e.addComponent<Slider>();
  s.maxValue = 10.0f;
  s.value = 5.0f;
  button("done", Vec2(400.0f, 400.0f));
  input_.keyDown(Key::Tab);
  frame();
  input_.keyUp(Key::Tab);
  input_.keyDown(Key::Right);
  frame();
  input_.keyUp(Key::Right);
  frame();
  EXPECT_FLOAT_EQ(s.value, 6.0f);
  EXPECT_EQ(system_->selected(), &s);
}

TEST_F(UiTest, FocusMovesTheScrollViewToShowTheFocusedChild) {
  // A 200 wide view at x 300..500 over a 600 wide strip of three 200 wide buttons.
  Entity& view = widget("levels", Vec2(400.0f, 300.0f), Vec2(200.0f, 100.0f));
  view.addComponent<Image>();
  auto& scroll = view.addComponent<ScrollRect>();
  Entity& strip = world_.createEntity("content", &view);
  auto& rt = strip.addComponent<RectTransform>();
  rt.anchorMin = Vec2(0.0f, 0.0f);
  rt.anchorMax = Vec2(0.0f, 1.0f);
  rt.pivot = Vec2(0.0f, 0.5f);
  rt.sizeDelta = Vec2(600.0f, 0.0f);
  scroll.content = &rt;
  std::vector<Button*> levels;
  for (int i = 0; i < 3; ++i) {
    Entity& item = world_.createEntity("level" + std::to_string(i), &strip);
    auto& irt = item.addComponent<RectTransform>();
    irt.anchorMin = Vec2(static_cast<float>(i) / 3.0f, 0.0f);
    irt.anchorMax = Vec2(static_cast<float>(i + 1) / 3.0f, 1.0f);
    item.addComponent<Image>();
    levels.push_back(&item.addComponent<Button>());
  }
  auto tapKey = [&](Key k) {
    input_.keyDown(k);
    frame();
    input_.keyUp(k);
    frame();
  };
  tapKey(Key::Tab);
  EXPECT_EQ(system_->selected(), levels[0]);
  const float expected[] = {0.5f, 1.0f};
  for (int i = 1; i < 3; ++i) {
    tapKey(Key::Right);  // out of view to the right: the view follows
    EXPECT_EQ(system_->selected(), levels[static_cast<std::size_t>(i)]);
    EXPECT_NEAR(scroll.horizontalNormalizedPosition, expected[i - 1], 1e-4f);
  }
  tapKey(Key::Left);
  EXPECT_NEAR(scroll.horizontalNormalizedPosition, 0.5f, 1e-4f);
  // The ring is cut to the view like the button.
  for (const DrawCall& c : drawn().ofColor(system_->focusColor)) {
    EXPECT_GE(c.rect.x, 300.0f - 1e-3f);
    EXPECT_LE(c.rect.x + c.rect.width, 500.0f + 1e-3f);
  }
}

}  // namespace
}  // namespace rs::test
