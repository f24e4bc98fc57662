// The night sample scene as shipped, in a headless game: the templates' wash, shadows,
// searchlights, wreck fire and glass as content wires them.

#include <gtest/gtest.h>

#include "ShippedSession.h"

#include <memory>

#include "app/GameSession.h"
#include "economy/Dbonus_Acast.h"
#include "platform/app/GameFrame.h"
#include "platform/core/Entity.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ShadowDisc.h"
#include "player/MissionSettings.h"
#include "scenery/BreakableGlass.h"
#include "scenery/EffectPool.h"
#include "scenery/GroundShadow.h"
#include "scenery/RotorWash.h"
#include "scenery/Searchlight.h"
#include "scenery/WreckFire.h"
#include "weapons/EffectCopies.h"
#include "weapons/targets/Enemy_Effects.h"
#include "weapons/targets/Explosion_destroy.h"

namespace rs {
namespace {

class ShippedSceneryTest : public test::ShippedSession {
 protected:
  // Counts 60 frames to the second, so 0.4 seconds is 24 frames; the cast drops any part of a
  // frame.
  void seconds(float s) { frames(static_cast<int>(s * 60.0f)); }
};

TEST_F(ShippedSceneryTest, TheNightShoreWashesShadowsSweepsAndBurns) {
  ASSERT_TRUE(session->start("ScenerySamples").ok());
  seconds(1.0f);
  Searchlight* lamp = named("Tower West").getComponentInChildren<Searchlight>();
  ASSERT_NE(lamp, nullptr);
  // The first second lets the scene start up before the angle is noted. The angle is then compared
  // two seconds later, which shows movement but not its direction or speed.
  const float sweepBefore = lamp->sweepAngle();
  seconds(2.0f);
  EXPECT_NE(lamp->sweepAngle(), sweepBefore);

  RotorWash* transport = named("Hovering Transport").getComponent<RotorWash>();
  // The pointer checks in these tests are ASSERTs because the lines after them dereference the
  // result; an EXPECT would carry on into a null pointer.
  ASSERT_NE(transport, nullptr);
  EXPECT_EQ(transport->kind(), WashKind::Spray);
  // The player's helicopter carries its own wash and shadow from its template.
  Entity* heli = session->world().findWithTag("P");
  ASSERT_NE(heli, nullptr);
  ASSERT_NE(heli->getComponent<RotorWash>(), nullptr);
  GroundShadow* shadow = heli->getComponent<GroundShadow>();
  ASSERT_NE(shadow, nullptr);
  EXPECT_TRUE(shadow->shown());
  EXPECT_GT(heli->getComponentInChildren<ShadowDisc>()->opacity, 0.0f);

  WreckFire* fire = session->world().find("Burning Bunker")->getComponentInChildren<WreckFire>();
  ASSERT_NE(fire, nullptr);
  EXPECT_TRUE(fire->burning());
  // With the 3 seconds already played, this takes the scene to 48 seconds, by which time the smoke
  // as well as the flames must have ended.
  seconds(45.0f);
  EXPECT_FALSE(fire->smoking());
}

TEST_F(ShippedSceneryTest, AGunRoundIntoTheOfficeFrontBreaksThePaneItMeets) {
  ASSERT_TRUE(session->start("ScenerySamples").ok());
  seconds(0.5f);
  Entity& office = named("Beach Office");
  Entity* pane = office.findChild("Pane 2-3");
  Entity* neighbour = office.findChild("Pane 2-4");
  ASSERT_NE(pane, nullptr);
  ASSERT_NE(neighbour, nullptr);
  World& world = session->world();
  const Vec3 at = pane->transform().position();
  // The pane's forward points out of the building, so adding it to the position gives a point
  // outside, and its negative is the direction of fire.
  const Vec3 front = pane->transform().forward();
  // The aim and the shots see the pane before the wall behind it.
  auto seen = world.services().physics->raycast(at + front * 4.0f, -front, 10.0f);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->entity, pane);

  Entity& round = world.createEntity("Round");
  round.setTag("A");
  round.transform().setPosition(at + front * 4.0f);
  Rigidbody& body = round.addComponent<Rigidbody>();
  // Without gravity the round flies level and meets the same pane that the ray found.
  body.useGravity = false;
  round.addComponent<SphereCollider>().radius = 0.2f;
  body.setVelocity(-front * 20.0f);
  // The round covers the 4 units at 20 a second in about 0.2 seconds. Twice that leaves room for
  // the hit to be handled, while the shards must still be playing for the busy count below.
  seconds(0.4f);
  EXPECT_TRUE(pane->getComponent<BreakableGlass>()->broken());
  EXPECT_FALSE(pane->activeSelf());
  // The pane next to it must stay, which shows that a hit does not take the whole front with it.
  EXPECT_TRUE(neighbour->activeSelf());
  const BreakableGlass* glass = neighbour->getComponent<BreakableGlass>();
  // The pool is looked up by the shards template, here taken from the unbroken neighbour. One busy
  // copy found this way shows that the panes share a template and that the hit started a single
  // burst.
  EffectPool* shards = EffectPool::Find(glass->shards.get());
  ASSERT_NE(shards, nullptr);
  EXPECT_EQ(shards->busyCount(), 1);
}

}  // namespace
}  // namespace rs
