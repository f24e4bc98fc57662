/*
 * Runs the real GL renderer and the desktop loop, then judges them by what comes out: pixels of a
 * saved PNG or of the screen read back, frame counters, log lines and exit codes. The screenshot
 * tests build a world, let the app run it to a chosen frame and load the picture it wrote; the
 * renderer tests draw one frame into a hidden window. Other tests queue SDL events before a run
 * and look at the state afterwards. The world outlives the renderer or app attached to it.
 */
#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/app/DesktopApp.h"
#include "platform/core/Entity.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/RegisterRender.h"
#include "platform/render/Renderer.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/ShadowDisc.h"
#include "platform/render/Terrain.h"
#include "platform/window/Window.h"
#include "screenshot/Showcase.h"

namespace rs::test {
namespace {

// Draws a red square in the top-left corner and the radar picture beside it.
class GuiProbe : public Component {
 public:
  // Shared with the camera that draws into it. Left null, the probe draws only the square and the
  // text.
  std::shared_ptr<RenderTexture> radar;
  void onGui() override {
    Canvas& canvas = services().renderer->canvas();
    canvas.drawRect(Rect{10, 10, 40, 40}, colors::red);
    if (radar) canvas.drawRect(Rect{60, 10, 120, 120}, colors::white, radar->texture());
    canvas.drawText("ROTORSTRIKE", Rect{200, 10, 300, 40}, 28.0f, colors::white, TextAlign::Left);
  }
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
  // Pixels are stored row by row, three bytes each: in a 640 wide picture (30, 30) starts at byte
  // (30 * 640 + 30) * 3 = 57690. x and y must lie inside the picture.
  const unsigned char* at(int x, int y) const {
    return &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3];
  }
};

Image load(const std::string& path) {
  Image img;
  int channels = 0;
  // The last argument asks for three channels whatever the file holds, which at() relies on. A
  // file that cannot be read leaves rgb empty.
  unsigned char* data = stbi_load(path.c_str(), &img.width, &img.height, &channels, 3);
  if (data) {
    img.rgb.assign(data, data + static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 3);
    stbi_image_free(data);
  }
  return img;
}

std::size_t distinctColours(const Image& img, int x0, int y0, int x1, int y1) {
  std::set<int> seen;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const unsigned char* p = img.at(x, y);
      // Keeps the top five bits of each channel, so tiny shading differences rarely count as new
      // colours. Pure red (255, 0, 0) becomes 31 << 10, which is 31744.
      seen.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
    }
  }
  return seen.size();
}

TEST(ScreenshotTest, TheWindowShowsTheSceneTheGuiAndTheRadarPicture) {
  Registry registry;
  registerRender(registry);
  registry.add<GuiProbe>("GuiProbe");
  World world(registry);
  buildShowcase(world);  // before the app exists: the renderer must adopt it

  Entity& radarEntity = world.createEntity("RadarCamera");
  radarEntity.transform().setPosition(Vec3(0, 400, 150));
  radarEntity.transform().setEulerAngles(Vec3(90, 0, 0));
  auto& radar = radarEntity.addComponent<Camera>();
  radar.orthographic = true;
  radar.orthographicSize = 200.0f;
  radar.targetTexture = std::make_shared<RenderTexture>();
  radar.targetTexture->width = 128;
  radar.targetTexture->height = 128;
  world.createEntity("Gui").addComponent<GuiProbe>().radar = radar.targetTexture;

  // The process id keeps test runs going on at the same time from writing the same picture.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("rs_screenshot_" + std::to_string(::getpid()) + ".png")).string();
  DesktopOptions options;
  options.window.width = 640;
  options.window.height = 360;
  options.window.vsync = false;
  options.screenshotPath = path;
  options.screenshotFrame = 3;
  int code = -1;
  {
    // The inner scope destroys the app before the checks below, while the world and its log live
    // on.
    DesktopApp app(options);
    code = app.run(world);
    EXPECT_GT(app.renderer().lastFrame().drawCalls, 20);
    EXPECT_GT(app.renderer().lastFrame().effectQuads, 50);
  }
  EXPECT_EQ(world.services().renderer, nullptr);  // the app leaves no dangling service behind
  for (const std::string& line : world.log().lines()) EXPECT_EQ(line.find("GL error"), std::string::npos) << line;
  ASSERT_EQ(code, 0);

  const Image img = load(path);
  std::remove(path.c_str());
  ASSERT_EQ(img.width, 640);
  ASSERT_EQ(img.height, 360);
  // Sky above, land and sea below: many colours, and the top differs from the bottom.
  EXPECT_GT(distinctColours(img, 0, 140, 640, 360), 200u);
  // Pixel (620, 5) lies right of the title's box, which ends at x 500, so the GUI does not cover
  // the sky there.
  const unsigned char* sky = img.at(620, 5);
  EXPECT_GT(sky[2], sky[0]);  // blue sky
  const unsigned char* red = img.at(30, 30);
  EXPECT_GT(red[0], 200);
  EXPECT_LT(red[1], 40);
  // The radar camera's top-down picture, not an empty texture.
  EXPECT_GT(distinctColours(img, 60, 10, 180, 130), 10u);
  // The title text leaves white pixels in its box.
  int white = 0;
  for (int y = 10; y < 50; ++y) {
    for (int x = 200; x < 500; ++x) {
      const unsigned char* p = img.at(x, y);
      if (p[0] > 230 && p[1] > 230 && p[2] > 230) ++white;
    }
  }
  EXPECT_GT(white, 100);
}

