// Frame time of the GL renderer on the sample scene: 500 models, smoke and fire, terrain,
// sea and sky at 1280x720, with the GUI pass (and, in one case, a radar camera's picture).
// Run under xvfb-run on machines without a display:
//   xvfb-run -a -s "-screen 0 1280x720x24" render_bench
// glFinish() closes every frame, so the figure includes the (software) GPU's work.
// allocsPerFrame counts the heap allocations of steady frames (C++ operator new only).

#include <benchmark/benchmark.h>

#include <cmath>


#include <epoxy/gl.h>

#include "platform/core/Entity.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/Light.h"
#include "platform/render/PatternTextures.h"
#include "platform/render/RegisterRender.h"
#include "platform/render/ShadowDisc.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/window/Window.h"
#include "screenshot/Showcase.h"

#include "AllocationCounter.h"

namespace {

// A second camera drawing a top-down picture into a texture, shown on the GUI like the radar.
std::shared_ptr<rs::RenderTexture> addRadar(rs::World& world) {
  rs::Entity& e = world.createEntity("Radar Camera");
  e.transform().setPosition(rs::Vec3(0, 400, 150));
  e.transform().setEulerAngles(rs::Vec3(90, 0, 0));
  auto& camera = e.addComponent<rs::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 200.0f;
  camera.clearFlags = rs::CameraClear::SolidColor;
  camera.targetTexture = std::make_shared<rs::RenderTexture>();
  return camera.targetTexture;
}

// Night dressing: lamps round the scene, searchlights with beams, shadows under 60 units.
void addLampsAndShadows(rs::World& world) {
  for (int i = 0; i < 12; ++i) {
    rs::Entity& e = world.createEntity("Lamp");
    const float a = static_cast<float>(i) * 0.52f;
    e.transform().setPosition(rs::Vec3(std::sin(a) * 80.0f, 6.0f, 120.0f + std::cos(a) * 80.0f));
    e.transform().setEulerAngles(rs::Vec3(-40.0f, static_cast<float>(i) * 30.0f, 0.0f));
    auto& l = e.addComponent<rs::Light>();
    l.type = i % 3 == 0 ? rs::LightType::Spot : rs::LightType::Point;
    l.beam = l.type == rs::LightType::Spot;
    l.range = 120.0f;
  }
  for (int i = 0; i < 60; ++i) {
    rs::Entity& e = world.createEntity("Shadow");
    e.transform().setPosition(rs::Vec3(static_cast<float>(i % 10) * 20.0f - 90.0f, 0.1f,
                                       static_cast<float>(i / 10) * 25.0f + 40.0f));
    e.addComponent<rs::ShadowDisc>();
  }
}

void runFrames(benchmark::State& state, int models, bool gl, bool overview = false,
               bool radar = false, bool night = false) {
  rs::Registry registry;
  rs::registerRender(registry);
  rs::World world(registry);
  std::unique_ptr<rs::Window> window;
  std::unique_ptr<rs::Renderer> renderer;
  if (gl) {
    rs::WindowOptions wo;
    wo.vsync = false;
    window = std::make_unique<rs::Window>(wo);
    auto glRenderer = std::make_unique<rs::GlRenderer>();
    glRenderer->setScreenSize(window->drawableSize());
    renderer = std::move(glRenderer);
  } else {
    renderer = std::make_unique<rs::HeadlessRenderer>();
  }
  world.services().renderer = renderer.get();
  rs::ShowcaseOptions scene;
  scene.models = models;
  scene.smokeColumns = 12;
  scene.overview = overview;
  rs::buildShowcase(world, scene);
  if (night) addLampsAndShadows(world);
  const std::shared_ptr<rs::RenderTexture> radarPicture = radar ? addRadar(world) : nullptr;
  // Warm up: meshes built, effects running, the driver's shaders compiled.
  for (int i = 0; i < 10; ++i) {
    world.runFrame(1.0 / 60.0);
    renderer->render(world);
    renderer->beginGui();
    renderer->canvas().drawText("Score", rs::Rect{20, 20, 300, 40}, 28.0f, rs::colors::white,
                                rs::TextAlign::Left);
    renderer->canvas().drawFilled(rs::Rect{20, 70, 200, 20}, rs::colors::green, 0,
                                  rs::FillMethod::Horizontal, 0.7f);
    renderer->endGui();
    if (gl) glFinish();
  }

  const long allocationsBefore = allocationCount();
  for (auto _ : state) {
    if (window) window->pollEvents({});
    world.runFrame(1.0 / 60.0);
    renderer->render(world);
    renderer->beginGui();
    renderer->canvas().drawText("Score 12345", rs::Rect{20, 20, 300, 40}, 28.0f, rs::colors::white,
                                rs::TextAlign::Left);
    renderer->canvas().drawFilled(rs::Rect{20, 70, 200, 20}, rs::colors::green, 0,
                                  rs::FillMethod::Horizontal, 0.7f);
    if (radarPicture) {
      renderer->canvas().drawRect(rs::Rect{1000, 20, 256, 256}, rs::colors::white, radarPicture->texture());
    }
    renderer->endGui();
    if (gl) {
      glFinish();
      window->swap();
    }
  }
  state.counters["allocsPerFrame"] =
      static_cast<double>(allocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
  if (auto* r = dynamic_cast<rs::GlRenderer*>(renderer.get())) {
    state.counters["drawCalls"] = r->lastFrame().drawCalls;
    state.counters["triangles"] = static_cast<double>(r->lastFrame().triangles);
    state.counters["effectQuads"] = r->lastFrame().effectQuads;
    state.counters["lamps"] = r->lastFrame().lamps;
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                             benchmark::Counter::kIsRate);
  world.clear();
}

void BM_GlFrame500Models(benchmark::State& state) { runFrames(state, 500, true); }
void BM_GlFrame100Models(benchmark::State& state) { runFrames(state, 100, true); }
// The mission's inner view: the screen plus the radar camera's picture of the same scene.
void BM_GlFrame500ModelsWithRadar(benchmark::State& state) { runFrames(state, 500, true, false, true); }
// From high above: nearly all 500 models in view at once, the worst case.
void BM_GlFrame500ModelsOverview(benchmark::State& state) { runFrames(state, 500, true, true); }
// With a dozen lamps and searchlight beams and 60 ground shadows.
void BM_GlFrame500ModelsLampsAndShadows(benchmark::State& state) { runFrames(state, 500, true, false, false, true); }
// The same frame without drawing: what the components (particles, lines) cost on the CPU.
void BM_HeadlessFrame500Models(benchmark::State& state) { runFrames(state, 500, false); }

// The detail textures made at start-up, every layer.
void BM_GeneratePatternTextures(benchmark::State& state) {
  std::vector<std::uint8_t> texels;
  for (auto _ : state) {
    rs::generatePatternTextures(texels);
    benchmark::DoNotOptimize(texels.data());
  }
}

BENCHMARK(BM_GeneratePatternTextures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlFrame500Models)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_GlFrame500ModelsOverview)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_GlFrame500ModelsWithRadar)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_GlFrame500ModelsLampsAndShadows)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_GlFrame100Models)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_HeadlessFrame500Models)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
