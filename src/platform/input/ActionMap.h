#pragma once
// The current bindings of every action, starting from the defaults. Rebinding a key or a
// button that another action of the same context holds swaps the two, so no binding is ever
// lost and no key drives two flight actions. Escape is kept for backing out of a rebind.

#include <array>
#include <cstdint>
#include <optional>

#include "platform/input/Actions.h"
#include "platform/input/Keys.h"

namespace rs {

class Input;

struct ActionBinding {
  Key key = Key::None;
  Key key2 = Key::None;
  std::optional<GamepadButton> pad;

  friend bool operator==(const ActionBinding&, const ActionBinding&) = default;
};

struct RebindResult {
  bool accepted = false;
  // The action that gave the key or button up and took the old one in exchange.
  std::optional<Action> swappedWith;
};

class ActionMap {
 public:
  ActionMap();

  const ActionBinding& binding(Action a) const { return bindings_[index(a)]; }
  // Sets a binding as it stands (loading the store); no swapping.
  void set(Action a, const ActionBinding& binding);
  void resetToDefaults();
  static ActionBinding defaults(Action a);

  // The player's rebind of the first key or of the button.
  RebindResult rebindKey(Action a, Key key);
  RebindResult rebindPad(Action a, GamepadButton button);
  // The action of `context` other than `except` that `key` (or `button`) drives, if any.
  std::optional<Action> keyUser(Key key, ActionContext context, std::optional<Action> except = {}) const;
  std::optional<Action> padUser(GamepadButton button, ActionContext context,
                                std::optional<Action> except = {}) const;

  // Grows with every change, so widgets know when to look their keys up again.
  std::uint32_t revision() const { return revision_; }

  // Any of the action's keys or its button: held now, went down or up this frame.
  bool held(const Input& input, Action a) const;
  bool down(const Input& input, Action a) const;
  bool up(const Input& input, Action a) const;

 private:
  static std::size_t index(Action a) { return static_cast<std::size_t>(a); }
  std::array<ActionBinding, kActionCount> bindings_{};
  std::uint32_t revision_ = 0;
};

}  // namespace rs
