/*
 * Merges pointer, bound key or pad button, and focus key input into one pressed, released and
 * clicked sequence for the derived widget, and tints a graphic to match. Each source keeps its own
 * hold (a pointer count and three flags) and isPressed() joins them, so pressed() runs when the
 * first hold begins and released() when the last one ends. pollKeys() refreshes the parsed
 * bindings before it reads the input, then drive() turns the readings into presses and clicks. The
 * tint is worked out again from state() on each update, so a flag or colour written directly shows
 * at the next one.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cctype>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"

namespace rs {
namespace {

// Short labels that fit in a corner of a button.
std::string shortButtonName(GamepadButton b) {
  switch (b) {
    case GamepadButton::LeftShoulder:
      return "LB";
    case GamepadButton::RightShoulder:
      return "RB";
    case GamepadButton::LeftTrigger:
      return "LT";
    case GamepadButton::RightTrigger:
      return "RT";
    case GamepadButton::LeftStick:
      return "LS";
    case GamepadButton::RightStick:
      return "RS";
    case GamepadButton::DPadUp:
      return "D-UP";
    case GamepadButton::DPadDown:
      return "D-DOWN";
    case GamepadButton::DPadLeft:
      return "D-LEFT";
    case GamepadButton::DPadRight:
      return "D-RIGHT";
    default:
      break;
  }
  std::string s(gamepadButtonName(b));
  // The cast to unsigned char matters: toupper is undefined for a negative char other than EOF.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string shortKeyName(Key k) {
  std::string s(keyName(k));
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Alpha is left alone, so dimmed text turns grey rather than see-through.
Color scaled(const Color& c, float k) { return Color{c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace

ColorBlock Selectable::colors() const {
  return ColorBlock{normalColor, highlightedColor, pressedColor, selectedColor, disabledColor};
}

void Selectable::setColors(const ColorBlock& block) {
  normalColor = block.normalColor;
  highlightedColor = block.highlightedColor;
  pressedColor = block.pressedColor;
  selectedColor = block.selectedColor;
  disabledColor = block.disabledColor;
  applyTint();
}

// Selection goes through the UI system so that it can deselect the previous widget. Without one,
// only this widget's own flag is set.
void Selectable::Select() {
  if (UiSystem* system = world().findObjectOfType<UiSystem>()) {
    system->select(this);
  } else {
    selected_ = true;
  }
}

bool Selectable::isInteractable() const { return interactable && isActiveAndEnabled(); }

// The order of the tests is the priority: a selected widget under a pointer shows the highlighted
// colour, and a press overrides both. Only the flag is tested here, while isInteractable() also
// needs the component active and enabled.
SelectionState Selectable::state() const {
  if (!interactable) return SelectionState::Disabled;
  if (isPressed()) return SelectionState::Pressed;
  if (isHighlighted()) return SelectionState::Highlighted;
  if (selected_) return SelectionState::Selected;
  return SelectionState::Normal;
}

Color Selectable::stateColor() const {
  switch (state()) {
    case SelectionState::Disabled:
      return disabledColor;
    case SelectionState::Pressed:
      return pressedColor;
    case SelectionState::Highlighted:
      return highlightedColor;
    case SelectionState::Selected:
      return selectedColor;
    case SelectionState::Normal:
      break;
  }
  return normalColor;
}

Graphic* Selectable::resolvedTarget() const {
  if (Graphic* g = targetGraphic.get()) return g;
  // The fallback is for a reference that was left empty. One that is set but resolves to nothing
  // gives no target, so another graphic is not tinted in its place.
  if (targetGraphic == nullptr) return entity().getComponent<Graphic>();
  return nullptr;
}

void Selectable::applyTint() {
  if (Graphic* g = resolvedTarget()) g->setTint(stateColor());
}

void Selectable::onEnable() { applyTint(); }

void Selectable::onDisable() {
  // A hidden widget lets go of everything; a pointer released later finds nothing to undo.
  // A held one is released now: a flight button hidden under the pause panel while a finger
  // holds it must not leave its command stuck on.
  const bool wasPressed = isPressed();
  pointersDown_ = 0;
  hovered_ = 0;
  keyHeld_ = false;
  buttonHeld_ = false;
  focusHeld_ = false;
  // The holds are cleared first, so isPressed() is already false inside released(). No click
  // follows.
  if (wasPressed) released();
  // A hidden widget owns no key: shown again in the middle of a frame, it must not take a
  // press the widget that owned the key this frame has already answered.
  ownsKey_ = false;
  ownsButton_ = false;
  if (Graphic* g = resolvedTarget()) g->setTint(colors::white);
}

// Keys and buttons are polled by the UI system in the frame's input step.
void Selectable::update() { applyTint(); }

// Turns the names into codes and hint labels, redoing the work only when a string or the binding
// revision changed, since it runs on each poll. An unknown name is therefore logged once per
// change, not every frame.
void Selectable::parseNames() {
  if (parsedAction_ != action) {
    parsedAction_ = action;
    action_ = action.empty() ? std::nullopt : actionFromName(action);
    if (!action.empty() && !action_) log("unknown action '" + action + "' on " + entity().name());
    // Clearing the revision makes the bindings of the new action be read, and clearing the parsed
    // names makes non-empty `key` and `gamepadButton` be parsed again if no action applies.
    bindingsRevision_ = 0;
    parsedKey_.clear();
    parsedButton_.clear();
    keyCode_.reset();
    buttonCode_.reset();
  }
  if (action_) {
    const Input* input = services().input;
    if (!input) return;
    const ActionMap& map = input->actions();
    // Revision 0 stands for not read yet, so it never counts as up to date.
    if (bindingsRevision_ == map.revision() && bindingsRevision_ != 0) return;
    bindingsRevision_ = map.revision();
    const ActionBinding& b = map.binding(*action_);
    keyCode_ = b.key == Key::None ? std::nullopt : std::optional<Key>(b.key);
    buttonCode_ = b.pad;
    keyHint_ = keyCode_ ? shortKeyName(*keyCode_) : std::string();
    buttonHint_ = buttonCode_ ? shortButtonName(*buttonCode_) : std::string();
    return;
  }
  if (parsedKey_ != key) {
    parsedKey_ = key;
    keyCode_ = key.empty() ? std::nullopt : keyFromName(key);
    keyHint_ = keyCode_ ? shortKeyName(*keyCode_) : std::string();
    if (!key.empty() && !keyCode_) log("unknown key name '" + key + "' on " + entity().name());
  }
  if (parsedButton_ != gamepadButton) {
    parsedButton_ = gamepadButton;
    buttonCode_ = gamepadButton.empty() ? std::nullopt : gamepadButtonFromName(gamepadButton);
    buttonHint_ = buttonCode_ ? shortButtonName(*buttonCode_) : std::string();
    if (!gamepadButton.empty() && !buttonCode_) {
      log("unknown gamepad button name '" + gamepadButton + "' on " + entity().name());
    }
  }
}

void Selectable::pollKeys() {
  parseNames();
  const Input* input = services().input;
  if (!input) return;
  if (keyCode_) {
    // Key and button have separate hold flags, so letting go of one does not end the press while
    // the other is down.
    drive(keyHeld_, ownsKey_, input->getKeyDown(*keyCode_), input->getKey(*keyCode_));
  }
  if (buttonCode_) {
    drive(buttonHeld_, ownsButton_, input->getButtonDown(*buttonCode_),
          input->getButton(*buttonCode_));
  }
}

// Ownership is asked only when a press begins. A hold that has begun is followed to its release
// even if another widget has taken the key since.
void Selectable::drive(bool& held, bool owns, bool wentDown, bool stillDown) {
  // Only a fresh press counts: a widget shown while its key is held (the back key that opened
  // a panel) must not click when that key comes up.
  auto letGo = [&] {
    // The hold is dropped before isPressed() is asked, or it would count itself and released()
    // would not run. A widget made non-interactable during the hold is released but not clicked.
    held = false;
    if (!isPressed()) released();
    if (isInteractable()) clicked();
  };
  if (!held && owns && wentDown && isInteractable()) {
    // Read before `held` is set, because `held` is one of the flags isPressed() looks at.
    const bool first = !isPressed();
    held = true;
    if (first) pressed();
    if (!stillDown) letGo();  // pressed and released within one frame
  } else if (held && !stillDown) {
    letGo();
  }
}

void Selectable::letGoOfKeys() {
  // Without this exit, released() would run on a widget that was not pressed at all. A pointer
  // still down keeps the widget pressed below.
  if (!keyHeld_ && !buttonHeld_ && !focusHeld_) return;
  keyHeld_ = false;
  buttonHeld_ = false;
  focusHeld_ = false;
  if (!isPressed()) released();
}

std::string_view Selectable::hintText() const {
  const Input* input = services().input;
  // With a pad connected, a widget that has a button label shows that or nothing: it does not fall
  // back to the key when another widget owns the button. The view points into a member string, so
  // it must not be kept past the next parse.
  if (input && input->gamepadConnected() && !buttonHint_.empty()) {
    return ownsButton_ ? std::string_view(buttonHint_) : std::string_view();
  }
  return ownsKey_ ? std::string_view(keyHint_) : std::string_view();
}

void Selectable::drawHint(Canvas& canvas, const Rect& rect, float scale) const {
  if (!showHint) return;
  const std::string_view text = hintText();
  if (text.empty()) return;
  // At scale 1 the text is 13 pixels with 3.9 of padding, so the box is 16.9 high, flush with the
  // top right corner. At scale 0.5 the text would be 6.5 and is held at 10 to stay readable.
  const float pixels = std::max(10.0f, 13.0f * scale);
  const float pad = pixels * 0.3f;
  const Vec2 size = canvas.measureText(text, pixels);
  const Rect box{rect.x + rect.width - size.x - 2.0f * pad, rect.y, size.x + 2.0f * pad,
                 pixels + pad};
  const float dim = isInteractable() ? 1.0f : 0.5f;
  canvas.drawRect(box, Color{0.0f, 0.0f, 0.0f, 0.55f * dim});
  canvas.drawText(text, box, pixels, scaled(colors::white, dim), TextAlign::Center);
}

// A count rather than a flag: with two pointers over the widget, it stays highlighted until both
// have left.
void Selectable::onPointerEnter(const PointerEvent&) { ++hovered_; }

// Stops at zero because onDisable() clears the count, and an exit may still arrive for a pointer
// that entered before.
void Selectable::onPointerExit(const PointerEvent&) { hovered_ = std::max(0, hovered_ - 1); }

void Selectable::onPointerDown(const PointerEvent&) {
  if (!isInteractable()) return;
  const bool first = !isPressed();
  ++pointersDown_;
  if (first) pressed();
  applyTint();
}

void Selectable::onPointerUp(const PointerEvent&) {
  // Ignores the release of a press that was refused while not interactable, or already released by
  // onDisable().
  if (pointersDown_ <= 0) return;
  --pointersDown_;
  if (!isPressed()) released();
  applyTint();
}

void Selectable::onPointerClick(const PointerEvent&) {
  if (isInteractable()) clicked();
}

}  // namespace rs
