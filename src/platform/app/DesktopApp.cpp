/*
 * Ties a window, a renderer and the window's input devices to one GameFrame at a time and runs the
 * loop that drives it. Attaching puts this app into the world's services, and detaching takes it
 * out again. Each turn of the loop polls window events, measures the elapsed time, updates focus
 * and sizes, runs the frame, takes a screenshot if one is due, swaps and then waits for the frame
 * limit. Quitting is a flag that the loop tests, so a quit asked for inside a frame still lets
 * that turn finish.
 */
#include "platform/app/DesktopApp.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/app/Screenshot.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/core/World.h"

namespace rs {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kUnfocusedFramePause = std::chrono::milliseconds(50);

}  // namespace

DesktopApp::DesktopApp(DesktopOptions options)
    : options_(std::move(options)), window_(options_.window) {
  GlRendererOptions ro;
  ro.fontPath = options_.fontPath;
  if (options_.fillDesktop) {
    if (auto desktop = Window::desktopSize()) window_.setSize(desktop->width, desktop->height);
  }
  renderer_ = std::make_unique<GlRenderer>(ro);
  renderer_->setScreenSize(window_.drawableSize());
}

DesktopApp::~DesktopApp() { detach(); }

// Clears only the service pointers that still refer to this app, so a replacement installed by
// someone else stays. The backend leaves the frame's input before sdlInput_ is destroyed, because
// the input would otherwise keep a dangling reference.
void DesktopApp::detach() {
  if (!frame_) return;
  frame_->input().removeBackend(*sdlInput_);
  Services& s = frame_->world().services();
  if (s.renderer == renderer_.get()) s.renderer = nullptr;
  if (s.app == this) s.app = nullptr;
  if (s.input == &ownInput_) s.input = nullptr;
  frame_ = nullptr;
  sdlInput_.reset();
}

void DesktopApp::attach(GameFrame& frame) {
  // Both run overloads attach again, so the frame already attached must pass through untouched,
  // keeping its devices.
  if (frame_ == &frame) return;
  detach();
  frame_ = &frame;
  Services& s = frame.world().services();
  s.renderer = renderer_.get();
  s.app = this;
  sdlInput_ = std::make_unique<SdlInput>(frame.input().state(), options_.input);
  frame.input().addBackend(*sdlInput_);
  renderer_->adopt(frame.world());
}

void DesktopApp::attach(World& world) {
  if (frame_ && &frame_->world() == &world) return;
  // Detaching comes first for two reasons: frame_ may point at the ownFrame_ about to be replaced,
  // and detach may clear the input pointer that is tested below.
  detach();
  Services& s = world.services();
  if (!s.input) s.input = &ownInput_;
  ownFrame_ = std::make_unique<GameFrame>(world, *s.input);
  attach(*ownFrame_);
}

bool DesktopApp::openUrl(std::string_view url) {
  return urlOpener_.open(url, [this](std::string_view line) {
    // A string_view need not end in a null, so the length is passed explicitly. Before a frame is
    // attached, the message goes to stderr alone.
    std::fprintf(stderr, "rotorstrike: %.*s\n", static_cast<int>(line.size()), line.data());
    if (frame_) frame_->world().log().write(line);
  });
}

bool DesktopApp::applyDisplay(const DisplaySettings& display) {
  window_.setVsync(display.vsync);
  if (!display.fullscreen) {
    // When the desktop size cannot be read, 1280x720 stands in for it. The fullscreen branch
    // leaves the chosen size unused.
    const Resolution size = display.size(Window::desktopSize().value_or(Resolution{1280, 720}));
    window_.setFullscreen(false);
    window_.setSize(size.width, size.height);
  } else {
    window_.setFullscreen(true);
  }
  return true;
}

void DesktopApp::handleFocus() {
  if (!options_.pauseOnFocusLoss) return;
  // The flag moves only when the focus has changed, and holds its value through the frames
  // between.
  if (window_.focusChanged()) pausedByFocus_ = !window_.focused();
}

// Runs before every frame, so a resize takes effect in the frame that follows it. The drawable
// size is in pixels while SDL_GetWindowSize reports window units, and the two can differ on
// high-density displays, so the devices get the second separately.
void DesktopApp::fitToWindow(GameFrame& frame) {
  const Vec2 screen = window_.drawableSize();
  renderer_->setScreenSize(screen);
  frame.input().state().setScreenSize(screen);
  int ww = 0;
  int wh = 0;
  SDL_GetWindowSize(window_.handle(), &ww, &wh);
  sdlInput_->setWindowSize(Vec2(static_cast<float>(ww), static_cast<float>(wh)));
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
  attach(world);
  return run(*frame_);
}

int DesktopApp::run(GameFrame& frame) {
  attach(frame);
  World& world = frame.world();
  quit_ = false;  // a quit asked for before this run (or ending the last one) is spent
  int exitCode = 0;
  bool screenshotTaken = false;
  long frames = 0;
  auto last = Clock::now();
  // A limit of 50 gives a period of 20 ms; a limit of 0 gives zero, which switches the pacing
  // below off.
  const auto period = options_.frameLimit > 0
                          ? std::chrono::duration_cast<Clock::duration>(
                                std::chrono::duration<double>(1.0 / options_.frameLimit))
                          : Clock::duration::zero();
  auto nextFrame = last;
  while (!quitRequested()) {
    // The window sees its own events at once (close, focus, resize, F11); the devices' events
    // wait in the SDL backend for the frame's input step.
    window_.pollEvents([this](const SDL_Event& e) { sdlInput_->queue(e); });
    if (quitRequested()) break;
    const auto now = Clock::now();
    const double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    handleFocus();
    fitToWindow(frame);

    // Away from the window the game stands still.
    frame.run(dt, pausedByFocus_);

    ++frames;
    // The pixels are read before the swap, since the back buffer's contents are not dependable
    // after it. The run ends here even if writing fails, with exit code 1.
    if (!options_.screenshotPath.empty() && frames == options_.screenshotFrame) {
      if (!takeScreenshot(world)) exitCode = 1;
      screenshotTaken = true;
      quit_ = true;
    }
    window_.swap();
    if (options_.maxFrames > 0 && frames >= options_.maxFrames) quit_ = true;
    // Away from the window nothing moves: do not burn a core drawing the same picture.
    if (pausedByFocus_) std::this_thread::sleep_for(kUnfocusedFramePause);
    if (period > Clock::duration::zero()) {
      // The deadline advances by whole periods rather than from the current time, so small
      // oversleeps do not add up. With a 20 ms period starting at 0, a turn finished at 8 ms
      // sleeps until 20, while one finished at 27 ms moves the deadline to 27.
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
    const std::string error = "the run ended after " + std::to_string(frames) +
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
  // The try block covers both construction and the run. If the run throws, the app is destroyed
  // during unwinding and so detaches from the world before the message is printed.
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
