/*
 * Checks how lights and shadow discs are turned into renderer input, without drawing anything.
 * Each test builds entities in the fixture's world, hands them to the lamp selection or to the
 * functions that append effect vertices, and compares the resulting numbers. The expected
 * positions, angles and colours are worked out from the values set on the components, with the
 * component defaults filling the rest.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/render/LampSelection.h"
#include "platform/render/Light.h"
#include "platform/render/LightGeometry.h"
#include "platform/render/ShadowDisc.h"

namespace rs::test {
namespace {

class LampTest : public RenderFixture {
 protected:
  Light& light(const Vec3& at, float intensity = 1.0f) {
    Entity& e = world.createEntity("Lamp");
    e.transform().setPosition(at);
    auto& l = e.addComponent<Light>();
    l.intensity = intensity;
    return l;
  }
};

TEST_F(LampTest, TheViewKeepsTheEightThatMatterMostBrightestFirst) {
  LampSelection lamps;
  const Vec3 eye(0.0f);
  // Twelve lamps walking away from the eye, and one bright one far off.
  for (int i = 0; i < 12; ++i) lamps.offer(light(Vec3(0, 0, 20.0f + 30.0f * static_cast<float>(i))), eye);
  lamps.offer(light(Vec3(0, 0, 2000), 50.0f), eye);
  lamps.offer(light(Vec3(0, 0, 5), 0.0f), eye);  // switched off: never taken
  ASSERT_EQ(lamps.count(), LampSelection::kMaxLamps);
  EXPECT_FLOAT_EQ(lamps.positions()[0].z, 2000.0f);
  // The far lamp takes slot 0 because intensity 50 outweighs its distance. The rest follow by
  // nearness: slot 1 is z 20, slot 7 is z 200, and the lamps from 230 on are left out.
  for (int i = 1; i < lamps.count(); ++i) EXPECT_FLOAT_EQ(lamps.positions()[i].z, 20.0f + 30.0f * static_cast<float>(i - 1));
  lamps.clear();
  EXPECT_EQ(lamps.count(), 0);
}

TEST_F(LampTest, SpotsCarryTheirConeAndPointsDoNot) {
  LampSelection lamps;
  Light& spot = light(Vec3(0, 10, 0));
  spot.type = LightType::Spot;
  spot.spotAngle = 60.0f;
  spot.transform().setRotation(fromEuler(Vec3(90, 0, 0)));  // pointing down
  lamps.offer(spot, Vec3(0.0f));
  lamps.offer(light(Vec3(50, 0, 0), 0.5f), Vec3(0.0f));
  ASSERT_EQ(lamps.count(), 2);
  // w holds the cosine of half the spot angle: 60 degrees gives cos 30, about 0.866.
  EXPECT_NEAR(lamps.colors()[0].w, std::cos(30.0f * kDegToRad), 1e-5f);
  EXPECT_NEAR(lamps.directions()[0].y, -1.0f, 1e-5f);
  EXPECT_GT(lamps.directions()[0].w, lamps.colors()[0].w);  // full strength inside the edge
  // -2 is a value no cosine can take, so a point lamp cannot be mistaken for a cone.
  EXPECT_FLOAT_EQ(lamps.colors()[1].w, -2.0f);
}

TEST_F(LampTest, ABeamFansOutAlongTheSpotFacingTheEye) {
  Light& l = light(Vec3(0, 0, 0));
  l.type = LightType::Spot;
  l.range = 100.0f;
  l.spotAngle = 20.0f;
  std::vector<EffectVertex> out;
  appendBeam(l, Vec3(0, 50, 50), out);
  EXPECT_TRUE(out.empty());  // no beam asked for
  l.beam = true;
  appendBeam(l, Vec3(0, 50, 50), out);
  ASSERT_EQ(out.size(), static_cast<std::size_t>(12 * kBeamSegments));
  float farthest = 0.0f;
  float widest = 0.0f;
  for (const EffectVertex& v : out) {
    EXPECT_NEAR(v.position.y, 0.0f, 1e-4f);  // turned to the eye above it
    farthest = std::max(farthest, v.position.z);
    widest = std::max(widest, std::abs(v.position.x));
  }
  EXPECT_NEAR(farthest, 100.0f, 1e-3f);
  // Half of 20 degrees over a range of 100 gives 100 * tan 10, about 17.6 to either side.
  EXPECT_NEAR(widest, 100.0f * std::tan(10.0f * kDegToRad), 1e-2f);
  out.clear();
  l.type = LightType::Point;
  appendBeam(l, Vec3(0, 50, 50), out);
  EXPECT_TRUE(out.empty());
}

TEST_F(LampTest, AShadowLiesAcrossItsUpAxisJustOffTheGround) {
  Entity& e = world.createEntity("Shadow");
  e.transform().setPosition(Vec3(10, 5, 10));
  e.transform().setRotation(fromEuler(Vec3(0, 0, 30)));  // on a slope
  auto& s = e.addComponent<ShadowDisc>();
  s.size = 8.0f;
  std::vector<EffectVertex> out;
  appendShadow(s, out);
  ASSERT_EQ(out.size(), 6u);
  const Vec3 up = e.transform().up();
  for (const EffectVertex& v : out) {
    EXPECT_NEAR(glm::dot(v.position - Vec3(10, 5, 10), up), kShadowLift * 8.0f, 1e-4f);
    // The disc keeps its default opacity here; 0.45 * 255 is 114.75, stored as 115.
    EXPECT_EQ(v.color[3], 115);  // 0.45 opacity
    EXPECT_EQ(v.color[0], 0);
  }
  s.opacity = 0.0f;
  out.clear();
  appendShadow(s, out);
  EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace rs::test
