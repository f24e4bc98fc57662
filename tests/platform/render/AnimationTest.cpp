/*
 * Plays small hand-made clips in a bare world and checks the pose and the event count after a
 * known number of frames. The entity with the player component is the parent, a child named Door
 * is what the clips' paths move, and a probe on the parent counts the calls events make. Time
 * advances only through step with a fixed dt, so the expected values can be worked out by hand.
 * The animator test leaves the choice of clip to conditions, and the last test needs no world at
 * all.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/render/Animation.h"
#include "platform/render/Animator.h"

namespace rs::test {
namespace {

// Records the operations an animation event calls.
class EventProbe : public Component {
 public:
  int hits = 0;
  void Hit() { ++hits; }
  // An event that hands the entity over to another clip (a door that starts idling).
  void Switch() { entity().getComponent<Animation>()->Play("idle"); }
};

class AnimationTest : public RenderFixture {
 protected:
  AnimationTest() {
    // Clip events name their operation by string, so the names registered here must match those in
    // eventOperations.
    classes.registry.add<EventProbe>("EventProbe")
        .operation("Hit", &EventProbe::Hit)
        .operation("Switch", &EventProbe::Switch);
  }

  // Entry i of paths, properties, times and values together make one key. Door turns from 0 to 90
  // degrees about y over 2 s, and its position has a single key at 2 s. The event falls at 1 s,
  // halfway through.
  std::shared_ptr<AnimationClip> doorClip(WrapMode mode) {
    auto clip = std::make_shared<AnimationClip>();
    clip->assetName = "open";
    clip->wrapMode = mode;
    clip->paths = {"Door", "Door", "Door"};
    clip->properties = {"rotation", "rotation", "position"};
    clip->times = {0.0f, 2.0f, 2.0f};
    clip->values = {Vec3(0), Vec3(0, 90, 0), Vec3(0, 5, 0)};
    clip->eventTimes = {1.0f};
    clip->eventOperations = {"Hit"};
    return clip;
  }

  void step(float dt, int frames) {
    for (int i = 0; i < frames; ++i) world.runFrame(dt);
  }
};

TEST_F(AnimationTest, PlaysClipsByNameOnChildrenAndFiresEventsOnce) {
  Entity& gate = world.createEntity("Gate");
  Entity& door = world.createEntity("Door", &gate);
  auto& probe = gate.addComponent<EventProbe>();
  auto& anim = gate.addComponent<Animation>();
  anim.clips = {doorClip(WrapMode::Once)};
  EXPECT_FALSE(anim.Play("close"));
  ASSERT_TRUE(anim.Play("open"));
  step(0.25f, 4);  // one second in
  // Half of the 2 s turn gives 90 * 0.5 = 45 degrees. The event at exactly 1 s counts as reached
  // on this frame.
  EXPECT_NEAR(door.transform().localEulerAngles().y, 45.0f, 0.5f);
  EXPECT_EQ(probe.hits, 1);
  // Eight more frames reach 3 s, past the end: the last pose holds and the event does not fire
  // again.
  step(0.25f, 8);
  EXPECT_NEAR(door.transform().localEulerAngles().y, 90.0f, 0.01f);
  EXPECT_NEAR(door.transform().localPosition().y, 5.0f, 1e-4f);
  EXPECT_EQ(probe.hits, 1);
  EXPECT_FALSE(anim.isPlaying());
}

TEST_F(AnimationTest, LoopingClipsFireTheirEventEveryCycleAndStopAtTimeScaleZero) {
  Entity& gate = world.createEntity("Gate");
  world.createEntity("Door", &gate);
  auto& probe = gate.addComponent<EventProbe>();
  auto& anim = gate.addComponent<Animation>();
  anim.clip = doorClip(WrapMode::Loop);
  anim.Play("");
  step(0.25f, 16);  // two cycles of 2 s
  // 4 s of play passes the event at 1 s and, one second into the second cycle, at 3 s.
  EXPECT_EQ(probe.hits, 2);
  world.time().setTimeScale(0.0f);
  step(0.25f, 16);
  EXPECT_EQ(probe.hits, 2);
}

TEST_F(AnimationTest, AnEventThatPlaysAnotherClipEndsTheOldClipsEvents) {
  Entity& gate = world.createEntity("Gate");
  Entity& door = world.createEntity("Door", &gate);
  auto& probe = gate.addComponent<EventProbe>();
  auto& anim = gate.addComponent<Animation>();
  auto open = doorClip(WrapMode::Once);
  // Both events fall on the same instant and run in list order, so Switch has already started idle
  // when Hit would be due. Hit belongs to the clip that was left and must be dropped.
  open->eventTimes = {1.0f, 1.0f};
  open->eventOperations = {"Switch", "Hit"};
  auto idle = std::make_shared<AnimationClip>();
  idle->assetName = "idle";
  idle->paths = {"Door"};
  idle->properties = {"position"};
  idle->times = {0.0f};
  idle->values = {Vec3(0, -1, 0)};
  anim.clips = {open, idle};
  ASSERT_TRUE(anim.Play("open"));
  step(0.25f, 6);
  EXPECT_FALSE(anim.isPlaying("open"));
  EXPECT_EQ(probe.hits, 0);
  EXPECT_FLOAT_EQ(door.transform().localPosition().y, -1.0f);
}

TEST_F(AnimationTest, AnimatorPlaysTheFirstStateWhoseConditionHolds) {
  Entity& soldier = world.createEntity("Soldier");
  Entity& door = world.createEntity("Door", &soldier);
  auto walk = doorClip(WrapMode::ClampForever);
  auto idle = std::make_shared<AnimationClip>();
  idle->paths = {"Door"};
  idle->properties = {"position"};
  idle->times = {0.0f};
  idle->values = {Vec3(0, -1, 0)};
  auto& animator = soldier.addComponent<Animator>();
  // Entry i of the four lists describes state i, and the lowest index whose condition holds wins.
  animator.stateClips = {walk, idle};
  animator.conditionParameters = {"Speed", ""};
  animator.conditionModes = {ConditionMode::Greater, ConditionMode::Always};
  animator.conditionThresholds = {0.5f, 0.0f};
  step(0.1f, 1);
  // Speed has not been set and does not exceed 0.5, so state 0 fails and the Always state is
  // taken.
  EXPECT_EQ(animator.currentState(), 1);
  EXPECT_FLOAT_EQ(door.transform().localPosition().y, -1.0f);
  animator.SetFloat("Speed", 1.0f);
  step(0.25f, 4);
  EXPECT_EQ(animator.currentState(), 0);
  EXPECT_NEAR(door.transform().localEulerAngles().y, 45.0f, 0.5f);  // restarted from 0 when chosen
  EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.0f);
  EXPECT_EQ(animator.GetInteger("missing"), 0);
}

TEST(AnimationClipTest, ReportsKeyListsThatDoNotLineUp) {
  AnimationClip clip;
  clip.paths = {"a", "a"};
  clip.properties = {"position", "colour"};
  clip.times = {0.0f};
  clip.values = {Vec3(0), Vec3(1)};
  // Both faults must appear in the one text: two paths against one time, and a property name the
  // clip does not know.
  const std::string p = clip.problems();
  EXPECT_NE(p.find("one entry per key"), std::string::npos);
  EXPECT_NE(p.find("unknown property \"colour\""), std::string::npos);
}

}  // namespace
}  // namespace rs::test
