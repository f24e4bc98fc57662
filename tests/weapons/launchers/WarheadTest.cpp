// The launchers' unpooled warhead: it flies along its nose, bursts on the tags it is given
// (and not on others, such as its own helicopter's hull or another's shell), a solid one only
// on what it strikes, and goes when its lifetime is up.

#include <gtest/gtest.h>

#include "weapons/launchers/LauncherWarhead.h"
#include "weapons/launchers/LaunchersFixture.h"

namespace rs::testing {
namespace {

class WarheadTest : public LaunchersWorld {
 protected:
  // A shown missile at the origin facing +z, flying at 20 units a second.
  LauncherWarhead& missile(bool isTrigger, std::vector<std::string> hitTags) {
    Entity& shot = world.createEntity("Missile");
    shot.setActive(false);  // set up hidden, as a template's copy is
    shot.setTag("M");
    auto& body = shot.addComponent<Rigidbody>();
    body.useGravity = false;
    auto& collider = shot.addComponent<SphereCollider>();
    collider.radius = 0.4f;
    collider.isTrigger = isTrigger;
    auto& warhead = shot.addComponent<LauncherWarhead>();
    warhead.speed = 20.0f;
    warhead.lifetime = 2.0f;
    warhead.hitTags = std::move(hitTags);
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
  const std::vector<std::string> playerTags = {"E", "G"};                       // a trigger
  const std::vector<std::string> enemyTags = {"Untagged", "P", "G", "W", "E"};  // a solid
  struct Case {
    const char* what;
    bool triggerWarhead;
    const std::vector<std::string>* hitTags;
    const char* tag;
    bool trigger;
    bool burst;
  };
  const Case cases[] = {
      {"the player's missile, an enemy's hit box", true, &playerTags, "E", true, true},
      {"the player's missile, the ground", true, &playerTags, "G", false, true},
      {"the player's missile, its own helicopter", true, &playerTags, "P", false, false},
      {"the enemy's missile, the player's hull", false, &enemyTags, "Untagged", false, true},
      {"the enemy's missile, an enemy's hit box", false, &enemyTags, "E", true, false},
      {"the enemy's missile, an enemy shell", false, &enemyTags, "sb", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LauncherWarhead& warhead = missile(c.triggerWarhead, *c.hitTags);
    const Ref<Entity> shot = &warhead.entity();
    Entity& obstacle = box(c.tag, Vec3(0.0f, 0.0f, 10.0f), c.trigger);
    step(40, kFrame);  // 0.8 s: past the box
    EXPECT_EQ(!shot, c.burst);
    if (shot) {
      // Through what it overlaps; a solid against a solid is held up, but does not burst.
      if (c.trigger || c.triggerWarhead) {
        EXPECT_GT(shot->transform().position().z, 12.0f) << "flies along its nose";
      }
      step(75, kFrame);  // 2.3 s
      EXPECT_FALSE(shot) << "spent in the air";
    }
    world.destroyImmediate(obstacle);
  }
}

}  // namespace
}  // namespace rs::testing
