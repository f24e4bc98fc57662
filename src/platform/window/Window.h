#pragma once
// The game's window: an SDL2 window with a GL 3.3 core context (or GLES 3.0). It owns no game state; the
// app polls it once per frame, hands the events to the input backend and swaps after drawing.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/math/Math.h"
#include "platform/window/DisplaySettings.h"

union SDL_Event;
struct SDL_Window;

namespace rs {

struct WindowOptions {
  std::string title = "Rotorstrike";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  bool resizable = true;
  bool hidden = false;  // screenshot runs and tests
  // Ask for OpenGL ES 3.0 straight away (phones, checking the ES shader path); otherwise ES
  // is only the fallback when no GL 3.3 core context can be made.
  bool gles = false;
};

// Thrown when no window or GL context can be made; the message says what SDL reported.
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Window {
 public:
  // Opens the window and makes its GL context current. Throws WindowError.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Hands every pending event to `onEvent` after the window has seen it itself (quit, focus,
  // resize, F11). The callback may be empty.
  void pollEvents(const std::function<void(const SDL_Event&)>& onEvent);
  void swap();

  // Size in pixels of what GL draws into (differs from the window size on high-DPI screens).
  Vec2 drawableSize() const;
  int drawableWidth() const;
  int drawableHeight() const;

  bool fullscreen() const { return fullscreen_; }
  // Desktop-sized borderless fullscreen, so toggling never changes the display mode.
  void setFullscreen(bool fullscreen);
  void toggleFullscreen() { setFullscreen(!fullscreen_); }
  bool vsync() const { return vsync_; }
  void setVsync(bool vsync);
  // The windowed size in screen units (kept for when fullscreen ends).
  void setSize(int width, int height);
  // The desktop's size, or nothing when SDL cannot tell.
  static std::optional<Resolution> desktopSize();

  // True once the user closed the window (or the app asked to quit).
  bool quitRequested() const { return quitRequested_; }
  void requestQuit() { quitRequested_ = true; }
  // False while another window has the keyboard focus or the window is minimised: the app
  // pauses the game then.
  bool focused() const { return focused_; }
  // True for one poll after focus was lost or regained.
  bool focusChanged() const { return focusChanged_; }
  bool resized() const { return resized_; }

  bool gles() const { return gles_; }
  // The GL renderer's name ("llvmpipe ...") and version, for logs.
  std::string glDescription() const;
  SDL_Window* handle() const { return window_; }

 private:
  void react(const SDL_Event& event);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool fullscreen_ = false;
  bool vsync_ = false;
  bool quitRequested_ = false;
  bool focused_ = true;
  bool focusChanged_ = false;
  bool resized_ = false;
  bool gles_ = false;
};

}  // namespace rs
