#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenAnchor.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TiltIndicator.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiLayout.h"

namespace rs {
namespace {

// A press that moves this far (pixels) hands the pointer to an enclosing scroll view.
constexpr float kDragThreshold = 8.0f;
constexpr std::size_t kExpectedPointers = 8;
// What lies inside a non-interactable button (its caption, an icon) fades this much with it.
constexpr float kDisabledContentAlpha = 0.5f;

template <class Fn>
void forEachHandler(Entity& entity, Fn fn) {
  // By index: a handler may add components to this entity.
  for (std::size_t i = 0; i < entity.components().size(); ++i) {
    Component* c = entity.components()[i].get();
    if (!c->isActiveAndEnabled()) continue;
    if (auto* h = componentAs<PointerHandler>(c)) fn(*h);
  }
}

bool hasHandler(const Entity& entity, HandlerKind kind) {
  for (const auto& c : entity.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (const auto* h = componentAs<PointerHandler>(c.get())) {
      if (kind == HandlerKind::Any || (kind == HandlerKind::Drag && h->handlesDrag()) ||
          (kind == HandlerKind::Scroll && h->handlesScroll())) {
        return true;
      }
    }
  }
  return false;
}

bool blocksPointers(const Entity& entity) {
  for (const auto& c : entity.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (const auto* g = componentAs<Graphic>(c.get()); g && g->raycastTarget) return true;
    if (componentAs<PointerHandler>(c.get())) return true;
  }
  return false;
}

}  // namespace

Vec2 UiSystem::screenSize() const {
  if (screenSize_.x > 0.0f && screenSize_.y > 0.0f) return screenSize_;
  if (const Input* input = services().input) return input->screenSize();
  if (const Renderer* renderer = services().renderer) return renderer->screenSize();
  if (canvas_) return canvas_->size();
  return Vec2(0.0f);
}

void UiSystem::collectCanvases() {
  canvases_.clear();
  const ComponentClass* canvasClass = world().registry().find(typeid(UiCanvas));
  if (!canvasClass) return;
  for (Component* c : world().componentsOf(*canvasClass)) {
    if (!c->isActiveAndEnabled()) continue;
    // A canvas inside another canvas is laid out as part of it.
    const Entity* parent = c->entity().parent();
    if (parent && parent->getComponentInParent<UiCanvas>()) continue;
    canvases_.push_back(static_cast<UiCanvas*>(c));
  }
  // Insertion sort keeps creation order among equal orders and needs no buffer.
  for (std::size_t i = 1; i < canvases_.size(); ++i) {
    UiCanvas* c = canvases_[i];
    std::size_t j = i;
    for (; j > 0 && canvases_[j - 1]->sortingOrder > c->sortingOrder; --j) {
      canvases_[j] = canvases_[j - 1];
    }
    canvases_[j] = c;
  }
}

void UiSystem::layout() {
  collectCanvases();
  nodes_.clear();
  const Vec2 screen = screenSize();
  layoutScreen_ = screen;
  const Rect root{0.0f, 0.0f, screen.x, screen.y};
  for (UiCanvas* canvas : canvases_) {
    Inherited top;
    top.parent = root;
    top.clip = root;
    top.scale = canvas->scaleFor(screen);
    top.viewport = root;
    top.canvas = canvas;
    layoutSubtree(canvas->entity(), true, top);
  }
  assignKeys();
}

void UiSystem::assignKeys() {
  keyOwners_.fill(nullptr);
  buttonOwners_.fill(nullptr);
  selectables_.clear();
  focusables_.clear();
  // Later nodes are on top; a selected widget keeps its key against those above it.
  auto claim = [](Selectable*& slot, Selectable* s) {
    if (!slot || !slot->selected_ || s->selected_) slot = s;
  };
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const Node& n = nodes_[i];
    for (const auto& c : n.entity->components()) {
      auto* s = componentAs<Selectable>(c.get());
      if (!s || !s->isActiveAndEnabled()) continue;
      s->parseNames();
      s->ownsKey_ = false;
      s->ownsButton_ = false;
      selectables_.push_back(s);
      if (!s->interactable) continue;
      if (n.canvas && n.canvas->navigation) focusables_.push_back(Focusable{s, i});
      if (s->keyCode_) claim(keyOwners_[static_cast<std::size_t>(*s->keyCode_)], s);
      if (s->buttonCode_) claim(buttonOwners_[static_cast<std::size_t>(*s->buttonCode_)], s);
    }
  }
  // While the ring shows, the focus keys activate the focused widget, whoever names them.
  if (focusVisible_ && focusableOf(selected_.get())) {
    keyOwners_[static_cast<std::size_t>(Key::Return)] = nullptr;
    keyOwners_[static_cast<std::size_t>(Key::Space)] = nullptr;
    buttonOwners_[static_cast<std::size_t>(GamepadButton::A)] = nullptr;
  }
  for (Selectable* s : keyOwners_) {
    if (s) s->ownsKey_ = true;
  }
  for (Selectable* s : buttonOwners_) {
    if (s) s->ownsButton_ = true;
  }
}