TEST(GlRendererTest, DrawsEveryCellOfALargeTerrain) {
  // More cells per side than the renderer has chunks of the usual size: the chunks grow
  // rather than the far part of the land going missing.
  WindowOptions wo;
  wo.width = 320;
  wo.height = 200;
  wo.hidden = true;
  // GL calls need a current context, so the window is made before the renderer and outlives it.
  Window window(wo);
  Registry registry;
  registerRender(registry);
  World world(registry);
  {
    GlRenderer renderer;
    renderer.setScreenSize(window.drawableSize());
    world.services().renderer = &renderer;
    constexpr int kCells = 576;
    HeightField field;
    // Heights sit on cell corners, so a side of 576 cells takes 577 samples.
    field.resolution = kCells + 1;
    field.size = 100.0f;
    field.heights.assign(static_cast<std::size_t>(field.resolution) * static_cast<std::size_t>(field.resolution), 0.0f);
    world.createEntity("Land").addComponent<Terrain>().setHeightField(std::move(field));
    Entity& eye = world.createEntity("Eye");
    eye.transform().setPosition(Vec3(50, 50, 50));
    eye.transform().setEulerAngles(Vec3(90, 0, 0));
    auto& camera = eye.addComponent<Camera>();
    camera.orthographic = true;
    // Half the view's height: 120 units are visible from top to bottom and more across, so the
    // whole 100 unit land is in view and no part of it can be skipped as unseen.
    camera.orthographicSize = 60.0f;
    renderer.render(world);
    // Two triangles a cell give 2 * 576 * 576 = 663552; a chunk left out would lower the count.
    EXPECT_EQ(renderer.lastFrame().triangles, 2L * kCells * kCells);
    // Components go while the renderer still exists, and the service pointer is reset before the
    // scope destroys what it points to.
    world.clear();
    world.services().renderer = nullptr;
  }
}

