/*
 * Drives buttons through pointer, touch, key and gamepad input and checks which bound operations
 * run and how often. Buttons come with a click binding that adds to the target's hits, while
 * presses and releases count the other two operations, so several buttons can share one target and
 * still be told apart. The press, move, release and click helpers take effect at once, but input
 * sent straight to input_ waits for the next frame(). The counters add up over a test, so later
 * expectations include earlier clicks.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace rs::test {
namespace {

TEST_F(UiTest, ClickOnAButtonCallsItsBoundOperationOnce) {
  Button& b = button("fire", Vec2(400.0f, 300.0f));
  b.onPress.push_back(OperationBinding{targetEntity_, "Target", "Press", {}});
  b.onRelease.push_back(OperationBinding{targetEntity_, "Target", "Release", {}});
  // The press binding runs when the pointer goes down; the click and the release binding both wait
  // until it comes up.
  press(Vec2(410.0f, 310.0f));
  EXPECT_EQ(target_->presses, 1);
  EXPECT_EQ(target_->hits, 0);  // a click needs the release
  EXPECT_TRUE(b.isPressed());
  release(Vec2(410.0f, 310.0f));
  EXPECT_EQ(target_->hits, 1);
  EXPECT_EQ(target_->releases, 1);
  // One more frame without input shows that the click is not repeated.
  frame();
  EXPECT_EQ(target_->hits, 1);
}

TEST_F(UiTest, ReleaseAwayFromTheButtonIsNoClick) {
  button("fire", Vec2(400.0f, 300.0f));
  press(Vec2(400.0f, 300.0f));
  move(Vec2(700.0f, 100.0f));
  release(Vec2(700.0f, 100.0f));
  EXPECT_EQ(target_->hits, 0);
}

TEST_F(UiTest, PressAndReleaseWithinOneFrameStillClicks) {
  button("fire", Vec2(400.0f, 300.0f));
  // Both events arrive before the single frame(), so a system that looked just at the pointer's
  // state at the end of the frame would see nothing pressed and miss the tap.
  input_.pointerDown(0, up(Vec2(400.0f, 300.0f)));
  input_.pointerUp(0, up(Vec2(400.0f, 300.0f)));
  frame();
  EXPECT_EQ(target_->hits, 1);
}

TEST_F(UiTest, TopmostWidgetTakesThePointer) {
  Button& below = button("below", Vec2(400.0f, 300.0f));
  Button& above = button("above", Vec2(420.0f, 300.0f));  // later sibling draws on top
  // Pointing the upper button at another operation shows which of the two took the click: presses
  // for the upper, hits for the lower.
  above.onClick[0].operation = "Press";
  // The centres are 20 apart, so x = 410 lies on both buttons. At x = 355 the pointer is 45 left
  // of the lower centre and still on it, but 65 left of the upper one and outside.
  click(Vec2(410.0f, 300.0f));
  EXPECT_EQ(target_->presses, 1);
  EXPECT_EQ(target_->hits, 0);
  click(Vec2(355.0f, 300.0f));  // only the lower one is there
  EXPECT_EQ(target_->hits, 1);
  (void)below;
}

TEST_F(UiTest, HigherCanvasCoversLowerOneAndAPanelBlocksWhatIsUnderIt) {
  button("hud", Vec2(400.0f, 300.0f));
  Entity& overlay = world_.createEntity("Overlay");
  overlay.addComponent<RectTransform>();
  // The overlay has a canvas of its own with sorting order 5, so the panel covers the button by
  // canvas order and not as a later sibling.
  overlay.addComponent<UiCanvas>().sortingOrder = 5;
  Entity& panel = world_.createEntity("panel", &overlay);
  panel.addComponent<RectTransform>().sizeDelta = Vec2(300.0f, 300.0f);
  panel.addComponent<Image>();  // a plain panel: no handler, but it takes the pointer
  click(Vec2(400.0f, 300.0f));
  EXPECT_EQ(target_->hits, 0);
  EXPECT_TRUE(system_->pointerOverUi());

  panel.getComponent<Image>()->raycastTarget = false;  // see-through now
  click(Vec2(400.0f, 300.0f));
  EXPECT_EQ(target_->hits, 1);

  overlay.setActive(false);
  // The panel takes the pointer again, but its canvas entity is inactive. The click must pass
  // because of that, and the total goes from 1 to 2.
  panel.getComponent<Image>()->raycastTarget = true;
  click(Vec2(400.0f, 300.0f));
  EXPECT_EQ(target_->hits, 2);
}

TEST_F(UiTest, ClickOnALabelReachesTheButtonAroundIt) {
  Button& b = button("fire", Vec2(400.0f, 300.0f));
  Entity& caption = widget("caption", Vec2(400.0f, 300.0f), Vec2(80.0f, 30.0f), &b.entity());
  // With raycastTarget on, the label is the widget under the pointer. It has no click handler, so
  // the click has to travel up to its parent, the button.
  caption.addComponent<Label>().raycastTarget = true;
  click(Vec2(400.0f, 300.0f));
  EXPECT_EQ(target_->hits, 1);
}

TEST_F(UiTest, NonInteractableOrHiddenButtonDoesNothing) {
  Button& b = button("fire", Vec2(400.0f, 300.0f));
  b.interactable = false;
  b.onPress.push_back(OperationBinding{targetEntity_, "", "Press", {}});
  click(Vec2(400.0f, 300.0f));
  EXPECT_EQ(target_->hits, 0);
  // A button that is not interactable ignores the press as well, not just the click at its end.
  EXPECT_EQ(target_->presses, 0);
  EXPECT_EQ(b.state(), SelectionState::Disabled);
  EXPECT_EQ(b.entity().getComponent<Image>()->tint(), b.disabledColor);

  // Interactable again but inactive, so this part tests hiding alone. The last part then shows
  // that the button recovers from both.
  b.interactable = true;
  b.entity().setActive(false);
  click(Vec2(400.0f, 300.0f));
  EXPECT_EQ(target_->hits, 0);

  b.entity().setActive(true);
  click(Vec2(400.0f, 300.0f));
  EXPECT_EQ(target_->hits, 1);
  EXPECT_EQ(b.entity().getComponent<Image>()->tint(), b.highlightedColor);  // mouse over it
}

TEST_F(UiTest, BrokenBindingsAreLoggedAndSkipped) {
  Button& b = button("fire", Vec2(400.0f, 300.0f));
  b.onClick.insert(b.onClick.begin(), OperationBinding{targetEntity_, "", "NoSuchThing", {}});
  // Inserting at the front twice leaves the order: no target, unknown operation, working click.
  // Both broken bindings are therefore met before the good one.
  b.onClick.insert(b.onClick.begin(), OperationBinding{nullptr, "", "Hit", {}});
  click(Vec2(400.0f, 300.0f));
  EXPECT_EQ(target_->hits, 1);  // the sound binding after them still runs
  const auto& lines = world_.log().lines();
  auto logged = [&](std::string_view what) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(what) != std::string::npos; });
  };
  EXPECT_TRUE(logged("'NoSuchThing' not found on 'Target'"));
  EXPECT_TRUE(logged("'Hit' has no target"));
}

TEST_F(UiTest, KeyAndGamepadButtonPressTheButtonAndShowAHint) {
  Button& b = button("boost", Vec2(400.0f, 300.0f));
  b.key = "space";
  b.gamepadButton = "righttrigger";
  b.onPress.push_back(OperationBinding{targetEntity_, "", "Press", {}});
  // A key acts like a pointer: going down is the press, coming up is the click, with a frame for
  // each step.
  input_.keyDown(Key::Space);
  frame();
  EXPECT_EQ(target_->presses, 1);
  EXPECT_TRUE(b.isPressed());
  input_.keyUp(Key::Space);
  frame();
  EXPECT_EQ(target_->hits, 1);
  EXPECT_TRUE(drawn().hasText("SPACE"));

  input_.setGamepadConnected(true);
  input_.buttonDown(GamepadButton::RightTrigger);
  frame();
  input_.buttonUp(GamepadButton::RightTrigger);
  frame();
  // The totals now hold one round from the key and one from the trigger.
  EXPECT_EQ(target_->presses, 2);
  EXPECT_EQ(target_->hits, 2);
  EXPECT_TRUE(drawn().hasText("RT"));  // the pad's name once a pad is there

  // Hits must stay at 2: the key obeys interactable just as the pointer does.
  b.interactable = false;
  input_.keyDown(Key::Space);
  frame();
  input_.keyUp(Key::Space);
  frame();
  EXPECT_EQ(target_->hits, 2);
}

// The forward button on E, held down by its key for a frame.
class HeldForwardTest : public UiTest {
 protected:
  // Returns with the key still down, so the caller decides when it comes up. The frame is needed
  // for the button to notice the key before the caller changes anything.
  Button& holdForwardByItsKey() {
    Button& forward = button("forward", Vec2(400.0f, 300.0f));
    forward.key = "e";
    forward.onRelease.push_back(OperationBinding{targetEntity_, "", "Release", {}});
    input_.keyDown(Key::E);
    frame();
    return forward;
  }
};

TEST_F(HeldForwardTest, AKeyHeldOnAButtonWhoseCanvasGoesOffStillLetsGo) {
  // The forward button held by its key while its canvas is switched off: letting go of the
  // key must still release it, or the helicopter flies on by itself.
  Button& forward = holdForwardByItsKey();
  ASSERT_TRUE(forward.isPressed());
  canvas_->setEnabled(false);
  frame();
  input_.keyUp(Key::E);
  frame();
  // Checked after the key is up, so the test leaves open whether the release comes when the canvas
  // goes off or with the key. It must come once in total.
  EXPECT_FALSE(forward.isPressed());
  EXPECT_EQ(target_->releases, 1);
}

TEST_F(HeldForwardTest, AKeyHeldWhileTheUiSystemGoesOffLetsGoWithoutAClick) {
  Button& forward = holdForwardByItsKey();
  ASSERT_TRUE(forward.isPressed());
  system_->setEnabled(false);
  // No frame has run since the system was switched off, so the release has to happen within
  // setEnabled itself.
  EXPECT_FALSE(forward.isPressed());
  EXPECT_EQ(target_->releases, 1);
  // The key comes up while the system is off. Once back on, it must not treat that as the end of a
  // press: no second release and no click.
  input_.keyUp(Key::E);
  system_->setEnabled(true);
  frame();
  EXPECT_EQ(target_->releases, 1);
  EXPECT_EQ(target_->hits, 0);
}

TEST_F(UiTest, ASecondUiSystemGoingAwayHandsTheInputBack) {
  // A scene with a UI system of its own takes the widgets' input; once that scene is gone the
  // first one must take it again, or no button answers for the rest of the run.
  Button& fire = button("fire", Vec2(400.0f, 300.0f));
  fire.key = "space";
  Entity& sceneUi = world_.createEntity("Scene UI");
  sceneUi.addComponent<UiSystem>();
  frame();
  auto tap = [&] {
    input_.keyDown(Key::Space);
    frame();
    input_.keyUp(Key::Space);
    frame();
  };
  tap();
  // Two systems exist at this point, and one tap must still count once, not once for each system.
  EXPECT_EQ(target_->hits, 1);
  world_.destroy(sceneUi);
  // This frame lets the destruction take effect and the first system take over before the next
  // tap.
  frame();
  tap();
  EXPECT_EQ(target_->hits, 2);
}

TEST_F(UiTest, ButtonsSharingAKeyLetOnlyOneTakeIt) {
  // Menu buttons made from one template all carry "return".
  Button& sea = button("sea", Vec2(400.0f, 200.0f));
  Button& desert = button("desert", Vec2(400.0f, 300.0f));
  Button& snow = button("snow", Vec2(400.0f, 400.0f));
  // Each button gets an operation of its own: hits for sea, presses for desert, releases for snow.
  // The counters then name the button that took the key.
  desert.onClick[0].operation = "Press";
  snow.onClick[0].operation = "Release";
  for (Button* b : {&sea, &desert, &snow}) b->key = "return";
  auto tapReturn = [&] {
    input_.keyDown(Key::Return);
    frame();
    input_.keyUp(Key::Return);
    frame();
  };
  frame();
  tapReturn();
  // Snow was created last and lies on top, so with nothing selected the key goes to it.
  EXPECT_EQ(target_->releases, 1);  // the topmost one alone
  EXPECT_EQ(target_->hits + target_->presses, 0);
  // Selection outranks drawing order: the same key now reaches desert, and snow's count stays at
  // 1.
  desert.Select();
  tapReturn();
  EXPECT_EQ(target_->presses, 1);  // the selected one wins
  EXPECT_EQ(target_->releases, 1);
  int hints = 0;
  // The comparison adds 1 for each matching text. The hint should appear on a single button, not
  // on the three that share the key.
  for (const DrawCall& c : drawn().ofKind(DrawCall::Text)) hints += c.text == "RETURN";
  EXPECT_EQ(hints, 1);
}

TEST_F(UiTest, KeyHeldWhenTheButtonAppearsDoesNotClickOnRelease) {
  Button& b = button("continue", Vec2(400.0f, 300.0f));
  b.key = "escape";
  b.entity().setActive(false);
  // The key goes down while the button is inactive, so the button has not seen the press begin. A
  // click needs both the press and the release on the same button.
  input_.keyDown(Key::Escape);
  frame();
  b.entity().setActive(true);  // the back key opened the panel that holds this button
  frame();
  input_.keyUp(Key::Escape);
  frame();
  EXPECT_EQ(target_->hits, 0);
}

TEST_F(UiTest, TwoFingersPressTwoButtonsIndependently) {
  Button& left = button("left", Vec2(200.0f, 300.0f));
  Button& right = button("right", Vec2(600.0f, 300.0f));
  right.onClick[0].operation = "Press";
  input_.touchDown(1, up(Vec2(200.0f, 300.0f)));
  frame();
  input_.touchDown(2, up(Vec2(600.0f, 300.0f)));
  frame();
  EXPECT_TRUE(left.isPressed());
  EXPECT_TRUE(right.isPressed());
  // The second finger lifts first, to show that a release is matched to its own touch id. The
  // button under finger 1 must stay pressed and not click.
  input_.touchUp(2, up(Vec2(600.0f, 300.0f)));
  frame();
  EXPECT_EQ(target_->presses, 1);
  EXPECT_TRUE(left.isPressed());
  EXPECT_EQ(target_->hits, 0);
  input_.touchUp(1, up(Vec2(200.0f, 300.0f)));
  frame();
  EXPECT_EQ(target_->hits, 1);
}

TEST_F(UiTest, PressingHighlightsThenRestoresTheTint) {
  Button& b = button("fire", Vec2(400.0f, 300.0f));
  Image& img = *b.entity().getComponent<Image>();
  b.pressedColor = Color{0.5f, 0.5f, 0.5f, 1.0f};
  b.highlightedColor = Color{0.9f, 0.9f, 0.9f, 1.0f};
  img.color = Color{1.0f, 0.0f, 0.0f, 1.0f};
  press(Vec2(400.0f, 300.0f));
  const auto rects = drawn().ofKind(DrawCall::Rect_);
  ASSERT_FALSE(rects.empty());
  // The state colour multiplies the image's own: red 1.0 x 0.5 = 0.5, while green and blue stay 0.
  // The image's own color field is not what changes, so the original look can come back.
  EXPECT_EQ(rects[0].color, (Color{0.5f, 0.0f, 0.0f, 1.0f}));
  release(Vec2(400.0f, 300.0f));
  EXPECT_EQ(img.tint(), b.highlightedColor);  // the mouse still hovers
  move(Vec2(10.0f, 10.0f));
  EXPECT_EQ(img.tint(), b.normalColor);
}

TEST_F(UiTest, HitTestNamesTheTopmostWidgetAndNothingOnceTheSystemIsOff) {
  Button& below = button("below", Vec2(400.0f, 300.0f));
  Button& above = button("above", Vec2(420.0f, 300.0f));
  // The hit test is asked after a frame has run, so that the system knows the widgets just
  // created.
  frame();
  EXPECT_EQ(system_->hitTest(Vec2(410.0f, 300.0f)), &above.entity());
  EXPECT_EQ(system_->hitTest(Vec2(355.0f, 300.0f)), &below.entity());
  EXPECT_EQ(system_->hitTest(Vec2(700.0f, 100.0f)), nullptr);
  // Switched off, it keeps no widgets that may be destroyed before it runs again.
  system_->entity().setActive(false);
  world_.destroy(above.entity());
  frame();
  // The lower button still exists at this point, so null shows that the system forgot its widgets
  // altogether and not merely the destroyed one.
  EXPECT_EQ(system_->hitTest(Vec2(410.0f, 300.0f)), nullptr);
}

TEST_F(UiTest, HidingAHeldButtonReleasesItOnce) {
  // The forward button: held to fly, released to cruise.
  Button& forward = button("forward", Vec2(400.0f, 300.0f));
  forward.onPress.push_back(OperationBinding{targetEntity_, "", "Press", {}});
  forward.onRelease.push_back(OperationBinding{targetEntity_, "", "Release", {}});
  // The finger lifts while the button is hidden in the first pass, and after it has been shown
  // again in the second. Neither may give a second release.
  for (bool releaseWhileHidden : {true, false}) {
    SCOPED_TRACE(releaseWhileHidden);
    // Both passes use the same target, so its counters start again from 0.
    target_->presses = target_->releases = target_->hits = 0;
    press(Vec2(400.0f, 300.0f));
    EXPECT_EQ(target_->presses, 1);
    forward.entity().setActive(false);  // the pause panel hides the flight buttons
    // The release must come from within setActive, before another frame. A paused game might
    // otherwise keep the helicopter accelerating.
    EXPECT_EQ(target_->releases, 1);
    if (!releaseWhileHidden) {
      forward.entity().setActive(true);
      frame();
    }
    release(Vec2(400.0f, 300.0f));
    forward.entity().setActive(true);
    frame();
    EXPECT_EQ(target_->releases, 1);  // nothing more when the finger lifts
    if (releaseWhileHidden) {
      EXPECT_EQ(target_->hits, 0);
    }
  }
}

}  // namespace
}  // namespace rs::test
