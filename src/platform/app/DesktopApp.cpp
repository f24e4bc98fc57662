#include "platform/app/DesktopApp.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdio>
#include <thread>

#include "platform/app/Screenshot.h"
#include "platform/app/UrlPolicy.h"
#include "platform/core/World.h"
#include "platform/render/Canvas.h"

namespace rs {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kUnfocusedFramePause = std::chrono::milliseconds(50);

}  // namespace

DesktopApp::DesktopApp(DesktopOptions options)
    : options_(std::move(options)), window_(options_.window) {
  GlRendererOptions ro;
  ro.fontPath = options_.fontPath;
  renderer_ = std::make_unique<GlRenderer>(ro);
  renderer_->setScreenSize(window_.drawableSize());
}

DesktopApp::~DesktopApp() {
  if (world_) {
    Services& s = world_->services();
    if (s.renderer == renderer_.get()) s.renderer = nullptr;
    if (s.app == this) s.app = nullptr;
    if (s.input == &ownInput_) s.input = nullptr;
  }
}

void DesktopApp::attach(World& world) {
  world_ = &world;
  Services& s = world.services();
  s.renderer = renderer_.get();
  s.app = this;
  if (!s.input) s.input = &ownInput_;
  if (!sdlInput_) sdlInput_ = std::make_unique<SdlInput>(*s.input, options_.input);
  renderer_->adopt(world);
}

bool DesktopApp::openUrl(std::string_view url) {
  if (!isOpenableUrl(url)) return false;
  const std::string address(url);
  // SDL reports success even when no browser could be started; nothing better is known.
  return SDL_OpenURL(address.c_str()) == 0;
}

void DesktopApp::handleFocus() {
  if (!options_.pauseOnFocusLoss) return;
  if (window_.focusChanged()) pausedByFocus_ = !window_.focused();
}

void DesktopApp::drawBusyIndicator(double seconds) {
  Canvas& canvas = renderer_->canvas();
  const Vec2 size = canvas.size();
  const Vec2 centre(size.x * 0.5f, size.y * 0.5f);
  const float radius = std::min(size.x, size.y) * 0.06f;
  constexpr int kSpokes = 12;
  const int lead = static_cast<int>(seconds * 12.0) % kSpokes;
  for (int i = 0; i < kSpokes; ++i) {
    const float a = static_cast<float>(i) * 6.2831853f / kSpokes;
    const Vec2 dir(std::sin(a), -std::cos(a));
    const int behind = (lead - i + kSpokes) % kSpokes;
    const float alpha = 1.0f - static_cast<float>(behind) / kSpokes;
    canvas.drawLine(centre + dir * (radius * 0.5f), centre + dir * radius, radius * 0.16f,
                    Color{1.0f, 1.0f, 1.0f, 0.15f + 0.85f * alpha});
  }
}

bool DesktopApp::takeScreenshot(World& world) {
  int w = 0;
  int h = 0;
  renderer_->readScreen(pixels_, w, h);
  const std::string error = writePng(options_.screenshotPath, w, h, pixels_);
  if (!error.empty()) {
    std::fprintf(stderr, "rotorstrike: %s\n", error.c_str());
    world.log().write(error);
    return false;
  }
  return true;
}

int DesktopApp::run(World& world) {
  if (world_ != &world) attach(world);
  quit_ = false;  // a quit asked for before this run (or ending the last one) is spent
  int exitCode = 0;
  bool screenshotTaken = false;
  long frame = 0;
  const auto start = Clock::now();
  auto last = start;
  const auto period = options_.frameLimit > 0
                          ? std::chrono::duration_cast<Clock::duration>(
                                std::chrono::duration<double>(1.0 / options_.frameLimit))
                          : Clock::duration::zero();
  auto nextFrame = start;
  while (!quitRequested()) {
    sdlInput_->beginFrame();
    window_.pollEvents([this](const SDL_Event& e) {
      sdlInput_->handleEvent(e);
      if (options_.eventSink) options_.eventSink(e);
    });
    if (quitRequested()) break;
    const auto now = Clock::now();
    const double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    sdlInput_->endFrame(static_cast<float>(dt));
    handleFocus();

    const Vec2 screen = window_.drawableSize();
    renderer_->setScreenSize(screen);
    world.services().input->setScreenSize(screen);
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(window_.handle(), &ww, &wh);
    sdlInput_->setWindowSize(Vec2(static_cast<float>(ww), static_cast<float>(wh)));

    // Away from the window the game stands still: frames pass no time, so physics, timers and
    // sequences wait, while the game's own time scale (its pause panel) is left alone.
    world.runFrame(pausedByFocus_ ? 0.0 : dt);
    renderer_->render(world);
    renderer_->beginGui();
    world.runGuiPass();
    if (busy_) drawBusyIndicator(std::chrono::duration<double>(now - start).count());
    renderer_->endGui();
    if (options_.afterFrame) options_.afterFrame(static_cast<float>(dt));
    ++frame;
    if (!options_.screenshotPath.empty() && frame == options_.screenshotFrame) {
      if (!takeScreenshot(world)) exitCode = 1;
      screenshotTaken = true;
      quit_ = true;
    }
    window_.swap();
    if (options_.maxFrames > 0 && frame >= options_.maxFrames) quit_ = true;
    // Away from the window nothing moves: do not burn a core drawing the same picture.
    if (pausedByFocus_) std::this_thread::sleep_for(kUnfocusedFramePause);
    if (period > Clock::duration::zero()) {
      nextFrame += period;
      const auto after = Clock::now();
      if (nextFrame > after) {
        std::this_thread::sleep_until(nextFrame);
      } else {
        nextFrame = after;  // running late: do not try to catch up with a burst
      }
    }
  }
  if (!options_.screenshotPath.empty() && !screenshotTaken) {
    // Asked for a picture and got none (closed, quit or out of frames first): not a success.
    const std::string error = "the run ended after " + std::to_string(frame) +
                              " frames, before screenshot frame " +
                              std::to_string(options_.screenshotFrame) + "; nothing written to " +
                              options_.screenshotPath;
    std::fprintf(stderr, "rotorstrike: %s\n", error.c_str());
    world.log().write(error);
    exitCode = 1;
  }
  return exitCode;
}

int runDesktop(World& world, const DesktopOptions& options) {
  try {
    DesktopApp app(options);
    std::fprintf(stderr, "rotorstrike: drawing with %s\n", app.window().glDescription().c_str());
    return app.run(world);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "rotorstrike: %s\n", e.what());
    return 1;
  }
}

}  // namespace rs
