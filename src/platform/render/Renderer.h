#pragma once
// The render service: draws every enabled camera's view of the world, then lends its canvas to
// the GUI pass. A GL implementation draws for real; the headless one keeps the same scene
// bookkeeping and camera math so tests and bots see the same behaviour.

#include <vector>

#include "platform/math/Math.h"

namespace rs {

class World;
class Camera;
class Drawable;
class Canvas;

class Renderer {
 public:
  Renderer() = default;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  virtual ~Renderer();

  // Size in pixels of the screen (the window's drawable area).
  virtual Vec2 screenSize() const = 0;
  // The 2D canvas of the GUI pass.
  virtual Canvas& canvas() = 0;
  // Draws the views of every enabled camera, lowest depth first; render-texture cameras
  // before the screen so their pictures are ready for the GUI pass.
  virtual void render(World& world) = 0;
  // Called by the app around world.runGuiPass().
  virtual void beginGui() {}
  virtual void endGui() {}
  virtual bool headless() const = 0;

  // Scene objects announce themselves while enabled, so a frame walks only what it draws.
  void addCamera(Camera& camera);
  void removeCamera(Camera& camera);
  void addDrawable(Drawable& drawable);
  void removeDrawable(Drawable& drawable);
  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<Drawable*>& drawables() const { return drawables_; }
  // Registers the enabled cameras and drawables of a world that was filled before this
  // renderer became its service.
  void adopt(World& world);

 private:
  std::vector<Camera*> cameras_;
  std::vector<Drawable*> drawables_;
};

}  // namespace rs
