#pragma once
// A world with the UI registered, an input state, a UI system and a canvas that records what
// the widgets draw. The screen is 800 x 600 at the canvas's reference resolution, so canvas
// units are pixels; widget rects are given centred on a point in screen pixels (y down).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterUi.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiSystem.h"

namespace rs::test {

struct DrawCall {
  enum Kind { Rect_, Filled, Text, Line } kind = Rect_;
  Rect rect{};
  Color color{};
  TextureId texture = 0;
  Rect uv{};
  FillMethod method = FillMethod::Horizontal;
  float amount = 0.0f;
  std::string text;
  float pixels = 0.0f;
  bool clipped = false;  // the clip in force when drawn
  Rect clip{};
};

class RecordingCanvas : public Canvas {
 public:
  std::vector<DrawCall> calls;
  int texturesMade = 0;

 private:
  bool clipped_ = false;
  Rect clip_{};
  void stamp() {
    calls.back().clipped = clipped_;
    calls.back().clip = clip_;
  }

 public:

  Vec2 size() const override { return Vec2(800.0f, 600.0f); }
  void drawRect(const Rect& rect, const Color& color, TextureId texture, const Rect& uv) override {
    calls.push_back(DrawCall{DrawCall::Rect_, rect, color, texture, uv, {}, 0.0f, {}});
    stamp();
  }
  void drawFilled(const Rect& rect, const Color& color, TextureId texture, FillMethod method,
                  float amount) override {
    calls.push_back(DrawCall{DrawCall::Filled, rect, color, texture, {}, method, amount, {}});
    stamp();
  }
  void drawText(std::string_view text, const Rect& box, float pixels, const Color& color,
                TextAlign) override {
    calls.push_back(
        DrawCall{DrawCall::Text, box, color, 0, {}, {}, 0.0f, std::string(text), pixels});
    stamp();
  }
  void setClip(const Rect& rect) override {
    clipped_ = true;
    clip_ = rect;
  }
  void clearClip() override { clipped_ = false; }
  // Every character is half as wide as the text is high.
  Vec2 measureText(std::string_view text, float pixelSize) const override {
    return Vec2(static_cast<float>(text.size()) * pixelSize * 0.5f, pixelSize);
  }
  void drawLine(const Vec2&, const Vec2&, float, const Color& color) override {
    calls.push_back(DrawCall{DrawCall::Line, {}, color, 0, {}, {}, 0.0f, {}});
    stamp();
  }
  TextureId createTexture(int, int, const std::uint8_t*) override {
    return static_cast<TextureId>(++texturesMade);
  }
  void updateTexture(TextureId, int, int, const std::uint8_t*) override {}
  void destroyTexture(TextureId) override {}

  std::vector<DrawCall> ofKind(DrawCall::Kind k) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : calls) {
      if (c.kind == k) out.push_back(c);
    }
    return out;
  }
  // Calls whose colour is `color` (the focus ring, a tint).
  std::vector<DrawCall> ofColor(const Color& color) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : calls) {
      if (c.color == color) out.push_back(c);
    }
    return out;
  }
  bool hasText(std::string_view t) const {
    for (const DrawCall& c : calls) {
      if (c.kind == DrawCall::Text && c.text == t) return true;
    }
    return false;
  }
};

// The receiving end of bindings: counts calls and keeps the last arguments.
class Target : public Component {
 public:
  int hits = 0;
  int presses = 0;
  int releases = 0;
  bool flag = false;
  int flagCalls = 0;
  float value = -1.0f;

  void Hit() { ++hits; }
  void Press() { ++presses; }
  void Release() { ++releases; }
  void SetFlag(bool v) {
    flag = v;
    ++flagCalls;
  }
  void SetValue(float v) { value = v; }
};

class UiTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  UiTest() : registry_(makeRegistry()), world_(*registry_) {
    world_.services().input = &input_;
    input_.setScreenSize(Vec2(800.0f, 600.0f));
    input_.setAccelerationEmulated(false);  // keep the tilt sign out of draw records
    system_ = &world_.createEntity("EventSystem").addComponent<UiSystem>();
    Entity& c = world_.createEntity("Canvas");
    c.addComponent<RectTransform>();
    canvas_ = &c.addComponent<UiCanvas>();
    canvas_->referenceResolution = Vec2(800.0f, 600.0f);
    targetEntity_ = &world_.createEntity("Target");
    target_ = &targetEntity_->addComponent<Target>();
  }

  static std::unique_ptr<Registry> makeRegistry() {
    auto r = std::make_unique<Registry>();
    registerUi(*r);
    r->add<Target>("Target")
        .operation("Hit", &Target::Hit)
        .operation("Press", &Target::Press)
        .operation("Release", &Target::Release)
        .operation("SetFlag", &Target::SetFlag)
        .operation("SetValue", &Target::SetValue);
    return r;
  }

  // A widget entity whose rect is `size` centred on `centre` (screen pixels, y down).
  Entity& widget(const std::string& name, Vec2 centre, Vec2 size, Entity* parent = nullptr) {
    if (parent) system_->layout();
    Entity& e = world_.createEntity(name, parent ? parent : &canvas_->entity());
    auto& rt = e.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = Vec2(0.0f, 1.0f);  // top left of the parent
    rt.pivot = Vec2(0.5f);
    const Rect p = parent ? parent->getComponent<RectTransform>()->screenRect()
                          : Rect{0.0f, 0.0f, 800.0f, 600.0f};
    rt.anchoredPosition = Vec2(centre.x - p.x, -(centre.y - p.y));
    rt.sizeDelta = size;
    return e;
  }

  Button& button(const std::string& name, Vec2 centre, Vec2 size = Vec2(100.0f, 50.0f)) {
    Entity& e = widget(name, centre, size);
    e.addComponent<Image>();
    Button& b = e.addComponent<Button>();
    b.onClick.push_back(OperationBinding{targetEntity_, "", "Hit", {}});
    return b;
  }

  // Screen pixels (y down) to the input's pixels (y up).
  static Vec2 up(Vec2 screen) { return Vec2(screen.x, 600.0f - screen.y); }

  void frame() {
    world_.runFrame(kDt);
    input_.beginFrame();
  }
  void press(Vec2 screen) {
    input_.pointerDown(0, up(screen));
    frame();
  }
  void move(Vec2 screen) {
    input_.pointerMove(up(screen));
    frame();
  }
  void release(Vec2 screen) {
    input_.pointerUp(0, up(screen));
    frame();
  }
  void click(Vec2 screen) {
    press(screen);
    release(screen);
  }
  RecordingCanvas& drawn() {
    recorder_.calls.clear();
    system_->draw(recorder_);
    return recorder_;
  }

  std::unique_ptr<Registry> registry_;
  Input input_;
  World world_;
  UiSystem* system_ = nullptr;
  UiCanvas* canvas_ = nullptr;
  Entity* targetEntity_ = nullptr;
  Target* target_ = nullptr;
  RecordingCanvas recorder_;
};

}  // namespace rs::test
