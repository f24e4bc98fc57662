/*
 * Steps particle effects and trails by hand and checks how many particles or points are left and
 * what they look like. Most particle tests call simulate directly, so an effect's age is the sum
 * of the steps; those that depend on the world's clock or time scale run whole frames instead.
 * Hiding and showing the entity stands for taking an effect from a pool and putting it back.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/render/EffectGeometry.h"
#include "platform/render/ParticleSystem.h"

namespace rs::test {
namespace {

class ParticleTest : public RenderFixture {
 protected:
  // All variation is switched off, so lifetimes and sizes are exact and counts can be compared
  // with equality.
  ParticleSystem& make() {
    Entity& e = world.createEntity("Effect");
    e.setActive(false);  // set up before it plays, as a template would be
    auto& p = e.addComponent<ParticleSystem>();
    p.startLifetime = 1.0f;
    p.lifetimeVariation = 0.0f;
    p.speedVariation = 0.0f;
    p.sizeVariation = 0.0f;
    return p;
  }
};

TEST_F(ParticleTest, BurstIsCappedByThePoolAndDiesAfterItsLifetime) {
  ParticleSystem& p = make();
  p.burstCount = 50;
  p.maxParticles = 30;
  p.entity().setActive(true);  // plays on enable
  p.simulate(0.1f);
  // The burst asks for 50 but the pool holds 30; the other 20 are dropped, not emitted later.
  EXPECT_EQ(p.particleCount(), 30u);
  p.simulate(0.5f);
  EXPECT_EQ(p.particleCount(), 30u);
  EXPECT_TRUE(p.isPlaying());  // within its one second of emission
  // 1.1 s in all, past both the one second of life and the time of emission.
  p.simulate(0.5f);
  EXPECT_EQ(p.particleCount(), 0u);
  EXPECT_FALSE(p.isPlaying());
  EXPECT_FALSE(p.isAlive());
}

TEST_F(ParticleTest, WhileTimeStandsStillOnlyAnUnscaledEffectPlays) {
  ParticleSystem& frozen = make();
  ParticleSystem& runsOn = make();
  runsOn.unscaledTime = true;
  world.time().setTimeScale(0.0f);
  frozen.entity().setActive(true);
  runsOn.entity().setActive(true);
  // With the time scale at 0 these frames carry no game time, only the real 0.1 s that
  // unscaledTime goes by.
  for (int i = 0; i < 3; ++i) world.runFrame(0.1);
  EXPECT_EQ(frozen.particleCount(), 0u);
  EXPECT_GT(runsOn.particleCount(), 0u);
}

TEST_F(ParticleTest, ContinuousEmissionFollowsTheRateAndLoopsReburst) {
  ParticleSystem& p = make();
  p.burstCount = 4;
  p.rateOverTime = 10.0f;
  p.looping = true;
  p.duration = 0.5f;
  p.startLifetime = 10.0f;
  p.maxParticles = 1000;
  p.entity().setActive(true);
  for (int i = 0; i < 10; ++i) p.simulate(0.1f);  // one second: two cycles
  // Bursts at 0 and 0.5 s give 4 * 2 = 8, and one second at 10 per second adds 10. The lifetime of
  // 10 s keeps any from dying, so the count is what was emitted.
  EXPECT_EQ(p.particleCount(), 4u * 2u + 10u);
  EXPECT_TRUE(p.isPlaying());
  p.Stop();
  p.simulate(0.1f);
  EXPECT_EQ(p.particleCount(), 18u);  // stopping ends emission, not the live particles
}

TEST_F(ParticleTest, ParticlesFlyInTheConeAndBlendColourAndSizeOverLife) {
  ParticleSystem& p = make();
  p.burstCount = 20;
  p.spread = 10.0f;
  p.startSpeed = 10.0f;
  p.startSize = 1.0f;
  p.endSize = 3.0f;
  p.startColor = Color{1, 0, 0, 1};
  p.endColor = Color{0, 0, 1, 0};
  p.entity().transform().setEulerAngles(Vec3(0, 90, 0));  // forward is +x
  p.entity().setActive(true);
  // Half of the one second of life, so size is (1 + 3) / 2 = 2 and red and alpha are halfway from
  // 1 to 0.
  p.simulate(0.5f);
  ASSERT_EQ(p.particleCount(), 20u);
  for (std::size_t i = 0; i < p.particleCount(); ++i) {
    const Particle& q = p.particle(i);
    // The x part of the unit velocity is the cosine of the angle to +x; half a degree is allowed
    // beyond the spread of 10.
    EXPECT_GT(glm::normalize(q.velocity).x, std::cos(10.5f * kDegToRad));
    EXPECT_NEAR(p.sizeOf(q), 2.0f, 1e-4f);
    EXPECT_NEAR(p.colorOf(q).r, 0.5f, 1e-4f);
    EXPECT_NEAR(p.colorOf(q).a, 0.5f, 1e-4f);
  }
  std::vector<EffectVertex> quads;
  appendParticles(p, Vec3(1, 0, 0), Vec3(0, 1, 0), quads);
  // Six vertices per particle: a quad as two triangles.
  EXPECT_EQ(quads.size(), 20u * 6u);
}

TEST_F(ParticleTest, HidingClearsSoAPooledEffectStartsClean) {
  ParticleSystem& p = make();
  p.burstCount = 10;
  p.startLifetime = 5.0f;
  p.playOnAwake = false;
  p.entity().setActive(true);
  p.Play();
  p.simulate(0.1f);
  ASSERT_EQ(p.particleCount(), 10u);
  // At 0.1 s of a 5 s life the particles would still be there, so it is the hiding that removes
  // them.
  p.entity().setActive(false);
  EXPECT_EQ(p.particleCount(), 0u);
  EXPECT_FALSE(p.isAlive());
  p.entity().setActive(true);
  EXPECT_FALSE(p.isPlaying());  // not played on enable unless playOnAwake
}

TEST_F(ParticleTest, EffectsDoNotDrawOnTheGameRandomStream) {
  // The copy has to be taken before the effect exists. If the effect drew from the world's
  // generator, the two would no longer give the same next value.
  Random reference(world.random());
  ParticleSystem& p = make();
  p.burstCount = 10;
  p.entity().setActive(true);
  p.simulate(0.1f);
  EXPECT_EQ(world.random().value(), reference.value());
}

}  // namespace
}  // namespace rs::test

#include "platform/render/LineRenderer.h"

namespace rs::test {
namespace {

class TrailTest : public RenderFixture {};

TEST_F(TrailTest, TrailKeepsRecentPositionsOnlyAndRestartsWhenShownAgain) {
  Entity& e = world.createEntity("Tracer");
  auto& line = e.addComponent<LineRenderer>();
  line.trail = true;
  line.trailPoints = 4;
  line.trailTime = 0.25f;
  for (int i = 1; i <= 6; ++i) {
    e.transform().setPosition(Vec3(static_cast<float>(i), 0, 0));
    world.runFrame(0.05);
  }
  ASSERT_EQ(line.positions.size(), 4u);
  EXPECT_EQ(line.positions.back(), Vec3(6, 0, 0));
  // Six points were laid and four are kept: 3, 4, 5 and 6. The oldest is 0.15 s old, within
  // trailTime, so it is the point limit that cuts here.
  EXPECT_EQ(line.positions.front(), Vec3(3, 0, 0));
  world.time().setTimeScale(0.0f);  // paused: frames come, the streak stays as it was
  // 0.3 s of real time is longer than trailTime, so a trail that aged by real time would be lost.
  for (int i = 0; i < 6; ++i) world.runFrame(0.05);
  ASSERT_EQ(line.positions.size(), 4u);
  EXPECT_EQ(line.positions.front(), Vec3(3, 0, 0));
  world.time().setTimeScale(1.0f);
  for (int i = 0; i < 3; ++i) world.runFrame(0.2);  // standing still: old points age out
  EXPECT_LE(line.positions.size(), 2u);
  std::vector<EffectVertex> quads;
  std::vector<Vec3> scratch;
  // Hide, move, show is the order in which a pooled tracer is used again.
  e.setActive(false);
  e.transform().setPosition(Vec3(100, 0, 0));
  e.setActive(true);
  EXPECT_TRUE(line.positions.empty());  // no streak from where the pooled tracer was hidden
  appendLine(line, Vec3(0, 10, 0), scratch, quads);
  EXPECT_TRUE(quads.empty());
}

}  // namespace
}  // namespace rs::test
