/*
 * Checks how the chosen helicopter gets into the mission and what then follows it: the registry,
 * the radar camera, the aim and ground rays and the camera rig. The choice travels through the
 * class-wide HeliChoice::code, which the spawning tests set before they create a spawner. The
 * camera and ray tests place a GamePlayer_Selection instead and run extra frames, because it has
 * to start and register before the others can find the player.
 */
#include "PlayerFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Terrain.h"
#include "player/HeliChoice.h"
#include "player/cameras/RadarCam.h"
#include "player/cameras/camra.h"

namespace rs::testing {
namespace {

class Spawning : public PlayerWorld {
 protected:
  player_switch& spawner() {
    Entity& root = world.createEntity("Spawner");
    auto& s = root.addComponent<player_switch>();
    // Pairs each template field with its name, so that one loop can fill all seven through a
    // pointer to member. The first entry spells out std::pair to fix the list's type; the others
    // can then be bare braces.
    for (auto [field, name] : {std::pair{&player_switch::Gazzel, "Gazzel"},
                               {&player_switch::Warsong, "Warsong"},
                               {&player_switch::Bomer, "Bomer"},
                               {&player_switch::Cobra, "Cobra"},
                               {&player_switch::MI17, "MI17"},
                               {&player_switch::Attack, "Attack"},
                               {&player_switch::Apachi, "Apachi"}}) {
      Entity& t = world.createEntity(std::string(name) + "Template");
      // Templates stay hidden, so an active entity with a template's name must be a spawned copy.
      t.setActive(false);
      s.*field = &t;
    }
    Entity& at = world.createEntity("Plyer_position");
    at.transform().setPosition(Vec3(5.0f, 40.0f, -3.0f));
    s.Plyer_position = &at;
    return s;
  }
  // The code is class-wide and the fixture's own destructor does not reset it, so it is put back
  // here for the next test.
  ~Spawning() override { HeliChoice::code = 2; }
};

// The type is the code less one: code 5 gives helicount 4 and one visible CobraTemplate. The name
// alone would match the hidden template as well, so the count also asks for an active entity.
TEST_F(Spawning, EachCodeSpawnsItsTypeAtThePlayerPosition) {
  struct Case {
    int code;
    int type;
    const char* name;
  };
  const Case cases[] = {{2, 1, "GazzelTemplate"}, {3, 2, "WarsongTemplate"},
                        {5, 4, "CobraTemplate"},  {7, 6, "AttackTemplate"},
                        {8, 7, "ApachiTemplate"}};
  for (const Case& c : cases) {
    world.clear();
    HeliChoice::code = c.code;
    spawner();
    step();
    EXPECT_EQ(player_switch::helicount, c.type);
    std::vector<Entity*> all;
    world.allEntities(all);
    int shown = 0;
    for (Entity* e : all) {
      if (e->name() == c.name && e->activeInHierarchy()) {
        ++shown;
        EXPECT_EQ(e->transform().position(), Vec3(5.0f, 40.0f, -3.0f));
      }
    }
    EXPECT_EQ(shown, 1) << c.code;
    // player_switch writes 0 even for code 7, where playerswitch writes 1. The default of -1 would
    // show a missing key.
    EXPECT_EQ(prefs.getInt("helicopter", -1), 0);
  }
}

// helicount is set to 3 beforehand to show that it is left untouched, not reset to 0. The entities
// are counted after the spawner and its templates exist, so a difference could come only from the
// step.
TEST_F(Spawning, CodeOutsideTwoToEightSpawnsNothing) {
  for (int code : {1, 9, -1, 0}) {
    world.clear();
    player_switch::helicount = 3;
    HeliChoice::code = code;
    spawner();
    const std::size_t before = world.entityCount();
    step();
    EXPECT_EQ(world.entityCount(), before) << code;
    EXPECT_EQ(player_switch::helicount, 3) << code;
    EXPECT_FALSE(prefs.hasKey("helicopter"));
  }
}

// Code 7 shows Attack, hides Cobra and writes 1; code 5 does the reverse and writes 0.
TEST_F(Spawning, ShowroomSwitchWritesTheAttackFlag) {
  for (auto [code, flag] : {std::pair{7, 1}, {5, 0}}) {
    world.clear();
    HeliChoice::code = code;
    Entity& root = world.createEntity("Switch");
    auto& s = root.addComponent<playerswitch>();
    Entity& attack = world.createEntity("Attack");
    Entity& cobra = world.createEntity("Cobra");
    s.Attack = &attack;
    s.Cobra = &cobra;
    s.awake();  // fields set after creation: hide them as a scene would have
    step();
    EXPECT_EQ(prefs.getInt("helicopter", -1), flag);
    EXPECT_EQ(attack.activeSelf(), code == 7);
    EXPECT_EQ(cobra.activeSelf(), code == 5);
  }
}

// Some types share an engine clip: codes 3 and 4 use clip 1, codes 7 and 8 use clip 3. Code 6 uses
// clip 4, so the bank needs five clips. It must exist before the spawner, which silences the music
// as soon as it is created.
TEST_F(Spawning, BothSpawnersSilenceTheMenuMusicAndStartTheEngine) {
  struct Case {
    int code;
    int clip;
  };
  const Case cases[] = {{2, 0}, {3, 1}, {4, 1}, {5, 2}, {6, 4}, {7, 3}, {8, 3}};
  for (bool showroom : {false, true}) {
    for (const Case& c : cases) {
      world.clear();
      HeliChoice::code = c.code;
      Sound& bank = soundBank(5);
      bank.music->clip = bank.clip[0];
      bank.music->play();
      if (showroom) {
        world.createEntity("Switch").addComponent<playerswitch>();
      } else {
        spawner();
      }
      EXPECT_FALSE(bank.music->isPlaying()) << "on creation, code " << c.code;
      // Started again so that the stop on start is seen separately from the one on creation.
      bank.music->play();
      step();
      EXPECT_FALSE(bank.music->isPlaying()) << "on start, code " << c.code;
      EXPECT_EQ(bank.Asound->clip, bank.clip[static_cast<std::size_t>(c.clip)]) << c.code;
      EXPECT_TRUE(bank.Asound->isPlaying()) << c.code;
    }
  }
}

TEST_F(Spawning, NoEngineStartsForAnUnknownCodeOrWithoutASoundBank) {
  world.clear();
  HeliChoice::code = 9;
  Sound& bank = soundBank(5);
  spawner();
  step();
  EXPECT_FALSE(bank.Asound->isPlaying());
  world.clear();
  HeliChoice::code = 3;
  spawner();
  step();  // no sound bank: the helicopter still comes
  EXPECT_EQ(player_switch::helicount, 2);
}

using PlayerRegistry = PlayerWorld;

// Shader_Aply changes the shader inside M1 and leaves the material object in place, so whatever
// shares that material changes with it. The normal shader is handed over only through M1, so the
// registry has to remember it to bring it back on 0.
TEST_F(PlayerRegistry, ShieldLookSwitchesTheSharedMaterialAndTheHitCollider) {
  auto normal = std::make_shared<Shader>();
  auto glow = std::make_shared<Shader>();
  glow->look = ShaderLook::Shield;
  auto body = std::make_shared<Material>();
  body->shader = normal;
  auto shield = std::make_shared<Material>();
  shield->shader = glow;
  Entity& heli = world.createEntity("Heli");
  auto& registry = heli.addComponent<GamePlayer_Selection>();
  registry.M1 = body;
  registry.M2 = shield;
  registry.h_collider = &world.createEntity("Hull", &heli).addComponent<BoxCollider>();
  step();
  ASSERT_EQ(GamePlayer_Selection::instance.get(), &registry);
  EXPECT_EQ(registry.gameplayer.get(), &heli);

  registry.Shader_Aply(1);
  EXPECT_FALSE(registry.h_collider->enabled());
  EXPECT_EQ(body->shader, glow);
  registry.Shader_Aply(0);
  EXPECT_TRUE(registry.h_collider->enabled());
  EXPECT_EQ(body->shader, normal);
}

// Starting a second registry replaces the first in instance, but the first stays alive and
// registers again once the slot is free.
TEST_F(PlayerRegistry, ALiveRegistryTakesOverOnceTheRegisteredOneIsGone) {
  auto& waiting = world.createEntity("Waiting").addComponent<GamePlayer_Selection>();
  step();
  Entity& latest = world.createEntity("Latest");
  latest.addComponent<GamePlayer_Selection>();
  step();  // the latest to start is the one registered
  ASSERT_NE(GamePlayer_Selection::instance.get(), &waiting);
  world.destroy(latest);
  step(2);
  EXPECT_EQ(GamePlayer_Selection::instance.get(), &waiting);
}

TEST_F(PlayerRegistry, RadarCameraFollowsThePlayerAndHidesItsPictureWhilePaused) {
  Entity& heli = world.createEntity("Heli");
  heli.transform().setPositionAndRotation(Vec3(10.0f, 30.0f, -4.0f),
                                          fromEuler(Vec3(20.0f, 70.0f, 10.0f)));
  heli.addComponent<GamePlayer_Selection>();
  auto& hud = world.createEntity("HUD").addComponent<TestHud>();
  Entity& picture = world.createEntity("Radar");
  Entity& camera = world.createEntity("Radar Camera");
  camera.transform().setEulerAngles(Vec3(60.0f, 0.0f, 0.0f));
  auto& radar = camera.addComponent<RadarCam>();
  radar.Offset = Vec3(0.0f, 300.0f, 0.0f);
  radar.radar = &picture;
  step(2);  // the registry starts; the radar camera finds the player
  EXPECT_EQ(radar.Player.get(), &heli);
  const Vec3 at = camera.transform().position();
  // The player's position plus Offset: 30 + 300 = 330 in height, with x and z unchanged.
  EXPECT_NEAR(glm::distance(at, Vec3(10.0f, 330.0f, -4.0f)), 0.0f, 1e-3f);
  const Vec3 e = camera.transform().eulerAngles();
  EXPECT_NEAR(e.x, 60.0f, 1e-2f);  // its own pitch and bank, the player's heading
  EXPECT_NEAR(e.y, 70.0f, 1e-2f);
  // Compared as an angle difference, since a bank of almost nothing may also be read as nearly
  // 360.
  EXPECT_NEAR(deltaAngle(0.0f, e.z), 0.0f, 1e-2f);

  hud.ison = true;
  step();
  EXPECT_FALSE(picture.activeSelf());
  hud.ison = false;
  step();
  EXPECT_TRUE(picture.activeSelf());
}

class AimRay : public PlayerWorld {
 protected:
  // Helicopter and eye share one spot 50 units up, looking along +Z. No frame is run here, because
  // the tests differ in how many they need and one of them checks the very first.
  void SetUp() override {
    Entity& heli = world.createEntity("Heli");
    heli.transform().setPosition(Vec3(0.0f, 50.0f, 0.0f));
    heli.addComponent<GamePlayer_Selection>();
    Entity& eye = world.createEntity("Eye");
    eye.transform().setPosition(Vec3(0.0f, 50.0f, 0.0f));
    ray = &eye.addComponent<Raycst_position>();
  }
  // The box is a cube of side 2 centred on the given point, so its near face lies 1 unit closer
  // than its centre.
  Entity& box(const Vec3& at, int layer = 0) {
    Entity& e = world.createEntity("Box");
    e.transform().setPosition(at);
    e.setLayer(layer);
    e.addComponent<BoxCollider>().size = Vec3(2.0f);
    return e;
  }
  Raycst_position* ray = nullptr;
};

// The range ends between the two far boxes: a face at 299 is hit, one at 301 is not. The box at
// 100 would be hit first if layer 3 counted.
TEST_F(AimRay, ReachesThreeHundredUnitsOnTheDefaultLayerOnly) {
  step(2);  // registry start, then the registration frame
  Entity& near = box(Vec3(0.0f, 50.0f, 300.0f));  // front face at 299
  step();
  ASSERT_TRUE(ray->hit.collider);
  EXPECT_EQ(ray->hit.transform.get(), &near);
  EXPECT_NEAR(ray->hit.distance, 299.0f, 0.01f);

  world.destroy(near);
  box(Vec3(0.0f, 50.0f, 302.0f));  // front face at 301
  box(Vec3(0.0f, 50.0f, 100.0f), 3);  // closer, on another layer
  step(2);
  EXPECT_FALSE(ray->hit.collider);
}

// A surface 12.9 below is hit and one 13.5 below is missed. The miss empties hit1 but leaves point
// at 12.9, so point alone does not tell whether there is ground in reach.
TEST_F(AimRay, GroundDistanceKeepsTheLastHit) {
  step(2);
  Entity& ground = box(Vec3(0.0f, 50.0f - 12.9f - 1.0f, 0.0f));  // top 12.9 below
  step();
  ASSERT_TRUE(ray->hit1.collider);
  EXPECT_NEAR(ray->point, 12.9f, 0.01f);
  ground.transform().setPosition(Vec3(0.0f, 50.0f - 13.5f - 1.0f, 0.0f));
  step();
  EXPECT_FALSE(ray->hit1.collider);
  EXPECT_NEAR(ray->point, 12.9f, 0.01f);
}

TEST_F(AimRay, RegistrationFrameSkipsTheAimCastButNotTheGroundCast) {
  box(Vec3(0.0f, 50.0f, 20.0f));
  box(Vec3(0.0f, 40.0f, 0.0f));  // top 9 below
  step();  // the registry starts; the ray registers this frame
  EXPECT_FALSE(ray->hit.collider);
  EXPECT_TRUE(ray->hit1.collider);
  step();
  EXPECT_TRUE(ray->hit.collider);
}

TEST_F(AimRay, GroundRayMeetsTheTerrainThatIsDrawn) {
  Entity& ground = world.createEntity("Ground");
  // Half the terrain's size back on x and z, so that the helicopter at the origin is above its
  // middle.
  ground.transform().setPosition(Vec3(-100.0f, 0.0f, -100.0f));
  Terrain& terrain = ground.addComponent<Terrain>();
  terrain.resolution = 33;
  terrain.size = 200.0f;
  terrain.height = 30.0f;
  terrain.baseHeight = 0.0f;
  terrain.Generate();
  ground.addComponent<TerrainCollider>();
  ground.addComponent<GroundBody>();
  const float below = terrain.sampleHeight(Vec3(0.0f));
  // Only the helicopter moves and the eye stays at 50, so the 8 units expected below are measured
  // from the helicopter.
  world.find("Heli")->transform().setPosition(Vec3(0.0f, below + 8.0f, 0.0f));
  step(3);
  ASSERT_TRUE(ray->hit1.collider);
  EXPECT_EQ(ray->hit1.transform.get(), &ground);
  EXPECT_NEAR(ray->point, 8.0f, 0.3f);  // the collider's facets against the model's surface
}

// The inside view brings the near clip down to 0.1 and shows the radar; the outside view uses 10
// and shows the smoke instead. Picture and smoke are not assigned to the rig, which finds them by
// their tags 2 and 4.
TEST(CameraRig, PressingCTwiceReturnsToTheOutsideViewWithFarNearClip) {
  Registry& registry = playerRegistry();
  World world(registry);
  Input input;
  world.services().input = &input;
  Entity& rig = world.createEntity("Rig");
  auto& c = rig.addComponent<camra>();
  c.camaaa = &world.createEntity("Cam", &rig).addComponent<Camera>();
  Entity& radarCam = world.createEntity("RadarCam");
  c.radarcamra = &radarCam;
  Entity& picture = world.createEntity("Picture");
  picture.setTag("2");
  Entity& smoke = world.createEntity("Smoke");
  smoke.setTag("4");
  Entity& heli = world.createEntity("Heli");
  heli.addComponent<GamePlayer_Selection>();
  world.runFrame(0.02);
  world.runFrame(0.02);  // the rig finds the registered helicopter
  c.target = &heli;

  // One full key press: down for a frame, then up for a frame, with beginFrame closing each, so
  // that the view switches once and not on every frame.
  auto press = [&] {
    input.keyDown(Key::C);
    world.runFrame(0.02);
    input.beginFrame();
    input.keyUp(Key::C);
    world.runFrame(0.02);
    input.beginFrame();
  };
  press();
  EXPECT_EQ(c.aa, 1);
  EXPECT_FLOAT_EQ(c.camaaa->nearClipPlane, 0.1f);
  EXPECT_TRUE(radarCam.activeSelf());
  EXPECT_TRUE(picture.activeSelf());
  EXPECT_FALSE(smoke.activeSelf());
  press();
  EXPECT_EQ(c.aa, 0);
  EXPECT_FLOAT_EQ(c.camaaa->nearClipPlane, 10.0f);
  EXPECT_FALSE(radarCam.activeSelf());
  EXPECT_FALSE(picture.activeSelf());
  EXPECT_TRUE(smoke.activeSelf());
  world.clear();
  // This test does not use PlayerWorld, whose destructor would do this, so it clears the
  // class-wide registry itself.
  GamePlayer_Selection::instance = nullptr;
}

// Two frames give exactly two lines, so the warning comes once per frame and is not held back
// after the first.
TEST(CameraRig, WarnsEachFrameWhileThereIsNoHelicopter) {
  World world(playerRegistry());
  world.createEntity("Rig").addComponent<camra>();
  world.runFrame(0.02);
  world.runFrame(0.02);
  ASSERT_EQ(world.log().lines().size(), 2u);
  EXPECT_EQ(world.log().lines()[0], "Missing target cam !");
}

}  // namespace
}  // namespace rs::testing
