// The order of hooks across frames: creation, start, physics steps, frame hooks, sequences
// and invocations, after-frame hooks, end-of-frame destruction.

#include "CoreFixture.h"

namespace rs::test {
namespace {

// Starts a sequence and an invocation from start, so their place in the frame shows.
class Scripted : public Recorder {
 public:
  // The base start logs first. The sequence then runs at once up to its first wait, which puts
  // seq:begin right behind A:start and ahead of B:start. The invocation waits until the updates of
  // the frame are done.
  void start() override {
    Recorder::start();
    startSequence(Steps());
    invoke("Ping", 0.0f);
  }
  Sequence Steps() {
    note("seq:begin");
    co_await WaitFrame();
    note("seq:frame");
    // Reached in the second frame, at 0.10, so the wait is over at 0.14 and the third frame,
    // ending at 0.15, resumes the sequence.
    co_await WaitSeconds(0.04f);
    note("seq:seconds");
  }
};

// Stands in for physics and logs each step in milliseconds, so the log shows where the step falls
// among the hooks.
class LogStepper : public FixedStepper {
 public:
  explicit LogStepper(World& w) : world_(w) {}
  void fixedStep(float step) override {
    // Adding 0.5 before the cast rounds to the nearest whole number. The cast alone cuts off, and
    // a product just under 20 would be logged as 19.
    world_.log().write("step " + std::to_string(static_cast<int>(step * 1000.0f + 0.5f)));
  }

