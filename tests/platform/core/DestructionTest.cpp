// Destruction: at the end of the frame, children first, now or after a delay; handles to
// destroyed objects read as absent.

#include "CoreFixture.h"

namespace rs::test {
namespace {

using DestructionTest = CoreTest;

// Root and A go quiet, but A1 and B still log their frame hooks, so the take after the second
// frame holds more than destruction lines and has to be filtered.
TEST_F(DestructionTest, DestroyTakesEffectAtEndOfFrameChildrenFirst) {
  Recorder& root = make("Root");
  Recorder& a = make("A", &root.entity());
  make("A1", &a.entity());
  make("B", &root.entity());
  for (Recorder* r : {&root, &a}) r->quietFrames = true;
  world.runFrame(0.02);
  take();

  // Once the second frame has run, the references root and a may no longer be used. The handles
  // taken here are what can still be asked whether the objects exist.
  Ref<Entity> rootRef = &root.entity();
  Ref<Recorder> aRef = &a;
  world.destroy(root.entity());
  EXPECT_TRUE(rootRef) << "still there until the end of the frame";
  EXPECT_TRUE(root.entity().destroyPending());

  world.runFrame(0.02);
  // Keeps the log order and drops everything but the onDestroy lines, so the comparison checks the
  // order of destruction alone.
  const Lines destroyHooks = [&] {
    Lines out;
    for (const std::string& l : take()) {
      if (l.ends_with(":onDestroy")) out.push_back(l);
    }
    return out;
  }();
  // Depth first, siblings in creation order: A1 goes before its parent A, then B, and Root comes
  // last.
  EXPECT_EQ(destroyHooks, (Lines{"A1:onDestroy", "A:onDestroy", "B:onDestroy", "Root:onDestroy"}));
  EXPECT_TRUE(rootRef == nullptr);
  EXPECT_TRUE(aRef == nullptr);
  EXPECT_EQ(aRef.get(), nullptr);
  EXPECT_EQ(world.entityCount(), 0u);
}

// The right side of an assignment is evaluated before the left, so V is made before K. Hooks run
// in creation order, so V's update is already over when Killer marks it. That leaves lateUpdate as
// the hook that shows a marked entity finishing its frame.
TEST_F(DestructionTest, DestroyedDuringFrameStillRunsThatFramesLaterHooks) {
  class Killer : public Component {
   public:
    Ref<Entity> victim;
    void update() override {
      // Killer outlives its victim and updates again in the second frame. By then the handle reads
      // as absent, and the check keeps it from being dereferenced.
      if (victim) world().destroy(*victim);
    }
  };
  registry.add<Killer>("Killer");
  world.createEntity("K").addComponent<Killer>().victim = &make("V").entity();
  world.runFrame(0.02);
  EXPECT_EQ(countOf("V:lateUpdate"), 1);
  EXPECT_EQ(countOf("V:onDestroy"), 1);
  take();
  world.runFrame(0.02);
  // V is gone and Killer writes nothing to the log, so even one line here would come from a hook
  // run on a destroyed component.
  EXPECT_TRUE(take().empty());
}

TEST_F(DestructionTest, DelayedDestructionWaitsForGameTimeAndStandsStillWhenPaused) {
  Recorder& r = make("R");
  r.quietFrames = true;
  Ref<Entity> ref = &r.entity();
  world.destroy(r.entity(), 0.08f);
  frames(1, 0.05);
  EXPECT_TRUE(ref);
  world.time().setTimeScale(0.0f);
  frames(5, 0.05);
  EXPECT_TRUE(ref) << "paused game time does not advance delayed destruction";
  world.time().setTimeScale(1.0f);
  frames(1, 0.05);
  EXPECT_TRUE(ref == nullptr);
}

TEST_F(DestructionTest, DestroyComponentKeepsEntityAndOtherComponents) {
  Entity& e = world.createEntity("E");
  Recorder& r = e.addComponent<Recorder>();
  Listener& l = e.addComponent<Listener>();
  r.quietFrames = true;
  Ref<Recorder> rRef = &r;
  world.runFrame(0.02);
  // This overload takes a component and not an entity. From the end of the next frame r must not
  // be used, while e and l stay valid, which the checks below rely on.
  world.destroy(r);
  world.runFrame(0.02);
  EXPECT_TRUE(rRef == nullptr);
  EXPECT_EQ(e.getComponent<Recorder>(), nullptr);
  EXPECT_EQ(e.getComponent<Listener>(), &l);
  EXPECT_EQ(countOf("E:onDestroy"), 1);
  // Recorder and Listener both have a Ping operation. With the Recorder gone, the true result can
  // only come from the Listener, and its counter confirms a single call.
  EXPECT_TRUE(e.sendMessage("Ping"));
  EXPECT_EQ(l.pings, 1);
}

// C is marked twice over, by its own request and as a child of P, and P is requested twice. All of
// it falls into one end of frame, where each onDestroy may run just once.
TEST_F(DestructionTest, DestroyingTwiceOrDestroyingAChildWithItsParentRunsHooksOnce) {
  Recorder& parent = make("P");
  Recorder& child = make("C", &parent.entity());
  world.destroy(child.entity());
  world.destroy(parent.entity());
  world.destroy(parent.entity());
  world.runFrame(0.02);
  EXPECT_EQ(countOf("P:onDestroy"), 1);
  EXPECT_EQ(countOf("C:onDestroy"), 1);
}

TEST_F(DestructionTest, DestroyHookMayDestroyAndCreateOthers) {
  class Chain : public Component {
   public:
    Ref<Entity> next;
    void onDestroy() override {
      // Runs while the end-of-frame destruction is under way, so the request adds to work already
      // being processed. Tail must go in that same pass and not wait a frame.
      if (next) world().destroy(*next);
      world().createEntity("Debris").addComponent<Recorder>();
    }
  };
  registry.add<Chain>("Chain");
  Recorder& tail = make("Tail");
  world.createEntity("Head").addComponent<Chain>().next = &tail.entity();
  Entity* head = world.find("Head");
  world.destroy(*head);
  world.runFrame(0.02);
  EXPECT_EQ(countOf("Tail:onDestroy"), 1) << "destroyed within the same end of frame";
  // Debris was made during the destruction pass but never marked, so it has to survive it.
  EXPECT_NE(world.find("Debris"), nullptr);
}

// The parent is destroyed outside a frame. While its children are being destroyed, the hook of
// Self asks for Self to be destroyed again. That nested request must neither run the hook a second
// time nor make the walk miss Sibling.
TEST_F(DestructionTest, DestroyHookRemovingItsOwnEntityAtOnceRunsHooksOnce) {
  class SelfRemover : public Recorder {
   public:
    void onDestroy() override {
      // Logging comes first because note reads the entity's name, which needs the entity to be
      // there still.
      Recorder::onDestroy();
      world().destroyImmediate(entity());
    }
  };
  registry.add<SelfRemover>("SelfRemover");
  Entity& parent = world.createEntity("Parent");
  Entity& e = world.createEntity("Self", &parent);
  e.addComponent<SelfRemover>();
  make("Sibling", &parent);
  world.runFrame(0.02);
  world.destroyImmediate(parent);
  EXPECT_EQ(countOf("Self:onDestroy"), 1);
  EXPECT_EQ(countOf("Sibling:onDestroy"), 1);
  EXPECT_EQ(world.entityCount(), 0u);
}

// The hook of S adds two entities while clear is already running. An empty world afterwards means
// clear also took the newcomers, and the two Spawned lines show that their own hooks ran. It comes
// to an end because the new entities carry a Recorder and spawn nothing themselves.
TEST_F(DestructionTest, ClearRunsEveryDestroyHookIncludingThoseOfEntitiesMadeByHooks) {
  class Spawns : public Component {
   public:
    int copies = 2;
    void onDestroy() override {
      for (int i = 0; i < copies; ++i) world().createEntity("Spawned").addComponent<Recorder>();
    }
  };
  registry.add<Spawns>("Spawns");
  world.createEntity("S").addComponent<Spawns>();
  make("R");
  world.runFrame(0.02);
  world.clear();
  EXPECT_EQ(countOf("R:onDestroy"), 1);
  EXPECT_EQ(countOf("Spawned:onDestroy"), 2);
  EXPECT_EQ(world.entityCount(), 0u);
}

// Second is a root of its own, removed by the hook of First while clear is working through the
// world. It must be destroyed once, whichever of the two clear reaches first. No frame has run, so
// destroy hooks also reach components that never started.
TEST_F(DestructionTest, ClearSurvivesAHookThatDestroysAnotherRootImmediately) {
  class Takes : public Component {
   public:
    Ref<Entity> other;
    void onDestroy() override {
      if (other) world().destroyImmediate(*other);
    }
  };
  registry.add<Takes>("Takes");
  Entity& first = world.createEntity("First");
  Recorder& second = make("Second");
  first.addComponent<Takes>().other = &second.entity();
  world.clear();
  EXPECT_EQ(countOf("Second:onDestroy"), 1);
  EXPECT_EQ(world.entityCount(), 0u);
}

// A scene change from a button: everything goes at once in the middle of a frame and the
// next scene's entities are made right away.
class SceneSwitch : public Component {
 public:
  bool pressed = false;
  void update() override {
    if (!pressed) return;
    // Reset before clear, because clear destroys this component's own entity as well. The call to
    // world() after it still goes through this component, so the object has to stay in memory
    // until its update returns.
    pressed = false;
    world().clear();
    world().createEntity("NextScene").addComponent<Recorder>();
  }
};

TEST_F(DestructionTest, ClearDuringAFrameFinishesTheFrameSafely) {
  registry.add<SceneSwitch>("SceneSwitch");
  // Five recorders are made before the button and five after. In creation order, clear then
  // strikes when Old0 to Old4 have had their update and Old5 to Old9 are still waiting for it.
  for (int i = 0; i < 5; ++i) make("Old" + std::to_string(i));
  SceneSwitch& button = world.createEntity("Button").addComponent<SceneSwitch>();
  for (int i = 5; i < 10; ++i) make("Old" + std::to_string(i));
  world.runFrame(0.02);
  button.pressed = true;
  take();
  world.runFrame(0.02);
  EXPECT_EQ(countOf("Old0:onDestroy"), 1);
  EXPECT_EQ(countOf("Old9:lateUpdate"), 0) << "cleared components run no further hooks";
  // The one entity left is NextScene, made after clear within the same frame.
  EXPECT_EQ(world.entityCount(), 1u);
  take();
  world.runFrame(0.02);
  // The awake and onEnable of NextScene were logged in the frame that created it and dropped by
  // the take above. What remains is a normal first frame, with one physics step for 0.02 s.
  EXPECT_EQ(take(), (Lines{"NextScene:start", "NextScene:fixedUpdate", "NextScene:update",
                           "NextScene:lateUpdate"}));
}

TEST_F(DestructionTest, RefComparesByObjectAndResetsToAbsent) {
  Recorder& a = make("A");
  Ref<Recorder> r1 = &a;
  // A handle to a derived component converts to a handle to its base, and the two compare equal
  // because they refer to the same object.
  Ref<Component> r2 = r1;
  EXPECT_TRUE(r2 == r1);
  EXPECT_TRUE(r1 == &a);
  r1.reset();
  EXPECT_TRUE(r1 == nullptr);
  EXPECT_FALSE(r1);
}

}  // namespace
}  // namespace rs::test
