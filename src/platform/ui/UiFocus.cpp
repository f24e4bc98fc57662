// The keyboard and pad focus of the UI system: where it may rest, how keys move it, how it
// passes between screens and how its ring is drawn.

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiSystem.h"

namespace rs {
namespace {

// The stick counts as pushed past this deflection.
constexpr float kStickThreshold = 0.5f;
// Sideways offset weighs this much more than distance along the pressed direction, so the
// focus goes to the widget straight ahead before one diagonally nearer.
constexpr float kSidewaysWeight = 2.0f;

Vec2 centre(const Rect& r) { return Vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f); }

bool isInside(const Entity* e, const Entity& ancestor) {
  for (; e; e = e->parent()) {
    if (e == &ancestor) return true;
  }
  return false;
}

// The nearest canvas at or above a widget, shown or not.
const UiCanvas* canvasOf(const Selectable& s) {
  for (const Entity* e = &s.entity(); e; e = e->parent()) {
    if (const auto* c = e->getComponent<UiCanvas>()) return c;
  }
  return nullptr;
}

}  // namespace

const UiSystem::Focusable* UiSystem::focusableOf(const Selectable* s) const {
  if (!s) return nullptr;
  for (const Focusable& f : focusables_) {
    if (f.selectable == s) return &f;
  }
  return nullptr;
}

UiCanvas* UiSystem::focusScope() const {
  // The canvas drawn last that has a widget to focus.
  return focusables_.empty() ? nullptr : nodes_[focusables_.back().node].canvas;
}

bool UiSystem::covered(const Focusable& f) const {
  // A widget under a panel drawn above it (an options panel over the main buttons) cannot be
  // seen, so the focus does not go there. One scrolled out of its view can: the view follows.
  const Node& n = nodes_[f.node];
  const Vec2 c = centre(n.screen);
  if (n.clipped && !n.clip.contains(c)) return false;
  const std::size_t hit = hitNode(c);
  return hit < nodes_.size() && hit > f.node && !isInside(nodes_[hit].entity, *n.entity);
}

Selectable* UiSystem::firstFocusable(UiCanvas* scope, bool last) const {
  const std::size_t count = focusables_.size();
  for (std::size_t k = 0; k < count; ++k) {
    const Focusable& f = focusables_[last ? count - 1 - k : k];
    if (nodes_[f.node].canvas == scope && !covered(f)) return f.selectable;
  }
  return nullptr;
}

Selectable* UiSystem::nearestFocusable(UiCanvas* scope, const Vec2& point) const {
  Selectable* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const Focusable& f : focusables_) {
    if (nodes_[f.node].canvas != scope || covered(f)) continue;
    const Vec2 d = centre(nodes_[f.node].screen) - point;
    const float distance = glm::dot(d, d);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = f.selectable;
    }
  }
  return best;
}

Selectable* UiSystem::neighbour(UiCanvas* scope, const Selectable& from,
                                const Vec2& direction) const {
  const Focusable* origin = focusableOf(&from);
  if (!origin) return nullptr;
  const Vec2 start = centre(nodes_[origin->node].screen);
  Selectable* best = nullptr;
  float bestCost = std::numeric_limits<float>::max();
  for (const Focusable& f : focusables_) {
    if (f.selectable == &from || nodes_[f.node].canvas != scope || covered(f)) continue;
    const Vec2 d = centre(nodes_[f.node].screen) - start;
    const float along = glm::dot(d, direction);
    if (along <= 0.5f) continue;  // not in that direction
    const float sideways = std::abs(d.x * direction.y - d.y * direction.x);
    const float cost = along + kSidewaysWeight * sideways;
    if (cost < bestCost) {
      bestCost = cost;
      best = f.selectable;
    }
  }
  return best;
}

Selectable* UiSystem::tabNeighbour(UiCanvas* scope, const Selectable& from, bool backwards) const {
  const Focusable* origin = focusableOf(&from);
  if (!origin) return nullptr;
  const std::size_t count = focusables_.size();
  const auto at = static_cast<std::size_t>(origin - focusables_.data());
  // Round the list from the current widget, wrapping at the ends.
  for (std::size_t k = 1; k < count; ++k) {
    const std::size_t i = backwards ? (at + count - k) % count : (at + k) % count;
    const Focusable& f = focusables_[i];
    if (nodes_[f.node].canvas == scope && !covered(f)) return f.selectable;
  }
  return nullptr;
}

