// The HUD keeps the helicopter between its lowest and highest flying heights; every level's
// ground within its play area has to lie well below the highest, or a hill walls it in.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "app/Game.h"
#include "difficulty/FieldAccess.h"
#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/GroundSurface.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/ContentSet.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneList.h"

namespace rs {
namespace {

// Both are in world units, measured from the origin on the x and z axes.
constexpr double kPlayRadius = 800.0;
constexpr double kSampleStep = 10.0;
constexpr double kClearance = 20.0;  // the rotor and the hull above the highest ground
// Level 1 is entry 2 of the scene list, so level 30 is entry 31.
constexpr int kFirstLevelScene = 2;

struct Limits {
  double min = 0.0, max = 0.0;
  bool found = false;
};

struct Peak {
  // Starts far below any real ground, so the first sampled height replaces it.
  double height = -1e9, x = 0.0, z = 0.0;
};

// Builds each of the 30 levels in one shared world, picks out its ground and the HUD's height
// limits, then samples the ground on a grid to find its highest point. A missing scene, HUD or
// ground stops the whole test, while a height that breaks the limits is reported and the next
// level still runs.
TEST(LevelHeights, TheGroundOfEveryPlayAreaLiesWellBelowTheHighestFlyingHeight) {
  Registry registry;
  registerGame(registry);
  ContentLibrary library(registry, RS_DIFFICULTY_CONTENT_DIR);
  ContentErrors listErrors;
  const SceneList list = SceneList::read(library.files(), kSceneListFile, listErrors);
  ASSERT_TRUE(listErrors.empty());
  World world(registry);
  for (int level = 1; level <= 30; ++level) {
    const SceneEntry* entry = list.at(level - 1 + kFirstLevelScene);
    ASSERT_TRUE(entry) << "level " << level;
    {
      ContentSet set;
      ContentErrors errors;
      SceneBuilder builder(world, library, set, errors);
      builder.buildScene(entry->file, 0);
      builder.finish(false);
    }
    Limits limits;
    GroundSurface* ground = nullptr;
    // One pass finds both, keeping the first match of each. The HUD is recognised by its
    // registered class name and its limits are read by field name.
    for (Component* c : world.components()) {
      if (!ground) ground = dynamic_cast<GroundSurface*>(c);
      if (!limits.found && c->componentClass()->name() == "UIGameController") {
        // An unreadable field counts as 0, so if both are missing the final min < max check fails
        // on 0 < 0.
        limits.min = numberField(*c, "min").value_or(0.0);
        limits.max = numberField(*c, "max").value_or(0.0);
        limits.found = true;
      }
    }
    ASSERT_TRUE(limits.found) << entry->file << ": no UIGameController";
    ASSERT_NE(ground, nullptr) << entry->file << ": no ground";
    Peak peak;
    for (double x = -kPlayRadius; x <= kPlayRadius; x += kSampleStep) {
      for (double z = -kPlayRadius; z <= kPlayRadius; z += kSampleStep) {
        // Trims the square grid to a circle: (600, 600) is about 849 from the origin and is
        // skipped.
        if (std::hypot(x, z) > kPlayRadius) continue;
        const std::optional<float> h =
            ground->groundHeightAt(static_cast<float>(x), static_cast<float>(z));
        // Points where the ground reports no height are passed over.
        if (h && *h > peak.height) peak = Peak{*h, x, z};
      }
    }
    // With a highest flying height of 100, ground up to 80 passes.
    EXPECT_LE(peak.height, limits.max - kClearance)
        << entry->file << ": the ground reaches " << peak.height << " at (" << peak.x << ", "
        << peak.z << "), the HUD's highest flying height is " << limits.max;
    EXPECT_LT(limits.min, limits.max) << entry->file;
    // The world is reused, so this level's HUD and ground must go before the next search, which
    // would otherwise find them first.
    world.clear();
  }
}

}  // namespace
}  // namespace rs