void UiSystem::placeScrollContent(ScrollRect& sr, RectTransform& rt, Rect& rect,
                                  const Inherited& from) const {
  // Place the content so the normalised positions show the matching part of it.
  const Rect& view = from.viewport;
  if (sr.horizontal) {
    const float hidden = std::max(0.0f, rect.width - view.width);
    sr.horizontalNormalizedPosition = std::clamp(sr.horizontalNormalizedPosition, 0.0f, 1.0f);
    sr.hiddenWidth_ = hidden;
    const float shift = (view.x - hidden * sr.horizontalNormalizedPosition) - rect.x;
    rect.x += shift;
    if (from.scale > 0.0f) rt.anchoredPosition.x += shift / from.scale;
  } else {
    sr.hiddenWidth_ = 0.0f;
  }
  if (sr.vertical) {
    const float hidden = std::max(0.0f, rect.height - view.height);
    sr.verticalNormalizedPosition = std::clamp(sr.verticalNormalizedPosition, 0.0f, 1.0f);
    sr.hiddenHeight_ = hidden;
    const float shift = (view.y - hidden * (1.0f - sr.verticalNormalizedPosition)) - rect.y;
    rect.y += shift;
    if (from.scale > 0.0f) rt.anchoredPosition.y -= shift / from.scale;  // rects are y up
  } else {
    sr.hiddenHeight_ = 0.0f;
  }
}

