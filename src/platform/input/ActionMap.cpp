/*
 * Keeps one binding per action and answers whether an action is held, went down or went up by
 * asking an Input about that binding's keys and button. The constructor fills the bindings from
 * the action table. A rebind looks through keyUser() or padUser() for another action of the same
 * context with the wanted input, hands it the old one, then stores the new one. Changes raise a
 * revision number that readers can compare.
 */
#include "platform/input/ActionMap.h"

#include "platform/input/Input.h"

namespace rs {

ActionMap::ActionMap() { resetToDefaults(); }

ActionBinding ActionMap::defaults(Action a) {
  const ActionInfo& info = actionInfo(a);
  return ActionBinding{info.key, info.key2, info.pad};
}

// Can leave two actions of one context on the same key, because nothing is checked here. The
// revision rises even when the binding is unchanged.
void ActionMap::set(Action a, const ActionBinding& binding) {
  bindings_[index(a)] = binding;
  ++revision_;
}

void ActionMap::resetToDefaults() {
  for (const ActionInfo& info : actionTable()) bindings_[index(info.action)] = defaults(info.action);
  ++revision_;
}

std::optional<Action> ActionMap::keyUser(Key key, ActionContext context,
                                         std::optional<Action> except) const {
  // Unused key slots hold None, so a search for None would match the first action without a second
  // key.
  if (key == Key::None) return std::nullopt;
  for (const ActionInfo& info : actionTable()) {
    if (info.context != context || info.action == except) continue;
    const ActionBinding& b = bindings_[index(info.action)];
    if (b.key == key || b.key2 == key) return info.action;
  }
  return std::nullopt;
}

// Needs no guard like the one in keyUser(): an empty pad compares unequal to any button.
std::optional<Action> ActionMap::padUser(GamepadButton button, ActionContext context,
                                         std::optional<Action> except) const {
  for (const ActionInfo& info : actionTable()) {
    if (info.context != context || info.action == except) continue;
    if (bindings_[index(info.action)].pad == button) return info.action;
  }
  return std::nullopt;
}

// Fire (F) rebound to R: keyUser() finds Rockets, which gets F. Forward (E) rebound to Up: Tilt Up
// holds it as second key, so E lands in that slot and W stays.
RebindResult ActionMap::rebindKey(Action a, Key key) {
  if (key == Key::None || key == Key::Count || key == Key::Escape) return {};
  ActionBinding& mine = bindings_[index(a)];
  RebindResult result{true, std::nullopt};
  if (mine.key == key) return result;
  const Key old = mine.key;
  if (mine.key2 == key) {
    // Its own second key becomes the first: the two trade places.
    mine.key2 = old;
  } else if (auto other = keyUser(key, actionInfo(a).context, a)) {
    ActionBinding& theirs = bindings_[index(*other)];
    (theirs.key == key ? theirs.key : theirs.key2) = old;
    // A second key equal to the new first one would only repeat it.
    if (theirs.key2 == theirs.key) theirs.key2 = Key::None;
    result.swappedWith = other;
  }
  mine.key = key;
  ++revision_;
  return result;
}

RebindResult ActionMap::rebindPad(Action a, GamepadButton button) {
  if (button == GamepadButton::Count) return {};
  ActionBinding& mine = bindings_[index(a)];
  RebindResult result{true, std::nullopt};
  if (mine.pad == button) return result;
  if (auto other = padUser(button, actionInfo(a).context, a)) {
    // mine.pad must still be the old button here, so the swap comes before the new one is stored.
    bindings_[index(*other)].pad = mine.pad;
    result.swappedWith = other;
  }
  mine.pad = button;
  ++revision_;
  return result;
}

bool ActionMap::held(const Input& input, Action a) const {
  const ActionBinding& b = binding(a);
  return (b.key != Key::None && input.getKey(b.key)) ||
         (b.key2 != Key::None && input.getKey(b.key2)) || (b.pad && input.getButton(*b.pad));
}

// Edges belong to the single keys, not the action: pressing the second key while the first is held
// reports down again.
bool ActionMap::down(const Input& input, Action a) const {
  const ActionBinding& b = binding(a);
  return (b.key != Key::None && input.getKeyDown(b.key)) ||
         (b.key2 != Key::None && input.getKeyDown(b.key2)) ||
         (b.pad && input.getButtonDown(*b.pad));
}

bool ActionMap::up(const Input& input, Action a) const {
  const ActionBinding& b = binding(a);
  return (b.key != Key::None && input.getKeyUp(b.key)) ||
         (b.key2 != Key::None && input.getKeyUp(b.key2)) || (b.pad && input.getButtonUp(*b.pad));
}

}  // namespace rs
