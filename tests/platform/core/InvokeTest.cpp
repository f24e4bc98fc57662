// Delayed invocations of operations by name, in scaled time.

#include "CoreFixture.h"

namespace rs::test {
namespace {

class Relay : public Component {
 public:
  int calls = 0;
  void Again() {
    ++calls;
    // A delay of zero makes the new request due at once, while the current one is still running.
    invoke("Again", 0.0f);
  }
};

class InvokeTest : public CoreTest {
 protected:
  InvokeTest() {
    recorder = &make("R");
    recorder->quietFrames = true;
    world.runFrame(0.02);  // started; the invocations below are requested at 0.02 s
    take();
  }
  Recorder* recorder = nullptr;
};

// Requested at 0.02, Ping is due at 0.10. The first frame ends at 0.07, too early, and the second
// at 0.12. That second frame has three physics steps, because 0.01 s was left over from the first.
TEST_F(InvokeTest, InvokeRunsOnceAfterTheDelayBetweenUpdateAndLateUpdate) {
  recorder->quietFrames = false;
  recorder->invoke("Ping", 0.08f);
  world.runFrame(0.05);
  EXPECT_EQ(countOf("R:Ping"), 0);
  EXPECT_TRUE(recorder->isInvoking("Ping"));
  take();
  world.runFrame(0.05);
  EXPECT_EQ(take(), (Lines{"R:fixedUpdate", "R:fixedUpdate", "R:fixedUpdate", "R:update", "R:Ping",
                           "R:lateUpdate"}));
  EXPECT_FALSE(recorder->isInvoking("Ping"));
  frames(5, 0.05);
  EXPECT_EQ(countOf("R:Ping"), 0);
}

TEST_F(InvokeTest, InvokeRepeatingCallsAtTheRateUntilCancelled) {
  recorder->invokeRepeating("Ping", 0.03f, 0.1f);
  frames(10, 0.05);  // due at 0.05, 0.15, 0.25, 0.35, 0.45
  // The frames end at 0.07, 0.12 and so on up to 0.52, and the sixth call would be due at 0.55.
  EXPECT_EQ(countOf("R:Ping"), 5);
  recorder->cancelInvoke();
  EXPECT_FALSE(recorder->isInvoking("Ping"));
  frames(10, 0.05);
  // The log was not cleared, so an unchanged total means no call came after the cancel.
  EXPECT_EQ(countOf("R:Ping"), 5);
}

// Ping would have been due in the very first frame. Pong is due at 0.08 and runs in the second,
// which ends at 0.12.
TEST_F(InvokeTest, CancelByNameKeepsOtherOperationsPending) {
  recorder->invokeRepeating("Ping", 0.0f, 0.05f);
  recorder->invoke("Pong", 0.06f);
  recorder->cancelInvoke("Ping");
  EXPECT_FALSE(recorder->isInvoking("Ping"));
  EXPECT_TRUE(recorder->isInvoking("Pong"));
  frames(3, 0.05);
  EXPECT_EQ(take(), (Lines{"R:Pong"}));
}

// All three fall due within one frame, at 0.05, 0.03 and 0.03 in order of request. Ping precedes
// the Pong that shares its time because it was requested earlier, and the first request comes
// last.
TEST_F(InvokeTest, DueInvocationsRunEarliestFirstThenInRequestOrder) {
  recorder->invoke("Pong", 0.03f);
  recorder->invoke("Ping", 0.01f);
  recorder->invoke("Pong", 0.01f);
  world.runFrame(0.05);
  EXPECT_EQ(take(), (Lines{"R:Ping", "R:Pong", "R:Pong"}));
}

TEST_F(InvokeTest, InvocationsStandStillWhilePausedAndEndWithTheirComponent) {
  recorder->invoke("Ping", 0.01f);
  world.time().setTimeScale(0.0f);
  frames(5, 0.05);
  EXPECT_EQ(countOf("R:Ping"), 0);
  world.time().setTimeScale(1.0f);
  world.runFrame(0.05);
  EXPECT_EQ(countOf("R:Ping"), 1);

  // Requested at 0.07, so first due at 0.17. The entity goes at the end of the next frame, at
  // 0.12, and recorder must not be used after that.
  recorder->invokeRepeating("Pong", 0.1f, 0.1f);
  world.destroy(recorder->entity());
  frames(10, 0.05);
  EXPECT_EQ(countOf("R:Pong"), 0);
}

TEST_F(InvokeTest, UnknownOperationIsLoggedAndNotScheduled) {
  recorder->invoke("Launch", 0.1f);
  EXPECT_FALSE(recorder->isInvoking("Launch"));
  const Lines got = take();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_NE(got[0].find("Launch"), std::string::npos);
  EXPECT_NE(got[0].find("Recorder"), std::string::npos);
}

// Each call requests another that is already due. It has to wait for the next frame, or a single
// frame would never end, so four frames give four calls.
TEST_F(InvokeTest, InvocationSchedulingItselfRunsOncePerFrame) {
  registry.add<Relay>("Relay").operation("Again", &Relay::Again);
  Relay& relay = world.createEntity("Relay").addComponent<Relay>();
  relay.invoke("Again", 0.0f);
  frames(4);
  EXPECT_EQ(relay.calls, 4);
}

}  // namespace
}  // namespace rs::test
