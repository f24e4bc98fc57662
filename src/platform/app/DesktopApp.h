#pragma once
// The desktop application: the window, the GL renderer, SDL input and the frame loop.
//
//   DesktopOptions options;
//   if (auto parsed = parseDesktopArguments(argc, argv, options); !parsed.error.empty()) ...
//   return runDesktop(world, options);
//
// Each frame: poll events (into SdlInput and the event sink) -> world.runFrame(real dt) ->
// draw every camera -> world.runGuiPass() on the canvas (+ busy spinner) -> screenshot if due
// -> swap. Losing the focus pauses the game until it comes back (frames pass no time, the
// same standstill as time scale 0 without overwriting the game's own scale); F11 toggles
// fullscreen.

#include <chrono>
#include <memory>
#include <string>

#include "platform/app/AppServices.h"
#include "platform/app/DesktopOptions.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/window/Window.h"

namespace rs {

class World;

class DesktopApp : public AppServices {
 public:
  // Opens the window and the renderer; throws WindowError, GlError or std::runtime_error
  // with a message that says what is missing.
  explicit DesktopApp(DesktopOptions options);
  ~DesktopApp() override;
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // Makes this app the world's renderer, app services and (unless it has one) input, and
  // registers the cameras and drawables the world already holds. Undone by the destructor.
  void attach(World& world);
  // Runs frames until quit; returns the process exit code (1 when a screenshot was asked for
  // and could not be written, or the run ended before its frame).
  int run(World& world);

  Window& window() { return window_; }
  GlRenderer& renderer() { return *renderer_; }

  // AppServices.
  void quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_ || window_.quitRequested(); }
  bool openUrl(std::string_view url) override;
  void setBusyIndicator(bool shown) override { busy_ = shown; }
  bool busyIndicator() const override { return busy_; }
  bool headless() const override { return false; }
  bool pausedByFocus() const { return pausedByFocus_; }

 private:
  void handleFocus();
  void drawBusyIndicator(double seconds);
  bool takeScreenshot(World& world);

  DesktopOptions options_;
  Window window_;
  std::unique_ptr<GlRenderer> renderer_;
  Input ownInput_;
  std::unique_ptr<SdlInput> sdlInput_;
  World* world_ = nullptr;
  bool quit_ = false;
  bool busy_ = false;
  bool pausedByFocus_ = false;
  std::vector<std::uint8_t> pixels_;
};

// Opens the desktop app for `world`, runs it until quit and returns the exit code. Prints
// what went wrong when no window or renderer can be made.
int runDesktop(World& world, const DesktopOptions& options);

}  // namespace rs
