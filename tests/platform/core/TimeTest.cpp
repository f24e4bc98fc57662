// The clocks: frame time, fixed steps from an accumulator, game time, clamping.

#include "CoreFixture.h"

namespace rs::test {
namespace {

// Checks how a world turns raw frame times into game time and fixed physics steps. A raw time is
// clamped, scaled and added to an accumulator, from which as many whole fixed steps are taken as
// fit; the rest carries over to the next frame. CountingStepper counts the steps handed to the
// physics side, while StepProbe notes the clock as a component sees it within a step.
class CountingStepper : public FixedStepper {
 public:
  void fixedStep(float step) override {
    ++steps;
    lastStep = step;
  }
  int steps = 0;
  float lastStep = 0.0f;
};

// Records what time looks like from inside a physics step.
class StepProbe : public Component {
 public:
  // No valid frame time is negative, so -1 left in place shows that fixedUpdate did not run.
  float deltaInStep = -1.0f;
  bool inStep = false;
  void fixedUpdate() override {
    deltaInStep = time().deltaTime();
    inStep = time().inFixedStep();
  }
};

struct StepCase {
  const char* name;
  double frameTime;
  float timeScale;
  std::vector<int> stepsPerFrame;
};

class StepTable : public CoreTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepTable, StepsPerFrameFollowTheAccumulator) {
  const StepCase& c = GetParam();
  CountingStepper stepper;
  world.setFixedStepper(&stepper);
  world.time().setTimeScale(c.timeScale);
  std::vector<int> got;
  for (std::size_t i = 0; i < c.stepsPerFrame.size(); ++i) {
    // The stepper counts over its whole life, so the difference gives the steps of this frame.
    const int before = stepper.steps;
    world.runFrame(c.frameTime);
    got.push_back(stepper.steps - before);
  }
  EXPECT_EQ(got, c.stepsPerFrame);
}

// At 50 ms and a 20 ms step, frame one takes 2 steps and leaves 10 ms; frame two has 60 ms and
// takes 3. The stall is clamped to 1/3 s, or 16.67 steps, so the running totals are 16, 33, 50 and
// 66, hence 16, 17, 17, 16.
INSTANTIATE_TEST_SUITE_P(
    Frames, StepTable,
    ::testing::Values(StepCase{"fiftyMs", 0.05, 1.0f, {2, 3, 2, 3, 2, 3}},
                      StepCase{"oneStep", 0.02, 1.0f, {1, 1, 1, 1}},
                      StepCase{"thirtyMs", 0.03, 1.0f, {1, 2, 1, 2}},
                      StepCase{"tenMs", 0.01, 1.0f, {0, 1, 0, 1}},
                      StepCase{"sixtyHz", 1.0 / 60.0, 1.0f, {0, 1, 1, 1, 1, 1, 0}},
                      StepCase{"halfSpeed", 0.04, 0.5f, {1, 1, 1}},
                      StepCase{"paused", 0.05, 0.0f, {0, 0, 0}},
                      StepCase{"clampedStall", 2.0, 1.0f, {16, 17, 17, 16}}),
    [](const ::testing::TestParamInfo<StepCase>& p) { return std::string(p.param.name); });

// The frame gives 0.1 x 0.5 = 0.05 s of game time, enough for two steps. Inside a step deltaTime()
// must read 0.02, so that fixedUpdate code can use it, and afterwards it must read 0.05 again.
TEST_F(CoreTest, PhysicsStepSeesTheFixedStepAsItsFrameTime) {
  registry.add<StepProbe>("StepProbe");
  StepProbe& probe = world.createEntity("P").addComponent<StepProbe>();
  CountingStepper stepper;
  world.setFixedStepper(&stepper);
  world.time().setTimeScale(0.5f);
  world.runFrame(0.1);
  EXPECT_FLOAT_EQ(probe.deltaInStep, 0.02f);
  EXPECT_TRUE(probe.inStep);
  EXPECT_FLOAT_EQ(stepper.lastStep, 0.02f);
  EXPECT_FALSE(world.time().inFixedStep());
  EXPECT_FLOAT_EQ(world.time().deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime(), 0.1f);
}

TEST_F(CoreTest, GameTimeSumsScaledClampedFrameTimes) {
  world.runFrame(0.1);
  world.time().setTimeScale(2.0f);
  world.runFrame(0.1);
  world.time().setTimeScale(0.0f);
  world.runFrame(0.1);
  world.time().setTimeScale(1.0f);
  world.runFrame(5.0);  // a stall counts as the maximum frame time
  // Negative and NaN times count as zero, yet both are still frames, which is why frameCount()
  // reaches 6 while the sums stand still.
  world.runFrame(-1.0);
  world.runFrame(std::numeric_limits<double>::quiet_NaN());
  EXPECT_NEAR(world.time().time(), 0.1 + 0.2 + 0.0 + 1.0 / 3.0, 1e-5);
  EXPECT_NEAR(world.time().unscaledTime(), 0.3 + 1.0 / 3.0, 1e-5);
  EXPECT_EQ(world.time().frameCount(), 6);
  EXPECT_EQ(world.time().deltaTime(), 0.0f);

  world.time().setTimeScale(-3.0f);
  EXPECT_EQ(world.time().timeScale(), 0.0f);
}

TEST_F(CoreTest, SmoothedFrameTimeApproachesASteadyFrameTime) {
  world.runFrame(0.1);
  // The first frame sets the smoothed value directly, with no slow climb from zero.
  EXPECT_FLOAT_EQ(world.time().smoothDeltaTime(), 0.1f);
  for (int i = 0; i < 100; ++i) world.runFrame(0.02);
  EXPECT_NEAR(world.time().smoothDeltaTime(), 0.02f, 1e-4f);
}

TEST_F(CoreTest, CustomFixedStepIsUsedAndTooSmallStepsAreRefused) {
  CountingStepper stepper;
  world.setFixedStepper(&stepper);
  world.time().setFixedDeltaTime(0.01f);
  world.runFrame(0.05);
  EXPECT_EQ(stepper.steps, 5);
  // A step of zero would never use up the accumulator, so the setter raises it to 0.001.
  world.time().setFixedDeltaTime(0.0f);
  EXPECT_FLOAT_EQ(world.time().fixedDeltaTime(), 0.001f);
}

}  // namespace
}  // namespace rs::test
