#pragma once
// Runs the widgets of a world: after the frame's starts and before its physics steps, it lays
// out every shown canvas, routes the mouse and every touch to the topmost widget under it and
// hands keys and gamepad buttons to the widgets that own them, so a press reaches the
// physics steps of the frame it was polled in. In the GUI pass it draws the canvases in order
// through the renderer's Canvas. One per world, on an entity kept across loads.
//
// Keyboard and pad focus: the selected widget is the focus. Arrow keys, the d-pad and the left
// stick (repeating while held) move it to the nearest widget in that direction, Tab and
// Shift-Tab through the widgets in hierarchy order; Return, Space and pad A activate it. The
// focus stays inside the topmost canvas with `navigation` on, skips hidden, non-interactable
// and covered widgets, moves into a screen that opens above and returns when it closes. Its
// ring shows from the first navigation key or pad press until the mouse or a finger is used.
// A key that a shown widget names as its own `key` (or pad button) stays that widget's.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Canvas.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Sprite.h"

namespace rs {

class Input;
class UiCanvas;
class RectTransform;
class ScrollRect;
class Selectable;

// Which pointer handlers a search accepts: any, those that follow drags, those that scroll.
enum class HandlerKind { Any, Drag, Scroll };

class UiSystem : public Component, public InputRouter {
 public:
  // Draw the tilt indicator while the accelerometer is emulated.
  bool showTiltIndicator = true;
  // The focus ring: its colour and its width in canvas units.
  Color focusColor{1.0f, 0.78f, 0.2f, 1.0f};
  float focusWidth = 3.0f;
  // A held direction moves the focus again after this delay, then at this interval (seconds of
  // real time: menus work while the game is paused).
  float navigationRepeatDelay = 0.4f;
  float navigationRepeatInterval = 0.12f;

  // Where the GUI pass draws; without one it draws on the renderer's canvas.
  void setCanvas(Canvas* canvas) { canvas_ = canvas; }
  // The screen size in pixels; zero means the input's (or else the renderer's) screen size.
  void setScreenSize(const Vec2& size) { screenSize_ = size; }
  Vec2 screenSize() const;

  // Lays out every shown canvas, then routes pointers and keys; the world's input step.
  void routeInput(World& world) override;
  void layout();
  void processPointers(const Input& input);
  void draw(Canvas& canvas);

  // The topmost widget under a screen point (pixels, top left origin): a graphic that takes
  // pointers or a pointer handler, as of the last layout; null when none.
  Entity* hitTest(const Vec2& screenPoint) const;
  // True when a pointer is over a widget or held on one (game code ignores those taps).
  bool pointerOverUi() const { return overUi_; }

  Selectable* selected() const { return selected_.get(); }
  void select(Selectable* s);
  // True while the focus ring is shown (keys or a pad were used last, not a pointer).
  bool focusVisible() const { return focusVisible_; }

  void onEnable() override;
  void onGui() override;
  void onDisable() override;

 private:
  struct Node {
    Entity* entity = nullptr;
    RectTransform* rect = nullptr;
    Rect screen{};
    Rect clip{};
    bool clipped = false;
    float scale = 1.0f;
    bool hittable = false;
    UiCanvas* canvas = nullptr;  // the nearest canvas, nested ones included
    float alpha = 1.0f;
  };
  // What a widget takes over from the entities above it in the layout.
  struct Inherited {
    Rect parent{};
    Rect clip{};
    bool clipped = false;
    float scale = 1.0f;
    ScrollRect* scroller = nullptr;
    Rect viewport{};
    UiCanvas* canvas = nullptr;
    float alpha = 1.0f;
  };
  // A widget the focus may rest on, as of the last layout.
  struct Focusable {
    Selectable* selectable = nullptr;
    std::size_t node = 0;
  };
  struct RememberedFocus {
    Ref<UiCanvas> canvas;
    Ref<Selectable> focus;
  };
  struct Pointer {
    std::int64_t id = 0;
    bool mouse = false;
    bool down = false;
    bool seen = true;
    bool dragging = false;
    bool clickCancelled = false;
    bool overUi = false;
    Vec2 position{0.0f};
    Vec2 pressPosition{0.0f};
    Ref<Entity> hover;
    Ref<Entity> press;
    Ref<Entity> drag;
    float scale = 1.0f;
  };

  void collectCanvases();
  void pollKeys();
  void assignKeys();
  void layoutSubtree(Entity& entity, bool root, const Inherited& from);
  void placeScrollContent(ScrollRect& sr, RectTransform& rt, Rect& rect,
                          const Inherited& from) const;
  // The topmost node under a point that takes pointers; nodes_.size() when none.
  std::size_t hitNode(const Vec2& screenPoint) const;

  // Focus (UiFocus.cpp).
  void updateFocus(const Input& input);
  UiCanvas* focusScope() const;
  const Focusable* focusableOf(const Selectable* s) const;
  bool covered(const Focusable& f) const;
  Selectable* firstFocusable(UiCanvas* scope, bool last) const;
  Selectable* nearestFocusable(UiCanvas* scope, const Vec2& point) const;
  Selectable* neighbour(UiCanvas* scope, const Selectable& from, const Vec2& direction) const;
  Selectable* tabNeighbour(UiCanvas* scope, const Selectable& from, bool backwards) const;
  void handOverFocus(UiCanvas* scope);
  void moveFocus(UiCanvas* scope, const Vec2& direction, int tab);
  void revealFocus();
  void drawFocusRing(Canvas& canvas, const Node& n) const;
  void pointerMoved(Pointer& p, const Vec2& position);
  void pointerPressed(Pointer& p);
  void pointerReleased(Pointer& p);
  void setHover(Pointer& p, Entity* target);
  Pointer& pointerFor(std::int64_t id, bool mouse);
  PointerEvent eventFor(const Pointer& p, const Vec2& delta, const Entity* target) const;
  // The nearest entity from `hit` up to its canvas with a pointer handler of that kind.
  Entity* handlerFrom(Entity* hit, HandlerKind kind) const;
  const Node* nodeOf(const Entity* entity) const;

  Canvas* canvas_ = nullptr;
  Vec2 screenSize_{0.0f};
  Vec2 layoutScreen_{0.0f};  // the screen size of the layout under way
  std::vector<UiCanvas*> canvases_;
  std::vector<Node> nodes_;
  std::vector<Pointer> pointers_;
  // The shown, enabled widgets of the last layout, bottom to top: they take keys and buttons.
  std::vector<Selectable*> selectables_;
  // Widgets a key or button holds down: they see it come up even once out of the layout (their
  // canvas switched off), so no command stays stuck on.
  std::vector<Ref<Selectable>> held_;
  std::array<Selectable*, static_cast<std::size_t>(Key::Count)> keyOwners_{};
  std::array<Selectable*, static_cast<std::size_t>(GamepadButton::Count)> buttonOwners_{};
  Ref<Selectable> selected_;
  std::vector<Focusable> focusables_;
  Ref<UiCanvas> scope_;
  std::vector<RememberedFocus> remembered_;
  Rect lastFocusRect_{};
  bool focusVisible_ = false;
  Vec2 heldDirection_{0.0f};
  float repeatTimer_ = 0.0f;
  std::shared_ptr<Sprite> disc_;  // backdrop of the tilt indicator
  bool overUi_ = false;
};

// The world's UI system, made on an entity kept across scene loads when there is none yet.
UiSystem& ensureUiSystem(World& world);

}  // namespace rs
