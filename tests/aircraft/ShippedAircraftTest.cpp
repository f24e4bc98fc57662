// The range as shipped, in a headless game: its jets and bomber in the sky, and the carrier's
// parked jets as their templates wire them.

#include <gtest/gtest.h>

#include "ShippedSession.h"

#include <algorithm>
#include <memory>

#include "aircraft/AttackAI.h"
#include "aircraft/FlightSystem.h"
#include "app/GameSession.h"
#include "economy/Dbonus_Acast.h"
#include "enemies/aircraft/AttackRunFire.h"
#include "platform/app/GameFrame.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "player/HeleHitEffects.h"
#include "player/MissionSettings.h"
#include "weapons/EffectCopies.h"
#include "weapons/launchers/ShootGuideMissile.h"
#include "weapons/targets/Enemy_Effects.h"
#include "weapons/targets/Explosion_destroy.h"

namespace rs {
namespace {

// Starts the Range scene in a headless session and judges its aircraft by where they are after a
// number of frames. The carrier jet is handed over in stages: parked with FlightSystem and
// AttackAI both off, then FlightSystem alone for the deck run and climb, and AttackAI last. The
// range jet and bomber get no orders from the test and only have to fly on.
class ShippedAircraftTest : public test::ShippedSession {
 protected:
  // The range's turrets wear the waiting helicopter down: its hull is kept whole, so the
  // mission (and the clock) runs on.
  void seconds(float s) {
    // Sixty frames to the second, with any part frame dropped; seconds(1.0f / 60.0f) runs exactly
    // one.
    for (int i = 0; i < static_cast<int>(s * 60.0f); ++i) {
      if (HeleHitEffects* hull = HeleHitEffects::instance.get()) hull->Maxhealth = hull->Maxdata;
      frames(1);
    }
  }
};

TEST_F(ShippedAircraftTest, CarrierJetSitsStillThenRunsUpTheDeckAndFliesOff) {
  ASSERT_TRUE(session->start("Range").ok());
  Entity& jet = named("Carrier Jet 1");
  FlightSystem& flight = *jet.getComponent<FlightSystem>();
  AttackAI& ai = *jet.getComponent<AttackAI>();
  const Vec3 parked = jet.transform().position();
  seconds(2.0f);
  EXPECT_FALSE(flight.enabled());
  EXPECT_FALSE(ai.enabled());
  EXPECT_FALSE(jet.getComponent<ShootGuideMissile>()->shootable) << "parked, it holds fire";
  EXPECT_LT(glm::length(jet.transform().position() - parked), 0.2f) << "parked, it sits still";

  flight.setEnabled(true);  // the take-off run
  seconds(3.0f);
  const Vec3 run = jet.transform().position() - parked;
  // Only the part of the movement that lies along the nose counts, so sliding sideways off the
  // deck would not pass.
  EXPECT_GT(glm::dot(run, jet.transform().forward()), 50.0f) << "it runs along its nose";
  EXPECT_NEAR(jet.transform().position().y, parked.y, 1.0f) << "on the deck";
  for (int i = 0; i < 5 * 60; ++i) {  // the scripted climb: nose up
    Vec3 e = jet.transform().eulerAngles();
    // Each frame closes a twentieth of the gap to -12: from 0 the pitch goes to -0.6, then -1.17.
    // Heading and roll are written back as read.
    e.x = lerpAngle(e.x, -12.0f, 0.05f);
    jet.transform().setEulerAngles(e);
    seconds(1.0f / 60.0f);
  }
  EXPECT_GT(jet.transform().position().y, parked.y + 5.0f) << "off the deck and climbing";

  ai.setEnabled(true);
  // Starts above any height the jet can reach, so the first of the twenty samples, one a second,
  // replaces it.
  float lowest = 1e9f;
  for (int i = 0; i < 20; ++i) {
    seconds(1.0f);
    lowest = std::min(lowest, jet.transform().position().y);
  }
  EXPECT_TRUE(session->world().find("Carrier Jet 1")) << "still flying";
  EXPECT_GT(lowest, 10.0f);
  // The height it means to hold must be at least twice the clearance, not the low one it was
  // handed over at.
  EXPECT_GE(ai.height, 2.0f * ai.minClearance) << "handed over low, it climbs clear of the sea";
  EXPECT_GT(jet.transform().position().y, ai.minClearance);
  EXPECT_EQ(session->world().time().timeScale(), 1.0f) << "the mission ran on";
  EXPECT_GT(glm::length(flight.velocity()), 40.0f);
}

TEST_F(ShippedAircraftTest, RangeJetAndBomberHoldTheirHeight) {
  ASSERT_TRUE(session->start("Range").ok());
  Entity& jet = named("Range Jet");
  Entity& bomber = named("Range Bomber");
  const Vec3 jetStart = jet.transform().position();
  const Vec3 bomberStart = bomber.transform().position();
  seconds(6.0f);
  EXPECT_NEAR(jet.transform().position().y, jetStart.y, 10.0f);
  EXPECT_NEAR(bomber.transform().position().y, bomberStart.y, 10.0f);
  // Straight-line distance after six seconds: 250 is about 42 units a second for the jet, and 130
  // about 22 for the bomber.
  EXPECT_GT(glm::length(jet.transform().position() - jetStart), 250.0f);
  EXPECT_GT(glm::length(bomber.transform().position() - bomberStart), 130.0f);
}

}  // namespace
}  // namespace rs
