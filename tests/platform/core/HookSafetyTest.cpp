// Hooks run outside a frame (scene loading, copies, showing and hiding from tools) may destroy
// entities at once; nothing being walked may be freed under them.

#include "CoreFixture.h"

namespace rs::test {
namespace {

// Destroys its own entity at once from the hook named by `when`.
class SelfRemover : public Component {
 public:
  std::string when;  // copied with the component
  void awake() override {
    if (when == "awake") world().destroyImmediate(entity());
  }
  void onEnable() override {
    if (when == "onEnable") world().destroyImmediate(entity());
  }
  void onDisable() override {
    if (when == "onDisable") world().destroyImmediate(entity());
  }
};

class HookSafetyTest : public CoreTest, public ::testing::WithParamInterface<const char*> {
 protected:
  HookSafetyTest() { registry.add<SelfRemover>("SelfRemover").field("when", &SelfRemover::when); }
};

TEST_P(HookSafetyTest, CopyWhoseCreationHookRemovesItAtOnce) {
  // A template under a hidden holder: its copy at the top level shows itself at once.
  Entity& holder = world.createEntity("Templates");
  holder.setActive(false);
  Entity& source = world.createEntity("Source", &holder);
  source.addComponent<SelfRemover>().when = GetParam();
  make("Child", &source);
  make("Grandchild", source.children().front());
  Ref<Entity> copy = &world.instantiate(source);
  if (copy) copy->setActive(false);
  EXPECT_TRUE(copy == nullptr);
  world.runFrame(0.02);
  EXPECT_EQ(world.entityCount(), 4u) << "the template itself stays";
}

TEST_P(HookSafetyTest, ShowingAndHidingWhoseHookRemovesTheEntityAtOnce) {
  Entity& e = world.createEntity("E");
  e.setActive(false);
  e.addComponent<SelfRemover>().when = GetParam();
  make("Child", &e);
  Ref<Entity> ref = &e;
  e.setActive(true);
  if (ref) ref->setActive(false);
  EXPECT_TRUE(ref == nullptr);
  world.runFrame(0.02);
}

INSTANTIATE_TEST_SUITE_P(Hooks, HookSafetyTest,
                         ::testing::Values("awake", "onEnable", "onDisable"));

}  // namespace
}  // namespace rs::test
