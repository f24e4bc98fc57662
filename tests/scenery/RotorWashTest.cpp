/*
 * Checks when a hovering helicopter stirs up spray or dust, how strongly, and in which colour. The
 * fixture makes one hidden template for each effect, heli() hands both to a RotorWash, and the
 * tests lay a sea, terrain or slab beneath and step the world. Results are read from the wash
 * itself and from emitters found by name, "Heli Spray" and "Heli Dust". Those names tie the
 * helpers together, so renaming the helicopter or a template breaks the lookup.
 */
#include <string>

#include "SceneryFixture.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/Terrain.h"
#include "scenery/RotorWash.h"

namespace rs::testing {
namespace {

class RotorWashTest : public SceneryWorld {
 protected:
  RotorWashTest() {
    spray = &effectTemplate("Spray", 2.0f);
    dust = &effectTemplate("Dust", 2.0f);
    for (Entity* e : {spray, dust}) {
      auto* p = e->getComponent<ParticleSystem>();
      // effectTemplate() caps an effect at 10 particles; at that limit a strong and a weak wash
      // would give the same count.
      p->maxParticles = 400;
      p->startLifetime = 1.0f;
    }
  }

  RotorWash& heli(const Vec3& at) {
    Entity& e = world.createEntity("Heli");
    e.transform().setPosition(at);
    Rigidbody& body = e.addComponent<Rigidbody>();
    body.isKinematic = true;
    e.addComponent<BoxCollider>().size = Vec3(3.0f);
    RotorWash& w = e.addComponent<RotorWash>();
    w.spray = spray;
    w.dust = dust;
    w.height = 20.0f;
    return w;
  }

  std::size_t particles(const std::string& emitter) {
    Entity* e = world.find("Heli " + emitter);
    // An emitter that does not exist counts as zero particles, so a test can ask about an effect
    // that was not started.
    return e ? e->getComponent<ParticleSystem>()->particleCount() : 0u;
  }

  Terrain& land(TerrainStyle style, float height) {
    Entity& e = world.createEntity("Ground");
    // The entity stays inactive until the height field is set and the collider and GroundBody are
    // added, so nothing on it runs against half-built terrain.
    e.setActive(false);
    e.transform().setPosition(Vec3(-200.0f, 0.0f, -200.0f));
    Terrain& t = e.addComponent<Terrain>();
    t.style = style;
    HeightField field;
    field.resolution = 9;
    field.size = 400.0f;
    // A resolution of 9 means 9 * 9 = 81 samples; giving them all one height makes the land flat.
    // Change both numbers together.
    field.heights.assign(81, height);
    t.setHeightField(field);
    e.addComponent<TerrainCollider>();
    e.addComponent<GroundBody>();
    e.setActive(true);
    return t;
  }

  Entity* spray = nullptr;
  Entity* dust = nullptr;
};

TEST_F(RotorWashTest, LowOverTheSeaSprayRisesInARingAndMoreTheLowerItHovers) {
  sea(0.0f);
  RotorWash& high = heli(Vec3(0.0f, 15.0f, 0.0f));
  seconds(0.5f);
  EXPECT_EQ(high.kind(), WashKind::Spray);
  const float highStrength = high.strength();
  const std::size_t fromHigh = particles("Spray");
  EXPECT_GT(fromHigh, 0u);
  EXPECT_EQ(particles("Dust"), 0u);

  high.transform().setPosition(Vec3(0.0f, 3.0f, 0.0f));
  seconds(0.5f);
  EXPECT_GT(high.strength(), highStrength);
  EXPECT_GT(particles("Spray"), fromHigh);
  // The ring: every particle started about `radius` from the rotor's axis.
  const ParticleSystem* p = world.find("Heli Spray")->getComponent<ParticleSystem>();
  ASSERT_GT(p->particleCount(), 0u);
  // Only x and z count, since the rotor's axis is the vertical line through the origin. The
  // tolerance accepts a distance from 4 to 10.
  EXPECT_NEAR(glm::length(Vec3(p->particle(0).position.x, 0.0f, p->particle(0).position.z)),
              7.0f, 3.0f);
}

TEST_F(RotorWashTest, AboveItsHeightThereIsNoWash) {
  sea(0.0f);
  // 30 above the sea is past the wash height of 20 set in heli().
  RotorWash& w = heli(Vec3(0.0f, 30.0f, 0.0f));
  seconds(0.5f);
  EXPECT_EQ(w.kind(), WashKind::None);
  EXPECT_EQ(particles("Spray"), 0u);
}

TEST_F(RotorWashTest, OverLandDustTakesTheGroundsColourAndPavedOrBareGroundGivesNone) {
  struct Case {
    TerrainStyle style;
    WashKind expected;
  };
  for (const Case& c : {Case{TerrainStyle::Desert, WashKind::Dust},
                        Case{TerrainStyle::Meadow, WashKind::Dust},
                        Case{TerrainStyle::City, WashKind::None}}) {
    world.clear();
    // Clearing the world destroys the templates made in the constructor, so both pointers must be
    // filled again before heli() copies them into the next wash.
    spray = &effectTemplate("Spray", 2.0f);
    dust = &effectTemplate("Dust", 2.0f);
    Terrain& ground = land(c.style, 2.0f);
    // At 8 over land at 2 the helicopter is 6 up, well within 20, so a result of None comes from
    // the ground's style and not from the height.
    RotorWash& w = heli(Vec3(0.0f, 8.0f, 0.0f));
    seconds(0.3f);
    EXPECT_EQ(w.kind(), c.expected) << static_cast<int>(c.style);
    if (c.expected == WashKind::Dust) {
      const Color want = ground.colorAt(2.0f, 0.0f);
      EXPECT_NEAR(w.dustColor().r, want.r, 0.02f);
      EXPECT_NEAR(w.dustColor().g, want.g, 0.02f);
      const ParticleSystem* p = world.find("Heli Dust")->getComponent<ParticleSystem>();
      EXPECT_GT(p->particleCount(), 0u);
      EXPECT_NEAR(p->startColor.b, want.b, 0.02f);
    } else {
      EXPECT_EQ(particles("Dust"), 0u);
    }
  }
}

TEST_F(RotorWashTest, ARoofGivesNoWash) {
  floor(0.0f, "Roof");
  // The slab has a collider but no Terrain or GroundBody, unlike land(). The height of 5 is low
  // enough for a wash, so the surface alone decides.
  RotorWash& w = heli(Vec3(0.0f, 5.0f, 0.0f));
  seconds(0.3f);
  EXPECT_EQ(w.kind(), WashKind::None);
}

TEST_F(RotorWashTest, TheEmittersGoWithTheHelicopter) {
  sea(0.0f);
  RotorWash& w = heli(Vec3(0.0f, 5.0f, 0.0f));
  step();
  // A Ref turns empty when its entity is destroyed, so it can still be tested after the helicopter
  // is gone, where a raw pointer would dangle.
  Ref<Entity> emitter = world.find("Heli Spray");
  ASSERT_TRUE(emitter);
  world.destroy(w.entity());
  step();
  EXPECT_FALSE(emitter);
}

}  // namespace
}  // namespace rs::testing
