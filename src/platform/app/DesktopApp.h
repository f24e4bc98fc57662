#pragma once
// The desktop application: the window, the GL renderer, the window's input devices and the
// loop that runs frames. The loop keeps to what is about the window (its events, the focus,
// frame pacing, the screenshot, the swap); each frame itself is a GameFrame.
//
//   DesktopApp app(options);
//   app.attach(frame);
//   return app.run(frame);
//
// Losing the focus pauses the game until it comes back (frames pass no time, the same
// standstill as time scale 0 without overwriting the game's own scale); F11 toggles
// fullscreen.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/AppServices.h"
#include "platform/app/DesktopOptions.h"
#include "platform/app/GameFrame.h"
#include "platform/app/UrlOpener.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"
#include "platform/window/Window.h"

namespace rs {

// Kept out of this header so code above the platform sees no GL.
class GlRenderer;

class World;

class DesktopApp : public AppServices {
 public:
  // Opens the window and the renderer; throws WindowError, GlError or std::runtime_error
  // with a message that says what is missing.
  explicit DesktopApp(DesktopOptions options);
  ~DesktopApp() override;
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // Makes this app the renderer and app services of the frame's world, registers the cameras
  // and drawables the world already holds and adds the window's devices to the frame's input.
  // Undone by the destructor; the frame must outlive the app.
  void attach(GameFrame& frame);
  // The same for a bare world, run on a frame of the app's own (the renderer's showcase,
  // tests); the world gets the app's input state unless it has one.
  void attach(World& world);
  // Runs frames until quit; returns the process exit code (1 when a screenshot was asked for
  // and could not be written, or the run ended before its frame).
  int run(GameFrame& frame);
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
  bool applyDisplay(const DisplaySettings& display) override;
  std::optional<Resolution> desktopResolution() const override { return Window::desktopSize(); }
  bool pausedByFocus() const { return pausedByFocus_; }

 private:
  void detach();
  void handleFocus();
  void fitToWindow(GameFrame& frame);
  bool takeScreenshot(World& world);

  DesktopOptions options_;
  Window window_;
  std::unique_ptr<GlRenderer> renderer_;
  // Before the frame and the devices that write into it, so it goes after them.
  Input ownInput_;
  std::unique_ptr<GameFrame> ownFrame_;
  std::unique_ptr<SdlInput> sdlInput_;
  GameFrame* frame_ = nullptr;
  bool quit_ = false;
  bool busy_ = false;
  bool pausedByFocus_ = false;
  std::vector<std::uint8_t> pixels_;
  UrlOpener urlOpener_;
};

// Opens the desktop app for `world`, runs it until quit and returns the exit code. Prints
// what went wrong when no window or renderer can be made.
int runDesktop(World& world, const DesktopOptions& options);

}  // namespace rs