TEST(GlRendererTest, LampsLightTheGroundAndShadowsDarkenIt) {
  WindowOptions wo;
  wo.width = 320;
  wo.height = 200;
  wo.hidden = true;
  Window window(wo);
  Registry registry;
  registerRender(registry);
  World world(registry);
  {
    GlRenderer renderer;
    renderer.setScreenSize(window.drawableSize());
    world.services().renderer = &renderer;
    HeightField field;
    field.resolution = 11;
    field.size = 100.0f;
    field.heights.assign(121, 0.0f);
    world.createEntity("Land").addComponent<Terrain>().setHeightField(std::move(field));
    auto& night = world.createEntity("Night").addComponent<Environment>();
    // With a black sun only the ambient light and the lamp reach the ground, so the three spots
    // can be compared directly.
    night.sunColor = Color{0.0f, 0.0f, 0.0f, 1.0f};
    night.ambientColor = Color{0.35f, 0.35f, 0.35f, 1.0f};
    Entity& lamp = world.createEntity("Lamp");
    lamp.transform().setPosition(Vec3(25, 4, 50));
    auto& light = lamp.addComponent<Light>();
    light.intensity = 2.0f;
    light.range = 15.0f;  // short of the middle
    Entity& shadow = world.createEntity("Shadow");
    shadow.transform().setPosition(Vec3(75, 0, 50));
    shadow.addComponent<ShadowDisc>().size = 16.0f;
    Entity& eye = world.createEntity("Eye");
    eye.transform().setPosition(Vec3(50, 50, 50));
    eye.transform().setEulerAngles(Vec3(90, 0, 0));
    auto& camera = eye.addComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 60.0f;
    renderer.render(world);
    std::vector<std::uint8_t> rgba;
    int w = 0;
    int h = 0;
    renderer.readScreen(rgba, w, h);
    ASSERT_EQ(w, 320);
    // World x maps to the screen's x about the centre, 200 / 120 pixels a unit.
    auto brightness = [&](float worldX) {
      // World x 25 lands on column 119, 50 on 160 and 75 on 201, the cast cutting the fraction
      // toward zero.
      const int x = 160 + static_cast<int>((worldX - 50.0f) * 200.0f / 120.0f);
      int sum = 0;
      // Averages the green byte over the ten rows around the middle of the 200, where all three
      // spots lie (world z 50).
      for (int y = 95; y < 105; ++y) sum += rgba[(static_cast<std::size_t>(y) * 320 + static_cast<std::size_t>(x)) * 4 + 1];
      return sum / 10;
    };
    const int plain = brightness(50.0f);
    // Guards the two ratios below: against a nearly black ground they would mean little.
    EXPECT_GT(plain, 20);
    EXPECT_GT(brightness(25.0f), plain * 2);       // under the lamp
    EXPECT_LT(brightness(75.0f), plain * 3 / 4);   // under the shadow
    EXPECT_EQ(renderer.lastFrame().lamps, 1);
    world.clear();
    world.services().renderer = nullptr;
  }
}

TEST(ScreenshotTest, TheGlesShaderPathDrawsTheSceneToo) {
  // The offscreen driver gives an EGL context without a display; the shaders must build
  // and draw as GLES 3 (the phone path).
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Registry registry;
  registerRender(registry);
  registry.add<GuiProbe>("GuiProbe");
  World world(registry);
  ShowcaseOptions scene;
  scene.models = 20;
  buildShowcase(world, scene);
  world.createEntity("Gui").addComponent<GuiProbe>();
  const std::string path =
      (std::filesystem::temp_directory_path() / ("rs_gles_" + std::to_string(::getpid()) + ".png")).string();
  DesktopOptions options;
  options.window.width = 320;
  options.window.height = 180;
  options.window.gles = true;
  options.screenshotPath = path;
  options.screenshotFrame = 2;
  int code = -1;
  bool gles = false;
  {
    DesktopApp app(options);
    gles = app.window().gles();
    code = app.run(world);
  }
  ::unsetenv("SDL_VIDEODRIVER");
  // Assertions wait until the environment variable is unset: a failed ASSERT leaves the test at
  // once and the setting would reach later tests.
  ASSERT_EQ(code, 0);
  EXPECT_TRUE(gles);
  const Image img = load(path);
  std::remove(path.c_str());
  ASSERT_EQ(img.width, 320);
  EXPECT_GT(distinctColours(img, 0, 70, 320, 180), 100u);
  EXPECT_GT(img.at(30, 30)[0], 200);
}

}  // namespace
}  // namespace rs::test

#include <SDL2/SDL.h>