void UiSystem::handOverFocus(UiCanvas* scope) {
  UiCanvas* old = scope_.get();
  Selectable* current = selected_.get();
  std::erase_if(remembered_, [](const RememberedFocus& r) { return !r.canvas || !r.focus; });
  // The screen left keeps what it had focused: the one below for when the one above closes,
  // a closing one for when it opens again.
  if (old && current && canvasOf(*current) == old) {
    auto same = [&](const RememberedFocus& r) { return r.canvas.get() == old; };
    std::erase_if(remembered_, same);
    remembered_.push_back(RememberedFocus{old, current});
  }
  scope_ = scope;
  if (!scope || !current) return;  // nothing had the focus: the new screen starts without
  if (const Focusable* f = focusableOf(current); f && nodes_[f->node].canvas == scope) return;
  Selectable* next = nullptr;
  for (auto it = remembered_.begin(); it != remembered_.end(); ++it) {
    if (it->canvas.get() != scope) continue;
    const Focusable* f = focusableOf(it->focus.get());
    if (f && nodes_[f->node].canvas == scope && !covered(*f)) next = f->selectable;
    remembered_.erase(it);
    break;
  }
  select(next ? next : firstFocusable(scope, false));
}

void UiSystem::revealFocus() {
  Selectable* s = selected_.get();
  if (!s) return;
  const Node* item = nodeOf(&s->entity());
  if (!item) return;
  // The innermost scroll view around the widget scrolls the least that shows it whole.
  for (Entity* e = s->entity().parent(); e; e = e->parent()) {
    auto* sr = e->getComponent<ScrollRect>();
    if (!sr || !sr->isActiveAndEnabled() || !sr->content) continue;
    if (const Node* view = nodeOf(e)) {
      sr->reveal(item->screen, view->screen);
      layout();
    }
    return;
  }
}

void UiSystem::moveFocus(UiCanvas* scope, const Vec2& direction, int tab) {
  Selectable* current = selected_.get();
  const Focusable* f = focusableOf(current);
  if (!focusVisible_ || !f || nodes_[f->node].canvas != scope) {
    // The first key press shows where the focus is (or puts it on the first widget).
    focusVisible_ = true;
    if (!f || nodes_[f->node].canvas != scope) select(firstFocusable(scope, tab < 0));
    revealFocus();
    return;
  }
  Selectable* next = nullptr;
  if (tab != 0) {
    next = tabNeighbour(scope, *current, tab < 0);
  } else {
    if (current->moveFocused(direction)) return;
    next = neighbour(scope, *current, direction);
  }
  if (!next) return;
  select(next);
  revealFocus();
}