void UiSystem::layoutSubtree(Entity& entity, bool root, const Inherited& from) {
  if (!entity.activeInHierarchy()) return;
  RectTransform* rt = entity.getComponent<RectTransform>();
  // A root canvas covers the screen; everything below resolves in its parent's rect, and an
  // entity without a rect transform takes its parent's rect whole.
  Rect rect = from.parent;
  float childScale = from.scale;
  if (rt && !root) {
    // A widget over a world point follows it at every layout, the one before drawing too.
    auto* anchor = entity.getComponent<ScreenAnchor>();
    if (anchor && anchor->isActiveAndEnabled()) anchor->place(from.parent, from.scale, layoutScreen_);
    rect = resolveRect(*rt, from.parent, from.scale);
    // The entity's own scale (a pulsing button, a panel popping in) grows it about its pivot
    // and everything inside it.
    const Vec3& own = entity.transform().localScale();
    if (own.x != 1.0f || own.y != 1.0f) {
      const float px = rect.x + rect.width * rt->pivot.x;
      const float py = rect.y + rect.height * (1.0f - rt->pivot.y);
      rect = Rect{px - (px - rect.x) * own.x, py - (py - rect.y) * own.y, rect.width * own.x,
                  rect.height * own.y};
      childScale = from.scale * std::min(own.x, own.y);
    }
  }
  if (from.scroller && rt && rt == from.scroller->content.get()) {
    placeScrollContent(*from.scroller, *rt, rect, from);
  }
  if (rt) {
    rt->screenRect_ = rect;
    rt->canvasScale_ = from.scale;
  }
  UiCanvas* canvas = from.canvas;
  if (auto* own = entity.getComponent<UiCanvas>(); own && own->isActiveAndEnabled()) canvas = own;
  nodes_.push_back(Node{&entity, rt, rect, from.clip, from.clipped, childScale,
                        blocksPointers(entity), canvas, from.alpha});

  Inherited inner = from;
  inner.parent = rect;
  inner.scale = childScale;
  inner.canvas = canvas;
  auto clipTo = [&](const Rect& r) {
    inner.clip = from.clipped ? intersect(from.clip, r) : r;
    inner.clipped = true;
  };
  if (ScrollRect* sr = entity.getComponent<ScrollRect>(); sr && sr->isActiveAndEnabled()) {
    inner.scroller = sr;
    inner.viewport = rect;
    clipTo(rect);
    if (!sr->content) {
      sr->hiddenWidth_ = 0.0f;
      sr->hiddenHeight_ = 0.0f;
    }
  }
  if (auto* mask = entity.getComponent<RectMask>(); mask && mask->isActiveAndEnabled()) {
    clipTo(rect);
  }
  if (auto* s = entity.getComponent<Selectable>(); s && s->isActiveAndEnabled() && !s->interactable) {
    inner.alpha *= kDisabledContentAlpha;
  }
  for (std::size_t i = 0; i < entity.children().size(); ++i) {
    layoutSubtree(*entity.children()[i], false, inner);
  }
}

std::size_t UiSystem::hitNode(const Vec2& screenPoint) const {
  // Later nodes draw on top, so the search runs backwards.
  for (std::size_t i = nodes_.size(); i-- > 0;) {
    const Node& n = nodes_[i];
    if (!n.hittable || !n.screen.contains(screenPoint)) continue;
    if (n.clipped && !n.clip.contains(screenPoint)) continue;
    return i;
  }
  return nodes_.size();
}

Entity* UiSystem::hitTest(const Vec2& screenPoint) const {
  const std::size_t i = hitNode(screenPoint);
  return i < nodes_.size() ? nodes_[i].entity : nullptr;
}

Entity* UiSystem::handlerFrom(Entity* hit, HandlerKind kind) const {
  for (Entity* e = hit; e; e = e->parent()) {
    if (hasHandler(*e, kind)) return e;
    if (e->getComponent<UiCanvas>()) break;  // pointers stay inside their canvas
  }
  return nullptr;
}

const UiSystem::Node* UiSystem::nodeOf(const Entity* entity) const {
  for (const Node& n : nodes_) {
    if (n.entity == entity) return &n;
  }
  return nullptr;
}

PointerEvent UiSystem::eventFor(const Pointer& p, const Vec2& delta, const Entity* target) const {
  PointerEvent e;
  e.pointerId = p.id;
  e.mouse = p.mouse;
  e.position = p.position;
  e.pressPosition = p.pressPosition;
  e.delta = delta;
  if (const Node* n = nodeOf(target)) {
    e.rect = n->screen;
    e.scale = n->scale;
  }
  return e;
}

UiSystem::Pointer& UiSystem::pointerFor(std::int64_t id, bool mouse) {
  for (Pointer& p : pointers_) {
    if (p.id == id && p.mouse == mouse) return p;
  }
  if (pointers_.capacity() < kExpectedPointers) pointers_.reserve(kExpectedPointers);
  Pointer fresh;
  fresh.id = id;
  fresh.mouse = mouse;
  pointers_.push_back(std::move(fresh));
  return pointers_.back();
}

void UiSystem::setHover(Pointer& p, Entity* target) {
  Entity* old = p.hover.get();
  if (old == target) return;
  const PointerEvent e = eventFor(p, Vec2(0.0f), old ? old : target);
  if (old) forEachHandler(*old, [&](PointerHandler& h) { h.onPointerExit(e); });
  p.hover = target;
  if (target) {
    const PointerEvent enter = eventFor(p, Vec2(0.0f), target);
    forEachHandler(*target, [&](PointerHandler& h) { h.onPointerEnter(enter); });
  }
}