 private:
  World& world_;
};

class LifecycleTest : public CoreTest {
 protected:
  LifecycleTest() {
    // invoke finds operations by their registered name, so Scripted is given Ping here, using the
    // member it inherits from Recorder.
    registry.add<Scripted>("Scripted").operation("Ping", &Recorder::Ping);
    world.setFixedStepper(&stepper);
  }
  LogStepper stepper{world};
};

// Hooks go phase by phase: every component finishes one phase in creation order before the next
// begins, and the stepper runs after the fixedUpdate calls of each step.
TEST_F(LifecycleTest, FrameRunsHooksInDocumentedOrderAndCreationOrder) {
  Entity& a = world.createEntity("A");
  a.addComponent<Scripted>();
  make("B");
  EXPECT_EQ(take(), (Lines{"A:awake", "A:onEnable", "B:awake", "B:onEnable"}));

  world.runFrame(0.05);  // two physics steps
  EXPECT_EQ(take(), (Lines{"A:start", "A:seq:begin", "B:start",
                           "A:fixedUpdate", "B:fixedUpdate", "step 20",
                           "A:fixedUpdate", "B:fixedUpdate", "step 20",
                           "A:update", "B:update", "A:Ping", "A:lateUpdate", "B:lateUpdate"}));

  world.runFrame(0.05);  // three physics steps: the accumulator carries 0.01 s over
  EXPECT_EQ(take(), (Lines{"A:fixedUpdate", "B:fixedUpdate", "step 20",
                           "A:fixedUpdate", "B:fixedUpdate", "step 20",
                           "A:fixedUpdate", "B:fixedUpdate", "step 20",
                           "A:update", "B:update", "A:seq:frame", "A:lateUpdate", "B:lateUpdate"}));

  // Marked before the frame, A still takes part in all of it, including the end of its sequence,
  // and only then gets onDisable and onDestroy. The previous frame used up its time exactly, so
  // 0.05 s gives two steps again.
  world.destroy(a);
  world.runFrame(0.05);
  EXPECT_EQ(take(), (Lines{"A:fixedUpdate", "B:fixedUpdate", "step 20",
                           "A:fixedUpdate", "B:fixedUpdate", "step 20",
                           "A:update", "B:update", "A:seq:seconds", "A:lateUpdate", "B:lateUpdate",
                           "A:onDisable", "A:onDestroy"}));

  world.runFrame(0.02);
  EXPECT_EQ(take(), (Lines{"B:fixedUpdate", "step 20", "B:update", "B:lateUpdate"}));
}

// A component made during a frame is created at once but starts on the next frame, before
// its first physics step.
class MakesOnUpdate : public Component {
 public:
  bool pending = true;
  void update() override {
    if (!pending) return;
    pending = false;
    world().createEntity("Late").addComponent<Recorder>();
  }
};

TEST_F(LifecycleTest, ComponentAddedDuringFrameStartsNextFrameBeforeItsFirstHook) {
  registry.add<MakesOnUpdate>("MakesOnUpdate");
  world.createEntity("Maker").addComponent<MakesOnUpdate>();
  world.runFrame(0.02);
  // Late appears during the update phase, yet gets no lateUpdate in this frame: a component that
  // has not started receives no frame hooks.
  EXPECT_EQ(take(), (Lines{"step 20", "Late:awake", "Late:onEnable"}));
  world.runFrame(0.02);
  EXPECT_EQ(take(), (Lines{"Late:start", "Late:fixedUpdate", "step 20", "Late:update",
                           "Late:lateUpdate"}));
}

// Started in a component's start, a further component starts within the same start phase.
class EnablesOnStart : public Component {
 public:
  Ref<Recorder> other;
  void start() override { other->setEnabled(true); }
};

// Late is made before Trigger, so its place in creation order has already passed when Trigger's
// start enables it. It must still start before the physics step of the same frame.
TEST_F(LifecycleTest, ComponentEnabledByAStartStartsInTheSamePhase) {
  registry.add<EnablesOnStart>("EnablesOnStart");
  Recorder& late = make("Late");
  late.setEnabled(false);
  world.createEntity("Trigger").addComponent<EnablesOnStart>().other = &late;
  take();
  world.runFrame(0.02);
  const Lines got = take();
  ASSERT_GE(got.size(), 3u);
  EXPECT_EQ(got[0], "Late:onEnable");
  EXPECT_EQ(got[1], "Late:start");
  EXPECT_EQ(got[2], "Late:fixedUpdate");
}

TEST_F(LifecycleTest, DisabledFromCreationStartsOnlyWhenFirstEnabled) {
  Recorder& r = make("R");
  r.setEnabled(false);
  frames(2);
  // A new component is enabled straight away, so onEnable is logged before onDisable. The stepper
  // keeps stepping even when no component is running.
  EXPECT_EQ(take(), (Lines{"R:awake", "R:onEnable", "R:onDisable", "step 20", "step 20"}));
  EXPECT_FALSE(r.started());
  r.setEnabled(true);
  world.runFrame(0.02);
  EXPECT_EQ(take(), (Lines{"R:onEnable", "R:start", "R:fixedUpdate", "step 20", "R:update",
                           "R:lateUpdate"}));
  // Switching off and on again repeats onDisable and onEnable, but not start.
  r.setEnabled(false);
  r.setEnabled(true);
  world.runFrame(0.02);
  EXPECT_EQ(countOf("R:start"), 0) << "start runs once per component";
}

// The frame lets the shown component start first, while the hidden one is switched off before it
// ever could. A total of 1 also shows that runFrame makes no onGui call of its own.
TEST_F(LifecycleTest, GuiPassRunsOnlyForRunningComponents) {
  class Gui : public Component {
   public:
    int calls = 0;
    void onGui() override { ++calls; }
  };
  registry.add<Gui>("Gui");
  Entity& shown = world.createEntity("Shown");
  Gui& a = shown.addComponent<Gui>();
  Entity& hidden = world.createEntity("Hidden");
  Gui& b = hidden.addComponent<Gui>();
  hidden.setActive(false);
  world.runFrame(0.02);
  world.runGuiPass();
  EXPECT_EQ(a.calls, 1);
  EXPECT_EQ(b.calls, 0);
}

}  // namespace
}  // namespace rs::test
