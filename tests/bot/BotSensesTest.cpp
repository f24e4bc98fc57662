// What the bot may know of the enemies: those in the view camera's picture that no ground
// hides, and those on the radar while its picture is up; nothing else.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Game.h"
#include "bot/BotSenses.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "weapons/targets/Enemy_Effects.h"
#include "weapons/targets/HeliEfffects.h"

namespace rs::test {
namespace {

class BotSensesTest : public ::testing::Test {
 protected:
  BotSensesTest() {
    registerGame(registry);
    world = std::make_unique<World>(registry);
    physics.attachTo(*world);
    // The view: from 10 up at the origin, looking north (+z), 60 degrees high, drawn to 400.
    Entity& eye = world->createEntity("Main Camera");
    eye.transform().setPosition(Vec3(0.0f, 10.0f, 0.0f));
    camera = &eye.addComponent<Camera>();
    camera->fieldOfView = 60.0f;
    camera->farClipPlane = 400.0f;
    // A hill 100 north, 30 wide and 40 high: it hides what stands behind it.
    Entity& hill = world->createEntity("Hill");
    hill.transform().setPosition(Vec3(0.0f, 20.0f, 100.0f));
    hill.addComponent<BoxCollider>().size = Vec3(30.0f, 40.0f, 10.0f);
  }
  ~BotSensesTest() override {
    world->clear();
    world.reset();
  }

  Entity& enemy(const std::string& name, const Vec3& at, bool flies = false) {
    Entity& e = world->createEntity(name);
    e.setTag("E");
    e.transform().setPosition(at);
    if (flies) {
      e.addComponent<HeliEfffects>().isKill = true;
    } else {
      e.addComponent<Enemy_Effects>().isKill = true;
    }
    return e;
  }

  const Contact* seen(const Sight& sight, const Entity& e) {
    for (const Contact& c : sight.contacts) {
      if (c.id == e.serial()) return &c;
    }
    return nullptr;
  }

  Registry registry;
  PhysicsWorld physics;
  std::unique_ptr<World> world;
  Camera* camera = nullptr;
  BotSenses senses;
};

TEST_F(BotSensesTest, SeesOnlyWhatThePictureAndTheRadarShow) {
  struct Case {
    const char* name;
    Vec3 at;
    bool inView;   // in the picture this frame
    bool onRadar;  // on the radar (range 220 round the origin)
  };
  const Case cases[] = {
      {"in front, clear", Vec3(60.0f, 2.0f, 150.0f), true, true},
      {"behind the hill", Vec3(0.0f, 2.0f, 160.0f), false, true},
      {"behind the hill, beyond the radar", Vec3(0.0f, 2.0f, 300.0f), false, false},
      {"over the hill", Vec3(0.0f, 80.0f, 160.0f), true, true},
      {"behind the camera", Vec3(0.0f, 2.0f, -80.0f), false, true},
      {"off to the side", Vec3(150.0f, 2.0f, 20.0f), false, true},
      {"beyond the draw distance", Vec3(20.0f, 2.0f, 450.0f), false, false},
      {"far behind, off the radar too", Vec3(0.0f, 2.0f, -300.0f), false, false},
  };
  for (const Case& c : cases) enemy(c.name, c.at);
  world->runFrame(0.02);  // the colliders join the physics world

  for (const bool radarUp : {false, true}) {
    Sight sight;
    const RadarView radar{radarUp, Vec3(0.0f), 220.0f};
    senses.seeEnemies(*world, &physics, camera, radar, sight);
    for (const Case& c : cases) {
      const Contact* contact = seen(sight, *world->find(c.name));
      const bool expected = c.inView || (radarUp && c.onRadar);
      EXPECT_EQ(contact != nullptr, expected) << c.name << (radarUp ? ", radar up" : "");
      if (contact) {
        EXPECT_EQ(contact->inView, c.inView) << c.name;
      }
    }
  }
}

TEST_F(BotSensesTest, TellsWhatCountsFliesAndIsDown) {
  Entity& turret = enemy("Turret", Vec3(-20.0f, 2.0f, 60.0f));
  Entity& gunship = enemy("Gunship", Vec3(20.0f, 30.0f, 60.0f), true);
  Entity& crate = enemy("Crate", Vec3(0.0f, 2.0f, 50.0f));
  crate.getComponent<Enemy_Effects>()->issupply = true;
  Entity& wreck = enemy("Wreck", Vec3(10.0f, 2.0f, 70.0f));
  wreck.getComponent<Enemy_Effects>()->Maxhealth = 0.0f;
  world->runFrame(0.02);

  Sight sight;
  senses.seeEnemies(*world, &physics, camera, RadarView{}, sight);
  struct Case {
    const Entity* enemy;
    bool seen;
    bool counts;
    bool flying;
  };
  const Case cases[] = {
      {&turret, true, true, false},
      {&gunship, true, true, true},
      {&crate, true, false, false},  // no health bar: a crate to shoot, not a kill
      {&wreck, false, false, false},  // destroyed
  };
  for (const Case& c : cases) {
    const Contact* contact = seen(sight, *c.enemy);
    EXPECT_EQ(contact != nullptr, c.seen) << c.enemy->name();
    if (contact) {
      EXPECT_EQ(contact->counts, c.counts) << c.enemy->name();
      EXPECT_EQ(contact->flying, c.flying) << c.enemy->name();
    }
  }
}

}  // namespace
}  // namespace rs::test