namespace rs::test {
namespace {

void pushWindowEvent(Window& window, Uint8 what) {
  // Drop what the display sent on its own (the new window's focus), so ours is the last word.
  SDL_Delay(20);
  // Pumping moves what the system has sent into SDL's queue, where the flush can remove it.
  // Flushing first would miss those events.
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_WINDOWEVENT);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(window.handle());
  e.window.event = what;
  SDL_PushEvent(&e);
}

TEST(DesktopAppTest, LosingTheFocusStopsGameTimeAndLeavesTheTimeScaleAlone) {
  Registry registry;
  registerRender(registry);
  World world(registry);
  DesktopOptions options;
  options.window.width = 320;
  options.window.height = 200;
  options.window.vsync = false;
  options.maxFrames = 3;
  options.frameLimit = 100;  // frames of real time, so game time would move
  DesktopApp app(options);
  app.run(world);  // the window settles
  // A scale other than 1 shows whether the pause touches it: a pause done by setting the scale to
  // 0 or resetting it to 1 would fail below.
  world.time().setTimeScale(0.5f);
  pushWindowEvent(app.window(), SDL_WINDOWEVENT_FOCUS_LOST);
  const double before = world.time().time();
  app.run(world);
  EXPECT_TRUE(app.pausedByFocus());
  // Exact equality is meant: not even a small step of time may be added while the focus is gone.
  EXPECT_EQ(world.time().time(), before);
  EXPECT_EQ(world.time().timeScale(), 0.5f);
  pushWindowEvent(app.window(), SDL_WINDOWEVENT_FOCUS_GAINED);
  app.run(world);
  EXPECT_FALSE(app.pausedByFocus());
  EXPECT_GT(world.time().time(), before);
}

TEST(DesktopAppTest, ARunThatEndsBeforeTheScreenshotFrameFails) {
  Registry registry;
  registerRender(registry);
  World world(registry);
  const std::string path =
      (std::filesystem::temp_directory_path() / ("rs_noshot_" + std::to_string(::getpid()) + ".png")).string();
  DesktopOptions options;
  options.window.width = 320;
  options.window.height = 200;
  options.window.vsync = false;
  options.screenshotPath = path;
  options.screenshotFrame = 5;
  options.maxFrames = 2;
  DesktopApp app(options);
  EXPECT_EQ(app.run(world), 1);
  EXPECT_FALSE(std::filesystem::exists(path));
  ASSERT_FALSE(world.log().lines().empty());
  EXPECT_NE(world.log().lines().back().find("before screenshot frame 5"), std::string::npos);
}

TEST(DesktopAppTest, F11TogglesFullscreen) {
  Registry registry;
  registerRender(registry);
  World world(registry);
  DesktopOptions options;
  options.window.width = 320;
  options.window.height = 200;
  options.window.vsync = false;
  options.maxFrames = 1;
  DesktopApp app(options);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_F11;
  key.key.windowID = SDL_GetWindowID(app.window().handle());
  // SDL copies the event into its queue, so the same struct can be pushed again for the second
  // press.
  SDL_PushEvent(&key);
  app.run(world);
  EXPECT_TRUE(app.window().fullscreen());
  SDL_PushEvent(&key);
  app.run(world);
  EXPECT_FALSE(app.window().fullscreen());
}

TEST(DesktopAppTest, QuitEndsTheLoopAndRejectedAddressesAreNotOpened) {
  Registry registry;
  registerRender(registry);
  World world(registry);
  DesktopOptions options;
  options.window.width = 320;
  options.window.height = 200;
  options.window.vsync = false;
  options.maxFrames = 1000;
  DesktopApp app(options);
  // attach alone publishes the app as a service; no run is needed first.
  app.attach(world);
  EXPECT_EQ(world.services().app, &app);
  EXPECT_FALSE(app.openUrl("file:///etc/passwd"));
  SDL_Event quitEvent{};
  quitEvent.type = SDL_QUIT;
  // Queued before the run, so the loop meets it in its first frames. Of the 1000 allowed, fewer
  // than five may pass.
  SDL_PushEvent(&quitEvent);
  EXPECT_EQ(app.run(world), 0);
  EXPECT_LT(world.time().frameCount(), 5);
}

}  // namespace
}  // namespace rs::test
