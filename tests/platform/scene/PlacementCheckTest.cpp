// Where a level puts its units: off the map, under the ground and inside another unit are
// content errors at the line that places them, in the content check and in the game's log.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ScratchContent.h"
#include "platform/core/Entity.h"
#include "platform/core/GroundSurface.h"
#include "platform/core/World.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/render/RegisterRender.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/ContentSceneManager.h"
#include "platform/scene/ValidateContent.h"

namespace rs::test {
namespace {

// A ground 200 x 200 about the origin, rising 1 in 10 toward +x.
class SlopeGround : public Component, public GroundSurface {
 public:
  std::optional<float> groundHeightAt(float x, float z) override {
    if (x < -100.0f || x > 100.0f || z < -100.0f || z > 100.0f) return std::nullopt;
    return 0.1f * x;
  }
};

// A unit without a collider of its own, as a soldier's health is.
class Health : public Component {};

Registry& placementRegistry() {
  static Registry registry;
  static const bool filled = [] {
    registerPhysics(registry);
    registerRender(registry);
    registry.add<SlopeGround>("SlopeGround");
    registry.add<Health>("Health").unit();
    return true;
  }();
  (void)filled;
  return registry;
}

// The map: the slope ("G"), a sea plane ("W") that every unit on the water is inside, and a
// house among its props.
constexpr const char* kMap = R"({"entities": [
  {"name": "Ground", "tag": "G", "components": {"SlopeGround": {}}},
  {"name": "Sea", "tag": "W", "components": {"Water": {},
                                             "BoxCollider": {"center": [0, -1, 0], "size": [400, 2, 400]}}},
  {"name": "Props", "children": [
    {"name": "House", "tag": "G", "position": [-90, 0, -90], "components": {"BoxCollider": {"center": [0, 4, 0], "size": [10, 8, 10]}}}]}
]})";

class PlacementCheck : public ::testing::Test {
 protected:
  PlacementCheck() : content("placement_check") {
    content.write("scenes.json", R"({"scenes": [{"name": "Level", "file": "level.json"}]})");
    content.write("maps/Slope.json", kMap);
    content.write("templates/Crate.json", R"({"entity": {"name": "Crate",
        "components": {"BoxCollider": {"center": [0, 1, 0], "size": [2, 2, 2]}}}})");
    // A dug-in gun: its body sits in a pit below the template's origin.
    content.write("templates/Dug.json", R"({"entity": {"name": "Dug",
        "children": [{"name": "Pit", "position": [0, -1.5, 0], "components": {"BoxCollider": {}}}]}})");
  }

  // The problems of a level on the slope with these entities, one a line from line 3.
  std::vector<std::string> validate(const std::string& entities) const {
    content.write("level.json", "{\"map\": \"maps/Slope.json\",\n\"entities\": [\n" + entities +
                                    "\n]}\n");
    std::vector<std::string> errors;
    validateContent(placementRegistry(), content.dir(), errors);
    return errors;
  }

  ScratchContent content;
};

TEST_F(PlacementCheck, BadPlacementsAreReportedWhereTheLevelPlacesTheUnit) {
  struct Case {
    const char* what;
    const char* entity;
    const char* message;
  };
  const Case cases[] = {
      {"off the map", R"({"name": "Tank", "position": [150, 20, 0], "components": {"BoxCollider": {}}})",
       "entity 'Tank' stands off the map: (150, 0) is past the edge of its ground"},
      {"off the map on z", R"({"template": "templates/Crate.json", "position": [0, 5, -120]})",
       "entity 'Crate' stands off the map: (0, -120)"},
      {"buried", R"({"name": "Bunker", "position": [50, 3, 10], "components": {"BoxCollider": {}}})",
       "entity 'Bunker' is buried: it stands at height 3, 2 below the ground at (50, 10)"},
      {"stood on the sea bed", R"({"name": "Turret", "position": [-40, 0, 0], "ground": 0, "components": {"BoxCollider": {}}})",
       "entity 'Turret' stands under the sea: stood on the ground at (-40, 0), 4 below the water"},
      {"a unit without a collider, buried",
       R"({"name": "Soldier", "position": [20, 0, 0], "components": {"Health": {}}})",
       "entity 'Soldier' is buried: it stands at height 0, 2 below"},
      {"a trigger, buried", R"({"name": "Area", "position": [30, 0, 0],
          "components": {"SphereCollider": {"isTrigger": true}}})",
       "entity 'Area' is buried"},
      {"a template placed buried", R"({"template": "templates/Crate.json", "name": "Ammo", "position": [40, 2, 0]})",
       "entity 'Ammo' is buried: it stands at height 2, 2 below"},
      {"a part of a template, told at the placement", R"({"template": "templates/Dug.json", "position": [0, 0, 30]})",
       "entity 'Dug' is buried: it stands at height -1.5, 1.5 below the ground at (0, 30)"},
      {"a unit in a group", R"({"name": "Convoy", "children": [{"name": "Truck", "position": [50, 0, 0], "components": {"BoxCollider": {}}}]})",
       "entity 'Convoy/Truck' is buried: it stands at height 0, 5 below"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> errors = validate(c.entity);
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[0]);
    EXPECT_TRUE(listsError(errors, "level.json:3:", c.message)) << errors[0];
  }
}

