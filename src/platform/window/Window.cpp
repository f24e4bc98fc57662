/*
 * Wraps one SDL window and its GL context from creation to teardown. The constructor either
 * completes fully or undoes what it began and throws. After that, each poll clears the per-poll
 * flags, lets the window react to every event and then passes it to the caller. Fullscreen and
 * size changes made by code raise the same resize flag as SDL's own resize events.
 */
#include "platform/window/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

namespace rs {
namespace {

std::string sdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

void requestContext(bool gles) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
}

}  // namespace

Window::Window(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw WindowError(sdlError("cannot start SDL video"));
  }
  gles_ = options.gles;
  // The GL attributes, buffer depths included, have to be set before the window is created,
  // because SDL picks its pixel format from them.
  requestContext(gles_);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                             SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
  if (!window_) {
    // The message is built before the cleanup, since later SDL calls may replace the error text. A
    // throwing constructor never runs the destructor, so SDL video must be shut down here by hand.
    std::string message = sdlError("cannot open the game window");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowError(message);
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_ && !gles_) {
    // Devices without desktop GL (phones, some ARM boards) still have GLES 3.
    std::string coreError = SDL_GetError();
    // Set before the second attempt, so gles() reports the kind of context actually in use.
    gles_ = true;
    requestContext(true);
    context_ = SDL_GL_CreateContext(window_);
    // Joins both failures into SDL's error, so the exception below reports the desktop GL reason
    // as well as the ES one.
    if (!context_) SDL_SetError("%s; OpenGL ES 3.0: %s", coreError.c_str(), SDL_GetError());
  }
  if (!context_) {
    std::string message = sdlError("cannot create an OpenGL 3.3 core or ES 3.0 context");
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowError(message);
  }
  SDL_GL_MakeCurrent(window_, context_);
  // The swap interval belongs to the current context, so this has to follow SDL_GL_MakeCurrent.
  setVsync(options.vsync);
  if (options.fullscreen) setFullscreen(true);
}

// Teardown runs in reverse order of creation: the context, its window, then the video subsystem.
Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::pollEvents(const std::function<void(const SDL_Event&)>& onEvent) {
  // Cleared before the loop, not after it, so the flags raised by this poll stay readable until
  // the next one.
  focusChanged_ = false;
  resized_ = false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    react(event);
    if (onEvent) onEvent(event);
  }
}

void Window::react(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quitRequested_ = true;
      break;
    case SDL_KEYDOWN:
      // Holding F11 sends repeated key events; only the first toggles, otherwise the window would
      // flicker between modes.
      if (event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) toggleFullscreen();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          // Minimising can send both a minimise and a focus loss. Only the first flips the state;
          // the second finds focused_ already false and changes nothing.
          if (focused_) focusChanged_ = true;
          focused_ = false;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          if (!focused_) focusChanged_ = true;
          focused_ = true;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          resized_ = true;
          break;
        case SDL_WINDOWEVENT_CLOSE:
          quitRequested_ = true;
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

int Window::drawableWidth() const {
  int w = 0;
  int h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::drawableHeight() const {
  int w = 0;
  int h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

Vec2 Window::drawableSize() const {
  int w = 0;
  int h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return Vec2(static_cast<float>(w), static_cast<float>(h));
}

// The state changes only if SDL reports success, so after a failure fullscreen() still tells the
// old mode and the next toggle tries the same switch again.
void Window::setFullscreen(bool fullscreen) {
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
    fullscreen_ = fullscreen;
    resized_ = true;
  }
}

void Window::setVsync(bool vsync) {
  // Adaptive sync first where the driver has it; plain vsync otherwise.
  if (vsync) {
    // An interval of -1 asks for adaptive sync, and the second call runs only if that is refused.
    // If both fail, vsync_ is false even though vsync was requested.
    vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
  } else {
    SDL_GL_SetSwapInterval(0);
    vsync_ = false;
  }
}

void Window::setSize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  SDL_SetWindowSize(window_, width, height);
  // Recentred only when windowed, as a fullscreen window has to stay where it is.
  if (!fullscreen_) SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  resized_ = true;
}

std::optional<Resolution> Window::desktopSize() {
  SDL_DisplayMode mode;
  // Asks about display 0, the first one, whichever display the window is on.
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0) return std::nullopt;
  return Resolution{mode.w, mode.h};
}

std::string Window::glDescription() const {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // glGetString returns null when no context is current, which is why each part can fall back to
  // "?".
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return std::string(renderer ? renderer : "?") + " / " + (version ? version : "?");
}

}  // namespace rs
