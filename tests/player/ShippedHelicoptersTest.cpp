#include "PlayerFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CollisionLayers.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/ContentSet.h"
#include "platform/scene/SceneBuilder.h"

namespace rs::testing {
namespace {

// The seven shipped helicopters carry the hull on their root, wired to the registry, with
// the hull's box a solid collider on the hull layer, so enemy fire strikes it.
TEST_F(PlayerWorld, ShippedHelicoptersCarryTheirHullOnTheRoot) {
  ContentLibrary library(playerRegistry(), RS_CONTENT_DIR);
  ContentSet set;
  ContentErrors errors;  // classes of the higher folders are unknown here: not our concern
  SceneBuilder builder(world, library, set, errors);
  for (const std::string name : {"Gazzel", "Warsong", "Bomer", "Cobra", "MI17", "Attack",
                                 "Apachi"}) {
    Entity* heli = builder.buildTemplate("templates/helicopters/" + name + ".json", 0);
    ASSERT_NE(heli, nullptr) << name;
    builder.finish(false);
    EXPECT_EQ(heli->tag(), "P") << name;
    const auto* hull = heli->getComponent<HeleHitEffects>();
    const auto* registry = heli->getComponent<GamePlayer_Selection>();
    ASSERT_TRUE(hull && registry) << name;
    ASSERT_TRUE(hull->h) << name;
    EXPECT_EQ(hull->h->assetName, name);
    EXPECT_GT(hull->h->Health, 0.0f) << name;
    EXPECT_TRUE(hull->IsGameplayer) << name;
    EXPECT_EQ(hull->isbomer, name == "Bomer") << name;
    EXPECT_TRUE(hull->waterimapct) << name;
    EXPECT_EQ(registry->Heli_health.get(), hull) << name;
    ASSERT_TRUE(registry->h_collider) << name;
    EXPECT_FALSE(registry->h_collider->isTrigger) << name;
    EXPECT_EQ(registry->h_collider->entity().layer(), kPlayerHullLayer) << name;
  }
}

}  // namespace
}  // namespace rs::testing
