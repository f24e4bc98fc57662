/*
 * Fills a world with a fixed demo scene, entity by entity: environment, terrain, optional water,
 * models, smoke and fire, a line, a decal and a camera. The terrain is generated first because
 * models, smoke and the marker all ask it for their ground height. Positions come from loop
 * indices and constants, so equal options give the same layout. A count of zero or less skips its
 * loop.
 */
#include "screenshot/Showcase.h"

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Decal.h"
#include "platform/render/Environment.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Terrain.h"
#include "platform/render/Water.h"
#include "screenshot/ShowcaseModels.h"

namespace rs {

void buildShowcase(World& world, const ShowcaseOptions& options) {
  Entity& envEntity = world.createEntity("Environment");
  envEntity.addComponent<Environment>();

  Entity& land = world.createEntity("Terrain");
  // This reference is used for height sampling down to the aim marker, so the terrain entity must
  // outlive the whole build.
  auto& terrain = land.addComponent<Terrain>();
  terrain.seed = 7;
  terrain.size = 1600.0f;
  terrain.resolution = 97;
  terrain.island = 1.0f;
  terrain.baseHeight = -30.0f;
  terrain.height = 190.0f;
  // Generate() comes after the settings above and before the first sampleHeight().
  terrain.Generate();
  // Shifts by half of size, so x and z run from -800 to 800 around the world origin.
  land.transform().setPosition(Vec3(-800.0f, 0.0f, -800.0f));

  if (options.water) {
    Entity& sea = world.createEntity("Sea");
    sea.addComponent<Water>();
  }

  // One model of each kind and two materials are shared by all the entities below; changing one
  // changes every user.
  auto heli = makeHelicopterModel();
  auto tank = makeTankModel();
  auto body = std::make_shared<Material>();
  body->assetName = "ShowcaseBody";
  auto shieldMaterial = std::make_shared<Material>();
  shieldMaterial->shader = std::make_shared<Shader>();
  shieldMaterial->shader->look = ShaderLook::Shield;

  // Models on a spiral out from the camera's view centre, helicopters in the air.
  for (int i = 0; i < options.models; ++i) {
    // The golden angle in radians; successive models never line up in spokes.
    const float a = static_cast<float>(i) * 2.39996f;
    // The square root keeps the density roughly even: r is 30 for i = 0, 84 for i = 1 and 138 for
    // i = 4.
    const float r = 30.0f + 9.0f * std::sqrt(static_cast<float>(i)) * 6.0f;
    const Vec3 ground(std::sin(a) * r, 0.0f, 180.0f + std::cos(a) * r * 0.7f);
    // Every third model, starting with i = 0, is a tank. That makes i = 1, the one given the
    // shield material, a helicopter.
    const bool flying = i % 3 != 0;
    Entity& e = world.createEntity(flying ? "Helicopter" : "Tank");
    auto& mr = e.addComponent<ModelRenderer>();
    mr.model = flying ? heli : tank;
    mr.material = (i == 1) ? shieldMaterial : body;
    const float h = terrain.sampleHeight(ground);
    // Ground below y = 0 counts as 0, so nothing sinks under that level. Helicopters add 25 to 45;
    // i = 4 adds 45.
    e.transform().setPosition(Vec3(ground.x, std::max(h, 0.0f) + (flying ? 25.0f + 5.0f * static_cast<float>(i % 5) : 0.0f), ground.z));
    e.transform().setEulerAngles(Vec3(flying ? 8.0f : 0.0f, static_cast<float>(i * 37 % 360), 0.0f));
  }

  for (int i = 0; i < options.smokeColumns; ++i) {
    const Vec3 p(-120.0f + 48.0f * static_cast<float>(i), 0.0f, 240.0f + 25.0f * static_cast<float>(i % 3));
    Entity& smoke = world.createEntity("Smoke");
    smoke.transform().setPosition(Vec3(p.x, std::max(terrain.sampleHeight(p), 0.0f), p.z));
    smoke.transform().setEulerAngles(Vec3(-90.0f, 0.0f, 0.0f));  // emit upwards
    auto& s = smoke.addComponent<ParticleSystem>();
    s.looping = true;
    s.duration = 2.0f;
    s.burstCount = 0;
    s.rateOverTime = 18.0f;
    // Above the steady load of 18 per second * 5 s = 90 particles, so the cap doesn't thin the
    // column.
    s.maxParticles = 120;
    s.startLifetime = 5.0f;
    s.startSpeed = 6.0f;
    s.spread = 12.0f;
    s.startSize = 5.0f;
    s.endSize = 16.0f;
    s.startColor = Color{0.25f, 0.24f, 0.23f, 0.8f};
    s.endColor = Color{0.6f, 0.6f, 0.6f, 0.0f};
    s.additive = false;
    s.simulate(4.0f);  // a column already standing on the first frame

    Entity& fire = world.createEntity("Fire");
    fire.transform().setPosition(smoke.transform().position());
    fire.transform().setEulerAngles(Vec3(-90.0f, 0.0f, 0.0f));
    auto& f = fire.addComponent<ParticleSystem>();
    f.looping = true;
    f.burstCount = 0;
    f.rateOverTime = 30.0f;
    f.maxParticles = 40;
    f.startLifetime = 0.8f;
    f.startSpeed = 5.0f;
    f.startSize = 4.0f;
    f.endSize = 1.0f;
    f.startColor = Color{1.0f, 0.75f, 0.25f, 1.0f};
    f.endColor = Color{1.0f, 0.2f, 0.05f, 0.0f};
    // Longer than the 0.8 s lifetime, so the fire starts at its steady load of about 24 particles.
    f.simulate(1.0f);
  }

  Entity& tracer = world.createEntity("Tracer");
  auto& line = tracer.addComponent<LineRenderer>();
  line.positions = {Vec3(-10.0f, 60.0f, 120.0f), Vec3(30.0f, 45.0f, 220.0f)};
  line.startWidth = 0.6f;
  line.endWidth = 0.3f;

  Entity& marker = world.createEntity("AimMarker");
  const Vec3 aim(0.0f, 0.0f, 200.0f);
  // The 0.3 lifts the marker just off the surface.
  marker.transform().setPosition(Vec3(aim.x, std::max(terrain.sampleHeight(aim), 0.0f) + 0.3f, aim.z));
  marker.transform().setEulerAngles(Vec3(90.0f, 0.0f, 0.0f));  // projected straight down
  marker.addComponent<Decal>().size = 12.0f;

  Entity& cam = world.createEntity("Main Camera");
  cam.setTag("MainCamera");
  auto& camera = cam.addComponent<Camera>();
  camera.farClipPlane = 3000.0f;
  if (options.overview) {
    camera.fieldOfView = 100.0f;
    cam.transform().setPosition(Vec3(0.0f, 900.0f, -500.0f));
    // Aim after moving, since the direction depends on the camera's position.
    cam.transform().lookAt(Vec3(0.0f, 0.0f, 250.0f));
  } else {
    cam.transform().setPosition(Vec3(0.0f, 95.0f, -60.0f));
    cam.transform().lookAt(Vec3(0.0f, 25.0f, 220.0f));
  }
}

}  // namespace rs
