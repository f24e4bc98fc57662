#pragma once
// The shared part of buttons, toggles and sliders: the interactable flag, the colour set that
// tints the target graphic by state, selection, and the key and gamepad button that press the
// widget without a pointer (with a small hint drawn on it). When several shown widgets share
// a key, the selected one takes it, else the topmost; the others neither react nor show it.
// The selected widget is also the keyboard and pad focus: arrows, Tab and the pad move it,
// Return, Space and pad A activate it (see UiSystem).

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/input/Input.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

namespace rs {

// The colour set of a selectable, by state.
struct ColorBlock {
  Color normalColor = colors::white;
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

enum class SelectionState : int { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public Component, public PointerHandler {
 public:
  bool interactable = true;
  // The graphic tinted by state; empty means the first graphic on the same entity.
  Ref<Graphic> targetGraphic;
  Color normalColor = ColorBlock{}.normalColor;
  Color highlightedColor = ColorBlock{}.highlightedColor;
  Color pressedColor = ColorBlock{}.pressedColor;
  Color selectedColor = ColorBlock{}.selectedColor;
  Color disabledColor = ColorBlock{}.disabledColor;
  // A key name ("space", "f", "up") and a gamepad button name ("a", "rightshoulder",
  // "righttrigger") that press the widget; empty for none.
  std::string key;
  std::string gamepadButton;
  // A named action ("fire", "boost", "confirm"): when set, the key and the gamepad button are
  // the player's bindings of it and follow a rebind at once; `key` and `gamepadButton` are
  // then unused.
  std::string action;
  bool showHint = true;

  ColorBlock colors() const;
  void setColors(const ColorBlock& block);

  // Marks this the selected widget of its world (the previous one is deselected).
  void Select();
  bool isSelected() const { return selected_; }
  // True while a pointer, the key or the gamepad button holds it down.
  bool isPressed() const { return pointersDown_ > 0 || keyHeld_ || buttonHeld_ || focusHeld_; }
  bool isHighlighted() const { return hovered_ > 0; }
  bool isInteractable() const;
  SelectionState state() const;
  Color stateColor() const;
  Graphic* resolvedTarget() const;

  // The hint text shown on the widget (key or gamepad button name), empty for none.
  std::string_view hintText() const;
  void drawHint(Canvas& canvas, const Rect& rect, float scale) const;

  void onEnable() override;
  void onDisable() override;
  void update() override;

  void onPointerEnter(const PointerEvent& e) override;
  void onPointerExit(const PointerEvent& e) override;
  void onPointerDown(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void onPointerClick(const PointerEvent& e) override;

 protected:
  // What each widget does when pressed, released and clicked (by pointer, key or button).
  virtual void pressed() {}
  virtual void released() {}
  virtual void clicked() {}
  // A focus move in `direction` (screen, y down) while focused: a widget that uses it (a
  // slider stepping its value) says true and the focus stays.
  virtual bool moveFocused(const Vec2& /*direction*/) { return false; }

 private:
  friend class UiSystem;
  void applyTint();
  void pollKeys();
  // Presses on a fresh `wentDown`, releases and clicks once not `stillDown`.
  void drive(bool& held, bool owns, bool wentDown, bool stillDown);
  // The focus keys (Return, Space, pad A) on the focused widget.
  void driveFocus(bool wentDown, bool stillDown) { drive(focusHeld_, true, wentDown, stillDown); }
  // Releases, without a click, what its key or gamepad button holds down.
  void letGoOfKeys();
  void parseNames();

  // Parsed forms of `key` and `gamepadButton`, refreshed when those change.
  std::string parsedKey_;
  std::string parsedButton_;
  std::string parsedAction_;
  std::optional<Action> action_;
  std::uint32_t bindingsRevision_ = 0;
  std::optional<Key> keyCode_;
  std::optional<GamepadButton> buttonCode_;
  std::string keyHint_;
  std::string buttonHint_;

  int pointersDown_ = 0;
  int hovered_ = 0;
  bool keyHeld_ = false;
  bool buttonHeld_ = false;
  bool focusHeld_ = false;
  // Set by the UI system: of the shown widgets sharing a key (or button), only one takes it.
  bool ownsKey_ = false;
  bool ownsButton_ = false;
  bool selected_ = false;
};

}  // namespace rs
