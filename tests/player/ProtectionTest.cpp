/*
 * Checks the two timed protections of the player, the shield and the one after a revival. Both
 * switch off the same hit collider and put the shield's shader on the same body material, so they
 * can overlap and undo each other. Each test starts one or both, runs game time to just before and
 * just after the expected end, and reads collider, shader and the ShieldOn flag.
 */
#include "PlayerFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"

namespace rs::testing {
namespace {

// A helicopter's registry with its hit collider and body material, the mission settings and
// a paused listener, as after the pause menu.
class Protection : public PlayerWorld {
 protected:
  Protection() {
    world.services().audio = &audio;
    audio.setPaused(true);
    mission = &world.createEntity("Mission").addComponent<TestMission>();
    mission->Shield_time = 10.0f;
    Entity& heli = world.createEntity("Player");
    registry = &heli.addComponent<GamePlayer_Selection>();
    collider = &world.createEntity("Hull", &heli).addComponent<BoxCollider>();
    registry->h_collider = collider;
    registry->M1 = paint;
    registry->M2 = shieldLook;
    paint->shader = normal;
    shieldLook->shader = std::make_shared<Shader>();
    shieldLook->shader->look = ShaderLook::Shield;
    step();
  }

  // Adding 0.5 rounds to the nearest frame; without it a quotient such as 489.99 would be cut to
  // 489 and lose a frame.
  void seconds(float s) { step(static_cast<int>(s / world.time().fixedDeltaTime() + 0.5f)); }
  bool shielded() const { return !collider->enabled() && paint->shader == shieldLook->shader; }
  bool normalLook() const { return collider->enabled() && paint->shader == normal; }

  std::shared_ptr<Material> paint = std::make_shared<Material>();
  std::shared_ptr<Material> shieldLook = std::make_shared<Material>();
  std::shared_ptr<Shader> normal = std::make_shared<Shader>();
  TestMission* mission = nullptr;
  GamePlayer_Selection* registry = nullptr;
  BoxCollider* collider = nullptr;
};

// ShieldOn is true while a new shield may be started, so it goes false for as long as this one
// runs.
TEST_F(Protection, ShieldLastsItsTimeAndBlocksAnotherMeanwhile) {
  registry->Shield_Call();
  step();
  EXPECT_TRUE(shielded());
  EXPECT_FALSE(mission->ShieldOn);
  seconds(9.8f);
  EXPECT_TRUE(shielded());
  seconds(0.4f);
  EXPECT_TRUE(normalLook());
  EXPECT_TRUE(mission->ShieldOn);
}

TEST_F(Protection, ShieldStandsStillWhileTimeIsStopped) {
  registry->Shield_Call();
  step();
  world.time().setTimeScale(0.0f);
  // These frames add up to 20 s, twice the shield's time, so it would have ended if it did not
  // follow the time scale.
  for (int i = 0; i < 1000; ++i) world.runFrame(0.02);
  EXPECT_TRUE(shielded());
}

TEST_F(Protection, RevivalProtectsFiveSecondsAndWakesTheSoundWhenItIsOn) {
  for (int sound : {0, 1}) {  // 0 is sound on
    prefs.setInt("sound", sound);
    audio.setPaused(true);
    registry->wait_call();
    step();
    EXPECT_EQ(audio.paused(), sound != 0) << sound;
    EXPECT_TRUE(shielded()) << sound;
    EXPECT_TRUE(mission->ShieldOn) << sound;  // a revival is no bought shield
    seconds(4.8f);
    EXPECT_TRUE(shielded()) << sound;
    seconds(0.4f);
    EXPECT_TRUE(normalLook()) << sound;
  }
}

// In the first half the look is normal again at 7.2 s, when the revival has ended but the shield
// has not; ShieldOn waits for the shield itself and returns by 10.2 s. The second half swaps the
// order, and again the earlier end, at 5 s, decides.
TEST_F(Protection, TheFirstProtectionToEndRestoresCollider) {
  registry->Shield_Call();  // ends at 10 s
  seconds(2.0f);
  registry->wait_call();    // ends at 7 s
  seconds(5.2f);
  EXPECT_TRUE(normalLook());
  EXPECT_FALSE(mission->ShieldOn);  // the shield still runs, so no second one yet
  seconds(3.0f);
  EXPECT_TRUE(normalLook());
  EXPECT_TRUE(mission->ShieldOn);

  registry->wait_call();    // ends at 5 s
  seconds(1.0f);
  registry->Shield_Call();  // ends at 11 s
  seconds(4.2f);
  EXPECT_TRUE(normalLook());
}

TEST_F(Protection, WithoutMissionSettingsTheShieldKeepsItsDefaultTime) {
  world.destroy(mission->entity());
  step();
  registry->Shield_Call();
  // Checks 0.2 s before and 0.2 s after the default time, with no Shield_time left to read.
  seconds(MissionSettings::kShieldSeconds - 0.2f);
  EXPECT_TRUE(shielded());
  seconds(0.4f);
  EXPECT_TRUE(normalLook());
}

}  // namespace
}  // namespace rs::testing
