// Timed sequences: waits of scaled seconds, frames and conditions; who stops them.

#include "CoreFixture.h"

namespace rs::test {
namespace {

// Runs timed sequences through the frames of a small world and pins down when each kind of wait
// resumes and what ends a sequence. A test starts one of the coroutines on the entity S, steps the
// world with runFrame, then reads the tick counter, the log or the scheduler's running count. A
// line written after a wait appears only if that wait was allowed to finish, so the log shows how
// far a body got. Some bodies stop, hide or destroy their own owner while they run; such a body
// goes on to its next wait and no further.
class Runner : public Recorder {
 public:
  bool ready = false;
  int ticks = 0;

  // This loop has no exit, so a Ticker ends only when something stops it. The tick is counted
  // after the wait, so starting one adds nothing by itself, and Tickers of the same component
  // share one counter.
  Sequence Ticker(float seconds) {
    for (;;) {
      co_await WaitSeconds(seconds);
      ++ticks;
      note("tick");
    }
  }
  Sequence Frames(int n) {
    for (int i = 0; i < n; ++i) {
      co_await WaitFrame();
      note("frame " + std::to_string(time().frameCount()));
    }
  }
  Sequence Gate() {
    co_await WaitUntil([this] { return ready; });
    note("open");
  }
  Sequence Realtime(float seconds) {
    co_await WaitSecondsRealtime(seconds);
    note("real");
  }
  // The safe form under g++ 12: parameters by value, and a condition that captures
  // anything with a destructor named before the co_await, never a temporary inside it.
  Sequence Carrier(std::string name) {
    // The forty extra characters make the word longer than 40 for any name that is not empty. The
    // size test in the condition therefore passes while the captured copy is intact, which leaves
    // ready to decide when it opens.
    const std::string word = name + std::string(40, '!');
    const auto opened = [this, word] { return ready && word.size() > 40; };
    co_await WaitUntil(opened);
    co_await WaitFrame();
    note(name + " " + std::to_string(word.size()));
  }
  // The id is read through the pointer only after the first wait, so the caller's variable must
  // still exist in the next frame.
  Sequence Stopper(SequenceId* other) {
    co_await WaitFrame();
    stopSequence(*other);
    note("stopped other");
  }
  // Starts a sequence on `helper` whose first run hides this component's entity.
  Sequence HandsOff(Runner* helper) {
    co_await WaitFrame();
    helper->startSequence(helper->HideOther(&entity()));
    note("handed off");
    co_await WaitFrame();
    note("still running");
  }
  // Starts a sequence whose first run stops every sequence of this component.
  Sequence Resets(bool waitFirst) {
    if (waitFirst) co_await WaitFrame();
    startSequence(StopsAll());
    note("reset asked");
    co_await WaitFrame();
    note("outlived reset");
  }
  Sequence StopsAll() {
    stopAllSequences();
    co_await WaitFrame();
    note("outlived own reset");
  }
  Sequence HideOther(Entity* target) {
    target->setActive(false);
    co_await WaitFrame();
  }
  // The note after destroyImmediate still reads the entity's name, so the entity and this
  // coroutine's own state must stay usable until the next wait is reached.
  Sequence RemovesSelfAtOnce() {
    co_await WaitFrame();
    world().destroyImmediate(entity());
    note("removed");
    co_await WaitFrame();
    note("never");
  }
  Sequence HidesSelf() {
    co_await WaitFrame();
    entity().setActive(false);
    note("after hide");
    co_await WaitFrame();
    note("never");
  }
};

class SequenceTest : public CoreTest {
 protected:
  // Runs one frame up front so that the first start hook is out of the way, then clears the log.
  // Tests therefore begin at frame count 1 and a game time of 0.02 s, and the first frame they run
  // is number 2.
  SequenceTest() {
    registry.add<Runner>("Runner");
    runner = &world.createEntity("S").addComponent<Runner>();
    runner->quietFrames = true;
    world.runFrame(0.02);
    take();
  }
  Runner* runner = nullptr;
};

TEST_F(SequenceTest, StartRunsToFirstWaitAndResumesAfterUpdateOfLaterFrames) {
  runner->startSequence(runner->Frames(2));
  EXPECT_TRUE(take().empty());
  world.runFrame(0.02);
  EXPECT_EQ(take(), (Lines{"S:frame 2"}));
  world.runFrame(0.02);
  EXPECT_EQ(take(), (Lines{"S:frame 3"}));
  world.runFrame(0.02);
  EXPECT_EQ(world.scheduler().runningCount(), 0u);
}

struct TickCase {
  float waitSeconds;
  double frameTime;
  int frames;
  int expectedTicks;
};

class TickTable : public SequenceTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(TickTable, TicksFollowScaledTime) {
  const TickCase c = GetParam();
  runner->startSequence(runner->Ticker(c.waitSeconds));
  frames(c.frames, c.frameTime);
  EXPECT_EQ(runner->ticks, c.expectedTicks);
}

// Waits of 0.09 s on 0.05 s frames are passed at 0.10, in frames 2 and 4. Waits of 0.1 s on 0.03 s
// frames are passed at 0.12, in frames 4 and 8. Two 0.5 s frames count as about 0.67 s together,
// short of 0.9; at full length they would have given one tick.
INSTANTIATE_TEST_SUITE_P(
    Waits, TickTable,
    ::testing::Values(TickCase{0.09f, 0.05, 4, 2},  // resumed on the frame that passes it
                      TickCase{0.1f, 0.03, 10, 2},  // each wait counts from its resume
                      TickCase{0.0f, 0.02, 5, 5},   // a zero wait still lasts a frame
                      TickCase{0.9f, 0.5, 2, 0}));  // long frames count as 1/3 s

// The Ticker measures game time, which stands still at scale zero, while the other two sequences
// do not depend on it. The clock keeps the 0.02 s of the fixture's own frame, and a single 0.05 s
// frame at normal scale is then enough to pass the 0.04 s wait.
TEST_F(SequenceTest, TimedWaitsStandStillAtTimeScaleZeroWhileFrameHooksRunWithZeroTime) {
  runner->quietFrames = false;
  runner->startSequence(runner->Ticker(0.04f));
  runner->startSequence(runner->Frames(3));
  runner->startSequence(runner->Realtime(0.05f));
  world.time().setTimeScale(0.0f);
  frames(4, 0.05);
  EXPECT_EQ(runner->ticks, 0);
  EXPECT_EQ(countOf("S:update"), 4);
  EXPECT_EQ(countOf("S:fixedUpdate"), 0) << "no physics step while paused";
  EXPECT_EQ(runner->lastDelta, 0.0f);
  EXPECT_EQ(linesOf("S:frame").size(), 3u) << "frame waits go on while paused";
  EXPECT_EQ(countOf("S:real"), 1) << "real-time waits go on while paused";
  EXPECT_NEAR(world.time().time(), 0.02, 1e-6);

  world.time().setTimeScale(1.0f);
  frames(1, 0.05);
  EXPECT_EQ(runner->ticks, 1);
  EXPECT_FLOAT_EQ(runner->lastDelta, 0.05f);
}

TEST_F(SequenceTest, WaitUntilChecksEachFrameFromTheNext) {
  runner->ready = true;  // already true: still waits for the next frame
  runner->startSequence(runner->Gate());
  EXPECT_TRUE(take().empty());
  world.runFrame(0.02);
  EXPECT_EQ(take(), (Lines{"S:open"}));

  runner->ready = false;
  runner->startSequence(runner->Gate());
  frames(3);
  EXPECT_TRUE(take().empty());
  runner->ready = true;
  world.runFrame(0.02);
  EXPECT_EQ(take(), (Lines{"S:open"}));
}

TEST_F(SequenceTest, DisablingTheComponentDoesNotStopItsSequences) {
  runner->startSequence(runner->Ticker(0.02f));
  runner->setEnabled(false);
  frames(3);
  EXPECT_EQ(runner->ticks, 3);
}

TEST_F(SequenceTest, HidingTheEntityStopsSequencesForGoodAndShowingDoesNotRestartThem) {
  runner->startSequence(runner->Ticker(0.02f));
  Recorder& child = make("Child", &runner->entity());
  child.quietFrames = true;
  auto& childRunner = child.entity().addComponent<Runner>();
  childRunner.startSequence(childRunner.Ticker(0.02f));
  world.runFrame(0.02);
  ASSERT_EQ(runner->ticks, 1);

  runner->entity().setActive(false);
  EXPECT_EQ(world.scheduler().runningCount(), 0u) << "the child's sequence ends too";
  runner->entity().setActive(true);
  frames(3);
  EXPECT_EQ(runner->ticks, 1);
  EXPECT_EQ(childRunner.ticks, 1);

  // A hidden entity cannot start one.
  runner->entity().setActive(false);
  // An id of 0 means that no sequence was started.
  EXPECT_EQ(runner->startSequence(runner->Ticker(0.02f)), 0u);
}

TEST_F(SequenceTest, SequenceThatHidesItsOwnEntityEndsAtItsNextWait) {
  runner->startSequence(runner->HidesSelf());
  frames(3);
  // Hiding runs onDisable at once, so its line lands before the one the body writes after the
  // call. The wait that follows is never resumed.
  EXPECT_EQ(take(), (Lines{"S:onDisable", "S:after hide"}));
  EXPECT_EQ(world.scheduler().runningCount(), 0u);
}

TEST_F(SequenceTest, SequenceWhoseEntityIsHiddenByASequenceItStartedEnds) {
  auto& helper = world.createEntity("Helper").addComponent<Runner>();
  runner->startSequence(runner->HandsOff(&helper));
  world.runFrame(0.02);
  // HideOther hides S inside startSequence, in the middle of the body of HandsOff. Showing S again
  // before the next frame matters: a check made only when the wait is over would find the entity
  // active and let the body go on.
  runner->entity().setActive(true);  // shown again before its next wait is over
  frames(2);
  EXPECT_EQ(countOf("S:handed off"), 1);
  EXPECT_EQ(countOf("S:still running"), 0) << "hiding ended it, showing does not restart it";
}

TEST_F(SequenceTest, SequenceThatDestroysItsEntityAtOnceEndsCleanly) {
  runner->startSequence(runner->RemovesSelfAtOnce());
  runner->startSequence(runner->Ticker(0.0f));
  frames(3);
  EXPECT_EQ(countOf("S:removed"), 1);
  EXPECT_EQ(countOf("S:never"), 0);
  EXPECT_EQ(world.scheduler().runningCount(), 0u);
  EXPECT_EQ(world.find("S"), nullptr);
}

// Stopping every sequence of a component from a sequence it just started also ends the
// sequence that started it, whether started from a hook or resumed by the frame.
TEST_F(SequenceTest, StopAllFromANestedStartEndsTheOuterSequenceToo) {
  for (const bool fromFrame : {false, true}) {
    runner->startSequence(runner->Resets(fromFrame));
    frames(3);
    EXPECT_EQ(countOf("S:reset asked"), 1) << fromFrame;
    EXPECT_EQ(countOf("S:outlived reset"), 0) << fromFrame;
    EXPECT_EQ(countOf("S:outlived own reset"), 0) << fromFrame;
    EXPECT_EQ(world.scheduler().runningCount(), 0u);
    take();
  }
}

TEST_F(SequenceTest, StopSequenceStopAllAndDestructionEndSequences) {
  const SequenceId a = runner->startSequence(runner->Ticker(0.02f));
  runner->startSequence(runner->Ticker(0.02f));
  world.runFrame(0.02);
  // Both Tickers add to the same counter: 2 after one frame, 3 once only the second is left, and
  // still 3 after stopAllSequences.
  EXPECT_EQ(runner->ticks, 2);
  runner->stopSequence(a);
  world.runFrame(0.02);
  EXPECT_EQ(runner->ticks, 3);
  runner->stopAllSequences();
  world.runFrame(0.02);
  EXPECT_EQ(runner->ticks, 3);

  runner->startSequence(runner->Ticker(0.02f));
  world.destroy(runner->entity());
  world.runFrame(0.02);
  EXPECT_EQ(world.scheduler().runningCount(), 0u);
}

TEST_F(SequenceTest, OneSequenceStoppingAnotherDuringTheResumeLoop) {
  SequenceId victim = runner->startSequence(runner->Ticker(0.0f));
  runner->startSequence(runner->Stopper(&victim));
  world.runFrame(0.02);
  // Whether the victim ticks in this frame before it is stopped is left open, so the count is read
  // here rather than assumed.
  const int ticksAtStop = runner->ticks;
  frames(3);
  EXPECT_EQ(runner->ticks, ticksAtStop);
  EXPECT_EQ(countOf("S:stopped other"), 1);
}

TEST_F(SequenceTest, OwnedStringsSurviveWaitsAndFramesAreRecycled) {
  for (int round = 0; round < 50; ++round) {
    runner->ready = false;
    runner->startSequence(
        runner->Carrier("convoy-" + std::to_string(round) + ":" + std::string(30, '~')));
    world.runFrame(0.02);
    if (round % 2 == 0) {  // every other one is stopped while it waits
      runner->stopAllSequences();
      continue;
    }
    runner->ready = true;
    // One frame lets the condition pass and the next ends the WaitFrame behind it, so the line
    // needs both.
    frames(2);
  }
  EXPECT_EQ(world.scheduler().runningCount(), 0u);
  EXPECT_EQ(linesOf("S:convoy-").size(), 25u);
  // The colon closes the prefix, so rounds 10 to 19 do not match. The name has 9 + 30 = 39
  // characters and the word adds 40, hence 79.
  const Lines got = linesOf("S:convoy-1:");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], "S:convoy-1:" + std::string(30, '~') + " 79");
}