TEST_F(PlacementCheck, AUnitInsideAnotherIsReportedAtTheLaterNamingBoth) {
  const std::vector<std::string> errors = validate(
      R"(  {"name": "Depot", "position": [-50, 0, 0], "components": {"BoxCollider": {"center": [0, 2, 0], "size": [4, 4, 4]}}},
  {"name": "Truck", "position": [-48, 0, 1], "components": {"BoxCollider": {"center": [0, 1, 0], "size": [4, 2, 4]}}},
  {"template": "templates/Crate.json", "name": "Spare", "position": [-51, 0, -1], "euler": [0, 45, 0]},
  {"template": "templates/Crate.json", "name": "Squatter", "position": [-88, 0, -91]})");
  ASSERT_EQ(errors.size(), 4u) << ::testing::PrintToString(errors);
  EXPECT_TRUE(listsError(errors, "level.json:4:",
                         "entity 'Truck' is inside 'Depot' (level.json:3): their solid colliders "
                         "overlap by (2, 2, 3)"));
  EXPECT_TRUE(listsError(errors, "level.json:5:", "entity 'Spare' is inside 'Depot' (level.json:3)"));
  EXPECT_TRUE(listsError(errors, "level.json:5:", "entity 'Spare' is inside 'Truck' (level.json:4)"));
  EXPECT_TRUE(listsError(errors, "level.json:6:",
                         "entity 'Squatter' is inside 'Props/House' (maps/Slope.json:6)"))
      << ::testing::PrintToString(errors);
}

// What passes: the water and the map's ground, units that only touch, triggers, a piece of
// ground a level sinks into the terrain and a jeep on it, units stood on the ground, boats
// over a sea floor, hidden templates.
TEST_F(PlacementCheck, SoundPlacementsPass) {
  const std::vector<std::string> errors = validate(
      R"(  {"name": "Boat", "position": [-60, 0, 50], "components": {"BoxCollider": {"size": [3, 2, 8]}}},
  {"template": "templates/Crate.json", "name": "Crate A", "position": [-80, 0, 20]},
  {"template": "templates/Crate.json", "name": "Crate B", "position": [-78.2, 0, 20]},
  {"name": "Pickup", "position": [-80, 1, 20], "components": {"SphereCollider": {"isTrigger": true, "radius": 3}}},
  {"name": "Quay", "tag": "G", "position": [-30, -8, -40], "components": {"BoxCollider": {"center": [0, 4, 0], "size": [20, 8, 20]}}},
  {"name": "Jeep", "position": [-30, -0.2, -40], "components": {"BoxCollider": {"center": [0, 1, 0], "size": [2, 2, 4]}}},
  {"template": "templates/Crate.json", "name": "Stood", "position": [60, -20, 60], "ground": 0},
  {"template": "templates/Dug.json", "name": "Stood Dug", "position": [70, -20, 80], "ground": 0},
  {"name": "Hidden Template", "active": false, "position": [500, -50, 0], "components": {"BoxCollider": {}}},
  {"name": "Waypoint", "position": [300, 0, 300]},
  {"name": "Seated Turret", "position": [50, 4.2, -10], "components": {"BoxCollider": {}}},
  {"name": "Convoy", "children": [{"name": "Waiting", "active": false, "position": [-50, 0, 50],
                                   "components": {"BoxCollider": {"size": [3, 2, 8]}}}]})");
  for (const std::string& e : errors) ADD_FAILURE() << e;
}

// The game runs the same checks when it builds a level, and says so in its log.
TEST_F(PlacementCheck, LoadingALevelLogsItsPlacementProblems) {
  validate(R"(  {"name": "Bunker", "position": [50, 3, 10], "components": {"BoxCollider": {}}})");
  World world(placementRegistry());
  ContentLibrary library(placementRegistry(), content.dir());
  ContentErrors listErrors;
  ContentSceneManager scenes(world, library,
                             SceneList::read(library.files(), "scenes.json", listErrors));
  scenes.loadScene(0);
  scenes.tick();
  ASSERT_NE(world.find("Bunker"), nullptr) << "the level still loads";
  bool logged = false;
  for (const std::string& line : world.log().lines()) {
    logged = logged || (line.rfind("content: level.json:3:", 0) == 0 &&
                        line.find("entity 'Bunker' is buried") != std::string::npos);
  }
  EXPECT_TRUE(logged);
  world.clear();
}

}  // namespace
}  // namespace rs::test
