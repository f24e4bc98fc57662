// The launchers' unpooled warhead: it flies along its nose, bursts on the tags it is given
// (and not on others, such as its own helicopter's hull), and goes when its lifetime is up.

#include <gtest/gtest.h>

#include "weapons/launchers/LauncherWarhead.h"
#include "weapons/launchers/LaunchersFixture.h"

namespace rs::testing {
namespace {

class WarheadTest : public LaunchersWorld {
 protected:
  // A shown missile at the origin facing +z, flying at 20 units a second.
  LauncherWarhead& missile() {
    Entity& shot = world.createEntity("Missile");
    shot.setActive(false);  // set up hidden, as a template's copy is
    shot.setTag("M");
    auto& body = shot.addComponent<Rigidbody>();
    body.useGravity = false;
    auto& trigger = shot.addComponent<SphereCollider>();
    trigger.radius = 0.4f;
    trigger.isTrigger = true;
    auto& warhead = shot.addComponent<LauncherWarhead>();
    warhead.speed = 20.0f;
    warhead.lifetime = 2.0f;
    warhead.hitTags = {"E", "G"};
    shot.setActive(true);
    return warhead;
  }

  Entity& box(const std::string& tag, const Vec3& at, bool trigger) {
    Entity& e = tagged("Box " + tag, tag, at);
    auto& collider = e.addComponent<BoxCollider>();
    collider.size = Vec3(4.0f);
    collider.isTrigger = trigger;
    return e;
  }
};

TEST_F(WarheadTest, BurstsOnItsTagsOnlyAndGoesAfterItsLifetime) {
  struct Case {
    const char* what;
    const char* tag;
    bool trigger;
    bool burst;
  };
  const Case cases[] = {
      {"an enemy's hit box", "E", true, true},
      {"the ground", "G", false, true},
      {"the player's own hull", "P", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LauncherWarhead& warhead = missile();
    const Ref<Entity> shot = &warhead.entity();
    Entity& obstacle = box(c.tag, Vec3(0.0f, 0.0f, 10.0f), c.trigger);
    step(40, kFrame);  // 0.8 s: past the box
    EXPECT_EQ(!shot, c.burst);
    if (shot) {
      EXPECT_GT(shot->transform().position().z, 12.0f) << "flies along its nose";
      step(75, kFrame);  // 2.3 s
      EXPECT_FALSE(shot) << "spent in the air";
    }
    world.destroyImmediate(obstacle);
  }
}

}  // namespace
}  // namespace rs::testing