// Many of one kind at once, then more than ever before: each frame is its own.
TEST_F(SequenceTest, VolleysOfSequencesKeepTheirOwnState) {
  for (int count : {37, 70}) {
    runner->ready = false;
    for (int i = 0; i < count; ++i) {
      runner->startSequence(runner->Carrier("v" + std::to_string(count) + "-" + std::to_string(i)));
    }
    world.runFrame(0.02);
    EXPECT_EQ(world.scheduler().runningCount(), static_cast<std::size_t>(count));
    runner->ready = true;
    frames(2);
    EXPECT_EQ(world.scheduler().runningCount(), 0u);
    // The log is not cleared between volleys, so the count inside the name keeps their lines
    // apart. The name v37-0 has 5 characters and must log 45.
    const Lines got = linesOf("S:v" + std::to_string(count) + "-");
    ASSERT_EQ(got.size(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      const std::string name = "v" + std::to_string(count) + "-" + std::to_string(i);
      EXPECT_EQ(countOf("S:" + name + " " + std::to_string(name.size() + 40)), 1) << name;
    }
  }
}

TEST_F(SequenceTest, WorldTornDownWithSequencesStillWaiting) {
  auto local = std::make_unique<World>(registry);
  auto& r = local->createEntity("L").addComponent<Runner>();
  r.startSequence(r.Carrier("held" + std::string(40, '#')));
  r.startSequence(r.Ticker(10.0f));
  local->runFrame(0.02);
  local.reset();  // frames with live locals are released without leaks (ASan)
  SUCCEED();
}

}  // namespace
}  // namespace rs::test
