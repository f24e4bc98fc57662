// Showing and hiding entities, enabling and disabling components.

#include "CoreFixture.h"

namespace rs::test {
namespace {

using ActivationTest = CoreTest;

TEST_F(ActivationTest, HiddenEntityRunsNoHooksAndShowHideFireEnableDisable) {
  Recorder& r = make("R");
  world.runFrame(0.02);
  // Drops the lines of the first hooks and the first frame, so the comparisons below hold only
  // what hiding and showing add.
  take();

  r.entity().setActive(false);
  EXPECT_EQ(take(), (Lines{"R:onDisable"}));
  frames(3);
  EXPECT_TRUE(take().empty()) << "no hook of a hidden entity runs";

  // The hook runs inside setActive itself, which is why the log is read before another frame is
  // run.
  r.entity().setActive(true);
  EXPECT_EQ(take(), (Lines{"R:onEnable"}));
  world.runFrame(0.02);
  EXPECT_EQ(take(), (Lines{"R:fixedUpdate", "R:update", "R:lateUpdate"})) << "no second start";
}

TEST_F(ActivationTest, HidingAParentHidesTheSubtreeAndShowingRestoresOnlyActiveChildren) {
  Recorder& parent = make("P");
  Recorder& child = make("C", &parent.entity());
  Recorder& grandchild = make("G", &child.entity());
  Recorder& off = make("Off", &parent.entity());
  // Off is hidden by its own flag before the parent is, and its lines are dropped by the take()
  // below. It must appear in neither list after that: hiding the parent finds it hidden already,
  // and showing the parent leaves its own flag off.
  off.entity().setActive(false);
  world.runFrame(0.02);
  take();

  parent.entity().setActive(false);
  EXPECT_EQ(take(), (Lines{"P:onDisable", "C:onDisable", "G:onDisable"}));
  EXPECT_FALSE(grandchild.entity().activeInHierarchy());
  // activeSelf is the entity's own flag, while activeInHierarchy depends on its ancestors too.
  // Hiding P leaves G's own flag on, and that is how showing P knows to bring G back.
  EXPECT_TRUE(grandchild.entity().activeSelf());
  EXPECT_FALSE(grandchild.isActiveAndEnabled());

  parent.entity().setActive(true);
  EXPECT_EQ(take(), (Lines{"P:onEnable", "C:onEnable", "G:onEnable"}));
  EXPECT_FALSE(off.entity().activeInHierarchy());
}

TEST_F(ActivationTest, EntityCreatedHiddenAwakesWhenFirstShownAndStartsNextFrame) {
  Entity& e = world.createEntity("T");
  e.setActive(false);
  // A component added to a hidden entity gets no hook at all, not even awake, however many frames
  // pass.
  Recorder& r = e.addComponent<Recorder>();
  frames(2);
  EXPECT_TRUE(take().empty());

  e.setActive(true);
  EXPECT_EQ(take(), (Lines{"T:awake", "T:onEnable"}));
  world.runFrame(0.02);
  EXPECT_EQ(take(), (Lines{"T:start", "T:fixedUpdate", "T:update", "T:lateUpdate"}));
  EXPECT_TRUE(r.started());
}

TEST_F(ActivationTest, ChildCreatedUnderHiddenParentIsHidden) {
  Entity& parent = world.createEntity("P");
  parent.setActive(false);
  // The child's own flag is never cleared here; the hidden parent alone holds back its hooks,
  // awake included.
  Recorder& child = make("C", &parent);
  world.runFrame(0.02);
  EXPECT_TRUE(take().empty());
  EXPECT_FALSE(child.entity().activeInHierarchy());
}

TEST_F(ActivationTest, DisabledComponentSkipsHooksWhileSiblingsRun) {
  Entity& e = world.createEntity("E");
  Recorder& a = e.addComponent<Recorder>();
  e.addComponent<Listener>();
  world.runFrame(0.02);
  take();
  // This turns off the component's own flag while its entity stays active. Its onDisable runs here
  // once, so hiding the entity below must not repeat it, and showing the entity must not call
  // onEnable.
  a.setEnabled(false);
  EXPECT_EQ(take(), (Lines{"E:onDisable"}));
  world.runFrame(0.02);
  EXPECT_TRUE(take().empty());
  // Hiding and showing the entity leaves a disabled component silent.
  e.setActive(false);
  e.setActive(true);
  EXPECT_TRUE(take().empty());
}

TEST_F(ActivationTest, ReparentingUnderHiddenEntityHidesAndBackShows) {
  Entity& hidden = world.createEntity("Hidden");
  hidden.setActive(false);
  Recorder& r = make("R");
  world.runFrame(0.02);
  take();
  // R's own active flag stays on; only the ancestor changes. The hooks fire within setParent,
  // without waiting for a frame.
  r.entity().setParent(&hidden);
  EXPECT_EQ(take(), (Lines{"R:onDisable"}));
  r.entity().setParent(nullptr);
  EXPECT_EQ(take(), (Lines{"R:onEnable"}));
}

}  // namespace
}  // namespace rs::test

namespace rs::test {
namespace {

// Leaves its parent from its own enable hook, as keeping an entity across loads may.
class Leaver : public Component {
 public:
  void onEnable() override { entity().setParent(nullptr); }
};

TEST(ActivationReparenting, AChildLeavingDuringShowDoesNotHideItsSiblings) {
  Registry registry;
  registerTestComponents(registry);
  registry.add<Leaver>("Leaver");
  World world(registry);
  Entity& parent = world.createEntity("Parent");
  parent.setActive(false);
  // Created ahead of Sibling and removed from the parent's children while the parent is still
  // showing them. A walk by position over the live list would then step past Sibling and leave it
  // hidden.
  world.createEntity("Leaving", &parent).addComponent<Leaver>();
  Entity& sibling = world.createEntity("Sibling", &parent);
  auto& recorder = sibling.addComponent<Recorder>();
  parent.setActive(true);
  EXPECT_TRUE(sibling.activeInHierarchy());
  EXPECT_TRUE(recorder.isActiveAndEnabled());
  EXPECT_EQ(world.find("Leaving")->parent(), nullptr);
}

TEST(ActivationReparenting, ChildrenFollowTheirParentsScene) {
  Registry registry;
  World world(registry);
  Entity& root = world.createEntity("Root");
  Entity& child = world.createEntity("Child", &root);
  Entity& grandchild = world.createEntity("Grandchild", &child);
  root.setScene(kPersistentScene);
  EXPECT_EQ(grandchild.scene(), kPersistentScene);
  Entity& other = world.createEntity("Other");
  other.setScene(5);
  // Child arrives from the persistent scene and takes scene 5 from its new parent. Grandchild's
  // own parent has not changed, so the scene must be passed down the whole moved subtree.
  child.setParent(&other);
  EXPECT_EQ(child.scene(), 5);
  EXPECT_EQ(grandchild.scene(), 5);
}

}  // namespace
}  // namespace rs::test