void UiSystem::pointerMoved(Pointer& p, const Vec2& position) {
  const Vec2 delta = position - p.position;
  p.position = position;
  Entity* hit = hitTest(position);
  p.overUi = hit != nullptr;
  // The mouse hovers all the time; a finger only while it touches.
  if (p.mouse || p.down) setHover(p, handlerFrom(hit, HandlerKind::Any));
  if (!p.down) return;
  if (!p.dragging && p.drag && glm::length(position - p.pressPosition) > kDragThreshold) {
    p.dragging = true;
    if (p.drag.get() != p.press.get()) {
      // A scroll view takes over: the widget pressed first is let go without a click.
      if (Entity* pressed = p.press.get()) {
        const PointerEvent e = eventFor(p, Vec2(0.0f), pressed);
        forEachHandler(*pressed, [&](PointerHandler& h) { h.onPointerUp(e); });
      }
      p.press.reset();
      p.clickCancelled = true;
    }
  }
  if (p.dragging && delta != Vec2(0.0f)) {
    if (Entity* target = p.drag.get()) {
      const PointerEvent e = eventFor(p, delta, target);
      forEachHandler(*target, [&](PointerHandler& h) { h.onDrag(e); });
    }
  }
}

void UiSystem::pointerPressed(Pointer& p) {
  p.down = true;
  p.pressPosition = p.position;
  p.clickCancelled = false;
  Entity* hit = hitTest(p.position);
  p.overUi = hit != nullptr;
  Entity* target = handlerFrom(hit, HandlerKind::Any);
  setHover(p, target);
  p.press = target;
  if (target) {
    const PointerEvent e = eventFor(p, Vec2(0.0f), target);
    forEachHandler(*target, [&](PointerHandler& h) { h.onPointerDown(e); });
  }
  // Widgets that follow the pointer get it at once; a scroll view behind a button gets it
  // once the pointer has moved far enough.
  Entity* dragger = handlerFrom(hit, HandlerKind::Drag);
  p.drag = dragger;
  p.dragging = dragger && dragger == target;
}

void UiSystem::pointerReleased(Pointer& p) {
  const Vec2 none(0.0f);
  if (Entity* pressed = p.press.get()) {
    const PointerEvent e = eventFor(p, none, pressed);
    forEachHandler(*pressed, [&](PointerHandler& h) { h.onPointerUp(e); });
    // A click needs the release over the widget that went down (it may have been hidden or
    // removed by its own press).
    if (!p.clickCancelled && p.press.get() == pressed && pressed->activeInHierarchy() &&
        handlerFrom(hitTest(p.position), HandlerKind::Any) == pressed) {
      forEachHandler(*pressed, [&](PointerHandler& h) { h.onPointerClick(e); });
    }
  }
  if (p.dragging) {
    if (Entity* dragged = p.drag.get()) {
      const PointerEvent e = eventFor(p, none, dragged);
      forEachHandler(*dragged, [&](PointerHandler& h) { h.onEndDrag(e); });
    }
  }
  p.down = false;
  p.dragging = false;
  p.clickCancelled = false;
  p.press.reset();
  p.drag.reset();
  if (!p.mouse) setHover(p, nullptr);
}

