// Cost of one frame of a mission HUD: layout, pointer routing (a finger on the joystick, the
// mouse over a button) and the GUI pass, on a canvas that draws nothing. Also counts heap
// allocations per frame, which should be 0 in steady play.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterUi.h"
#include "platform/ui/TouchJoystick.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiSystem.h"

namespace {

// Builds a HUD of captioned buttons and a joystick, then runs frames of it against a canvas that
// only counts calls. The replaced global operator new bumps one counter, and its growth over the
// measured loop, divided by the frames, gives the allocation figure. Each measured frame moves the
// finger, runs the world, draws the UI and then starts the next input frame. Warm-up frames come
// before the counter is read, so building the HUD and first-use allocations stay out of the
// result.
std::atomic<long> gAllocations{0};

}  // namespace

// The counting allocator pairs malloc with free; GCC cannot see that through inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  // The standard library's default array and nothrow forms forward to this operator, so they are
  // counted too.
  ++gAllocations;
  // malloc(0) may return null, which would look like a failed allocation, so an empty request asks
  // for one byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace rs {
namespace {

class NullCanvas : public Canvas {
 public:
  long calls = 0;
  Vec2 size() const override { return Vec2(1280.0f, 720.0f); }
  void drawRect(const Rect&, const Color&, TextureId, const Rect&) override { ++calls; }
  void drawFilled(const Rect&, const Color&, TextureId, FillMethod, float) override { ++calls; }
  void drawText(std::string_view, const Rect&, float, const Color&, TextAlign) override { ++calls; }
  Vec2 measureText(std::string_view text, float px) const override {
    // Stands in for font metrics with half the text height per byte: "FIRE 7" at 20 px measures 6
    // * 20 * 0.5 = 60 wide and 20 high.
    return Vec2(static_cast<float>(text.size()) * px * 0.5f, px);
  }
  void drawLine(const Vec2&, const Vec2&, float, const Color&) override { ++calls; }
  TextureId createTexture(int, int, const std::uint8_t*) override { return 1; }
  void updateTexture(TextureId, int, int, const std::uint8_t*) override {}
  void destroyTexture(TextureId) override {}
};

void BM_HudFrame(benchmark::State& state) {
  Registry registry;
  registerUi(registry);
  World world(registry);
  Input input;
  input.setScreenSize(Vec2(1280.0f, 720.0f));
  world.services().input = &input;
  UiSystem& system = world.createEntity("ui").addComponent<UiSystem>();
  Entity& root = world.createEntity("hud");
  root.addComponent<RectTransform>();
  root.addComponent<UiCanvas>();
  const int buttons = static_cast<int>(state.range(0));
  auto sprite = makeSprite(SpriteShape::RoundedPanel, 32, 32);
  for (int i = 0; i < buttons; ++i) {
    Entity& b = world.createEntity("button" + std::to_string(i), &root);
    auto& rt = b.addComponent<RectTransform>();
    // Ten buttons to a row, 70 apart across and 60 between rows: i = 37 lands at (7 * 70 - 350, 3
    // * 60 - 250) = (140, -70). The 64 by 48 size leaves gaps, so buttons don't overlap each
    // other.
    rt.anchoredPosition =
        Vec2(static_cast<float>((i % 10) * 70 - 350), static_cast<float>((i / 10) * 60 - 250));
    rt.sizeDelta = Vec2(64.0f, 48.0f);
    b.addComponent<Image>().sprite = sprite;
    Button& button = b.addComponent<Button>();
    button.key = "space";
    Entity& caption = world.createEntity("caption", &b);
    caption.addComponent<RectTransform>().fillParent();
    caption.addComponent<Label>().text = "FIRE " + std::to_string(i);
  }
  Entity& stick = world.createEntity("stick", &root);
  stick.addComponent<RectTransform>().sizeDelta = Vec2(200.0f, 200.0f);
  stick.addComponent<Image>();
  stick.addComponent<TouchJoystick>();
  // The finger goes down once and is never lifted, so the moves in the measured loop continue the
  // same touch, id 1.
  input.touchDown(1, Vec2(650.0f, 370.0f));
  input.pointerMove(Vec2(50.0f, 50.0f));

  NullCanvas canvas;
  for (int warm = 0; warm < 3; ++warm) {
    world.runFrame(1.0 / 60.0);
    system.draw(canvas);
    input.beginFrame();
  }
  const long before = gAllocations.load();
  long frames = 0;
  for (auto _ : state) {
    // Sweeps x from 650 to 669 and jumps back, so the touch position changes in every measured
    // frame.
    input.touchMove(1, Vec2(650.0f + static_cast<float>(frames % 20), 370.0f));
    world.runFrame(1.0 / 60.0);
    system.draw(canvas);
    input.beginFrame();
    ++frames;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(gAllocations.load() - before) / static_cast<double>(frames);
  // The canvas also counted the three warm-up frames, hence the 3, which must follow the warm-up
  // loop's length.
  state.counters["draws/frame"] =
      static_cast<double>(canvas.calls) / static_cast<double>(frames + 3);
}
BENCHMARK(BM_HudFrame)->Arg(10)->Arg(40)->Arg(100);

}  // namespace
}  // namespace rs
