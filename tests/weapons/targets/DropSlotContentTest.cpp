// What a target drops must be a pickup: a drop slot naming any other template is a content
// error at the target's line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScratchContent.h"
#include "TargetFixture.h"
#include "platform/scene/ValidateContent.h"
#include "weapons/targets/Pickup.h"

namespace rs::testing {
namespace {

// Checks that content validation reports drop slots filled with something other than a pickup.
// This component is the pickup that the scratch templates carry, and dropRegistry makes it known
// by name next to the game's own components. The test writes a small level and its templates to
// scratch content, runs validateContent with that registry, and compares the errors collected.
class TestPickup : public Component, public Pickup {};

Registry& dropRegistry() {
  static Registry registry;
  // The static flag makes the lambda run on the first call only, so later calls return the same
  // registry without registering anything twice.
  static const bool filled = [] {
    registerPlayerWorld(registry);
    registerEconomy(registry);
    registerWeapons(registry);
    registry.add<TestPickup>("TestPickup");
    return true;
  }();
  (void)filled;
  return registry;
}

TEST(DropSlots, ASlotNamingAnythingButAPickupIsReported) {
  const test::ScratchContent content("drop_slots");
  content.write("scenes.json", R"({"scenes": [{"name": "Level", "file": "level.json"}]})");
  content.write("templates/Cash.json",
                R"({"entity": {"name": "Cash", "components": {"TestPickup": {}}}})");
  // Crate is inactive and has its pickup on a child, yet it is a valid drop: Bunker names it below
  // and no error is expected.
  content.write("templates/Crate.json", R"({"entity": {"name": "Crate", "active": false,
      "children": [{"name": "Lid", "components": {"TestPickup": {}}}]}})");
  content.write("templates/Boom.json", R"({"entity": {"name": "Boom"}})");
  content.write("level.json", R"({"entities": [
  {"name": "Depot", "components": {"Enemy_Effects": {"cash": {"template": "templates/Boom.json"}, "repair": {"template": "templates/Cash.json"}}}},
  {"name": "Gunship", "components": {"HeliEfffects": {"cash": {"template": "templates/Cash.json"}, "refill": {"template": "templates/Boom.json"}}}},
  {"name": "Bunker", "components": {"Enemy_Effects": {"cash": {"template": "templates/Cash.json"}, "repair": {"template": "templates/Crate.json"}}}},
  {"name": "Wreck", "components": {"Enemy_Effects": {}}}
]})");
  std::vector<std::string> errors;
  validateContent(dropRegistry(), content.dir(), errors);
  // Exactly two errors means that the valid slots beside the wrong ones, such as Depot's repair,
  // are not reported.
  ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
  EXPECT_TRUE(test::listsError(errors, "level.json:2:",
                               "entity 'Depot', Enemy_Effects: cash names 'Boom', which is not a "
                               "pickup (it has no Refill)"));
  EXPECT_TRUE(test::listsError(errors, "level.json:3:",
                               "entity 'Gunship', HeliEfffects: refill names 'Boom', which is not "
                               "a pickup"));
}

}  // namespace
}  // namespace rs::testing