void UiSystem::processPointers(const Input& input) {
  // Pointers come in the input's pixels, y up; layout may use another screen size.
  const Vec2 layoutSize = screenSize();
  const Vec2 inputSize = input.screenSize();
  const Vec2 k = inputSize.x > 0.0f && inputSize.y > 0.0f ? layoutSize / inputSize : Vec2(1.0f);
  auto toScreen = [&](const Vec2& v) { return Vec2(v.x * k.x, (inputSize.y - v.y) * k.y); };
  for (Pointer& p : pointers_) p.seen = false;
  // The mouse or a finger in use hides the focus ring until a key or the pad is used again.
  if (input.touchCount() > 0 || input.getMouseButtonDown(0) || input.mouseWheel() != Vec2(0.0f)) {
    focusVisible_ = false;
  }

  for (const Touch& t : input.touches()) {
    Pointer& p = pointerFor(t.id, false);
    p.seen = true;
    const Vec2 pos = toScreen(t.position);
    if (t.phase == TouchPhase::Began && !p.down) {
      p.position = pos;
      pointerPressed(p);
    } else if (t.phase == TouchPhase::Ended) {
      if (!p.down) {  // went down and up within one frame
        p.position = pos;
        pointerPressed(p);
      } else {
        pointerMoved(p, pos);
      }
      pointerReleased(p);
    } else if (p.down) {
      pointerMoved(p, pos);
    }
  }

  // The mouse counts only while no finger touches: the first finger also moves the pointer.
  if (input.touchCount() == 0) {
    Pointer& p = pointerFor(kMousePointer, true);
    p.seen = true;
    const Vec2 at = toScreen(input.pointerPosition());
    if (at != p.position) focusVisible_ = false;
    pointerMoved(p, at);
    if (input.getMouseButtonDown(0) && !p.down) pointerPressed(p);
    if (p.down && (input.getMouseButtonUp(0) || !input.getMouseButton(0))) pointerReleased(p);
    if (input.mouseWheel() != Vec2(0.0f)) {
      if (Entity* scroller = handlerFrom(hitTest(p.position), HandlerKind::Scroll)) {
        PointerEvent e = eventFor(p, Vec2(0.0f), scroller);
        e.wheel = input.mouseWheel();
        forEachHandler(*scroller, [&](PointerHandler& h) {
          if (h.handlesScroll()) h.onScroll(e);
        });
      }
    }
  }

  // Pointers that vanished (finger lifted unseen, mouse handed over to touch) let go quietly.
  overUi_ = false;
  for (std::size_t i = 0; i < pointers_.size();) {
    Pointer& p = pointers_[i];
    if (!p.seen) {
      p.clickCancelled = true;
      if (p.down) pointerReleased(p);
      setHover(p, nullptr);
      pointers_.erase(pointers_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if ((p.overUi && (p.mouse || p.down)) || p.press || p.drag) overUi_ = true;
    ++i;
  }
}

void UiSystem::select(Selectable* s) {
  if (Selectable* old = selected_.get(); old && old != s) {
    old->selected_ = false;
    // Return held while the focus moves on lets go of the old widget without a click.
    if (old->focusHeld_) {
      old->focusHeld_ = false;
      if (!old->isPressed()) old->released();
    }
  }
  selected_ = s;
  if (s) s->selected_ = true;
}

void UiSystem::routeInput(World& /*world*/) {
  if (!isActiveAndEnabled()) return;
  layout();
  const Input* input = services().input;
  if (!input) return;
  processPointers(*input);
  updateFocus(*input);
  pollKeys();
}

void UiSystem::pollKeys() {
  auto laidOut = [this](const Selectable* s) {
    return std::find(selectables_.begin(), selectables_.end(), s) != selectables_.end();
  };
  // After the pointers, bottom to top. A press may hide a widget on the list: it has let go
  // of its keys then, and is skipped.
  for (std::size_t i = 0; i < selectables_.size(); ++i) {
    Selectable* s = selectables_[i];
    if (s->isActiveAndEnabled()) s->pollKeys();
  }
  for (const Ref<Selectable>& ref : held_) {
    Selectable* s = ref.get();
    if (s && s->isActiveAndEnabled() && !laidOut(s)) s->pollKeys();
  }
  auto heldDown = [](const Selectable* s) {
    return s && (s->keyHeld_ || s->buttonHeld_ || s->focusHeld_);
  };
  std::erase_if(held_, [&](const Ref<Selectable>& ref) { return !heldDown(ref.get()); });
  for (Selectable* s : selectables_) {
    if (heldDown(s) && std::find(held_.begin(), held_.end(), s) == held_.end()) {
      held_.emplace_back(s);
    }
  }
}

void UiSystem::onEnable() { world().setInputRouter(this); }

void UiSystem::draw(Canvas& canvas) {
  // Lay out again: late updates may have moved widgets since the frame's pointer pass.
  layout();
  const Entity* focused = focusVisible_ && focusableOf(selected_.get()) ? &selected_->entity() : nullptr;
  for (const Node& n : nodes_) {
    if (n.clipped) {
      const Rect shown = intersect(n.screen, n.clip);
      if (shown.width <= 0.0f || shown.height <= 0.0f) continue;
      // Rects are trimmed to the clip; text, gauges and lines are cut by the canvas.
      canvas.setClip(n.clip);
    } else {
      canvas.clearClip();
    }
    Entity& e = *n.entity;
    for (std::size_t i = 0; i < e.components().size(); ++i) {
      Component* c = e.components()[i].get();
      if (!c->isActiveAndEnabled()) continue;
      if (auto* g = componentAs<Graphic>(c)) {
        UiDrawContext context{canvas, n.screen, n.clip, n.clipped, n.scale, n.alpha};
        g->draw(context);
      }
    }
    if (&e == focused) drawFocusRing(canvas, n);
    for (std::size_t i = 0; i < e.components().size(); ++i) {
      Component* c = e.components()[i].get();
      if (!c->isActiveAndEnabled()) continue;
      if (auto* s = componentAs<Selectable>(c)) s->drawHint(canvas, n.screen, n.scale);
    }
  }
  canvas.clearClip();
  const Input* input = services().input;
  if (showTiltIndicator && input && input->accelerationEmulated()) {
    if (!disc_) disc_ = makeSprite(SpriteShape::Circle, 64, 64);
    const Vec2 screen = screenSize();
    const float size = std::max(32.0f, std::min(screen.x, screen.y) * 0.08f);
    const Rect area{8.0f, screen.y - size - 8.0f, size, size};
    drawTiltIndicator(canvas, input->acceleration(), area, disc_->textureFor(canvas));
  }
}

void UiSystem::onGui() {
  if (canvas_) {
    draw(*canvas_);
  } else if (Renderer* renderer = services().renderer) {
    draw(renderer->canvas());
  }
}

void UiSystem::onDisable() {
  if (world().inputRouter() == this) {
    // Another UI system (a scene's own, or the one kept across loads) takes the widgets'
    // input over, so no scene change leaves the buttons deaf.
    world().setInputRouter(nullptr);
    for (Component* c : world().components()) {
      auto* other = dynamic_cast<UiSystem*>(c);
      if (other && other != this && !other->destroyed() && other->isActiveAndEnabled()) {
        world().setInputRouter(other);
        break;
      }
    }
  }
  // Keys held on widgets are let go of now: their release would not reach them while the
  // system is off, and a flight button must not stay pressed.
  for (const Ref<Selectable>& ref : held_) {
    if (Selectable* s = ref.get()) s->letGoOfKeys();
  }
  // Let go of every pointer so no widget stays pressed while the system is off.
  for (Pointer& p : pointers_) {
    p.clickCancelled = true;
    if (p.down) pointerReleased(p);
    setHover(p, nullptr);
  }
  pointers_.clear();
  held_.clear();
  overUi_ = false;
  focusables_.clear();
  heldDirection_ = Vec2(0.0f);
  // The last layout names widgets that may be destroyed before the system runs again.
  nodes_.clear();
  canvases_.clear();
}

UiSystem& ensureUiSystem(World& world) {
  if (UiSystem* existing = world.findObjectOfType<UiSystem>()) return *existing;
  Entity& holder = world.createEntity("UiSystem");
  holder.setScene(kPersistentScene);
  return holder.addComponent<UiSystem>();
}

}  // namespace rs