void UiSystem::updateFocus(const Input& input) {
  UiCanvas* scope = focusScope();
  const bool scopeChanged = scope != scope_.get();
  if (scopeChanged) handOverFocus(scope);

  // A focused widget that went away (hidden, switched off, made non-interactable, covered by
  // its own screen's panel) hands the focus to the nearest one left.
  Selectable* current = selected_.get();
  if (const Focusable* f = focusableOf(current)) {
    lastFocusRect_ = nodes_[f->node].screen;
  } else if (current && scope) {
    const Node* still = nodeOf(&current->entity());
    select(nearestFocusable(scope, centre(still ? still->screen : lastFocusRect_)));
  }

  // Directions: arrows, d-pad and the left stick; keys a shown widget names stay its own.
  auto keyFree = [&](Key k) { return keyOwners_[static_cast<std::size_t>(k)] == nullptr; };
  auto buttonFree = [&](GamepadButton b) {
    return buttonOwners_[static_cast<std::size_t>(b)] == nullptr;
  };
  bool fresh = false;
  Vec2 direction(0.0f);
  auto key = [&](Key k, Vec2 d) {
    if (!keyFree(k)) return;
    if (input.getKey(k) || input.getKeyDown(k)) direction = d;
    fresh = fresh || input.getKeyDown(k);
  };
  auto pad = [&](GamepadButton b, Vec2 d) {
    if (!buttonFree(b)) return;
    if (input.getButton(b) || input.getButtonDown(b)) direction = d;
    fresh = fresh || input.getButtonDown(b);
  };
  const float sx = input.axis(GamepadAxis::LeftX);
  const float sy = input.axis(GamepadAxis::LeftY);
  if (std::max(std::abs(sx), std::abs(sy)) > kStickThreshold) {
    direction = std::abs(sx) >= std::abs(sy) ? Vec2(sx > 0.0f ? 1.0f : -1.0f, 0.0f)
                                             : Vec2(0.0f, sy > 0.0f ? -1.0f : 1.0f);
  }
  key(Key::Left, Vec2(-1.0f, 0.0f));
  key(Key::Right, Vec2(1.0f, 0.0f));
  key(Key::Up, Vec2(0.0f, -1.0f));
  key(Key::Down, Vec2(0.0f, 1.0f));
  pad(GamepadButton::DPadLeft, Vec2(-1.0f, 0.0f));
  pad(GamepadButton::DPadRight, Vec2(1.0f, 0.0f));
  pad(GamepadButton::DPadUp, Vec2(0.0f, -1.0f));
  pad(GamepadButton::DPadDown, Vec2(0.0f, 1.0f));

  if (!scope || (scopeChanged && !fresh)) {
    // A direction already held when a screen comes up (the arrows flying the helicopter as
    // the end panel opens) waits for its release before it moves anything.
    heldDirection_ = direction;
    repeatTimer_ = std::numeric_limits<float>::max();
    if (!scope) return;
  }
  const float dt = time().unscaledDeltaTime();
  bool step = false;
  if (direction == Vec2(0.0f)) {
    heldDirection_ = direction;
  } else if (fresh || direction != heldDirection_) {
    heldDirection_ = direction;
    repeatTimer_ = navigationRepeatDelay;
    step = true;
  } else {
    repeatTimer_ -= dt;
    if (repeatTimer_ <= 0.0f) {
      repeatTimer_ = std::max(0.01f, navigationRepeatInterval);
      step = true;
    }
  }
  int tab = 0;
  if (keyFree(Key::Tab) && input.getKeyDown(Key::Tab)) {
    tab = input.getKey(Key::LeftShift) || input.getKey(Key::RightShift) ? -1 : 1;
  }
  if (step || tab != 0) moveFocus(scope, direction, tab);

  // Return, Space and pad A press the focused widget while the ring shows; pad A with nobody
  // owning it shows the ring.
  const bool wentDown = input.getKeyDown(Key::Return) || input.getKeyDown(Key::Space) ||
                        input.getButtonDown(GamepadButton::A);
  const bool stillDown = input.getKey(Key::Return) || input.getKey(Key::Space) ||
                         input.getButton(GamepadButton::A);
  current = selected_.get();
  const Focusable* f = focusableOf(current);
  if (current && (current->focusHeld_ || (focusVisible_ && f && nodes_[f->node].canvas == scope))) {
    current->driveFocus(focusVisible_ && wentDown, stillDown);
  } else if (!focusVisible_ && input.getButtonDown(GamepadButton::A) &&
             buttonFree(GamepadButton::A)) {
    moveFocus(scope, Vec2(0.0f), 0);
  }
}

void UiSystem::drawFocusRing(Canvas& canvas, const Node& n) const {
  const float w = std::max(2.0f, focusWidth * n.scale);
  const Rect& r = n.screen;
  UiDrawContext context{canvas, r, n.clip, n.clipped, n.scale, 1.0f};
  const Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
  // Four bars just outside the widget, so its own look (and its hover tint) stays visible.
  drawClippedRect(context, Rect{r.x - w, r.y - w, r.width + 2.0f * w, w}, focusColor, 0, uv);
  drawClippedRect(context, Rect{r.x - w, r.y + r.height, r.width + 2.0f * w, w}, focusColor, 0, uv);
  drawClippedRect(context, Rect{r.x - w, r.y, w, r.height}, focusColor, 0, uv);
  drawClippedRect(context, Rect{r.x + r.width, r.y, w, r.height}, focusColor, 0, uv);
}

}  // namespace rs
