// Supply pickups: what each reward tag and roll gives, who may collect, the message on the
// HUD, the sparkle, and the level-start pickup's fixed roll.
#include <gtest/gtest.h>

#include <string>

#include "SettingsFixture.h"
#include "mission/supplies/Refill.h"
#include "mission/supplies/groundtrigger.h"
#include "mission/supplies/tollgate.h"
#include "platform/render/Animator.h"

namespace rs::testing {
namespace {

using Kind = Refill::Kind;

// The table needs no mission: each row is one call to rewardFor with a tag, a roll and the bomber
// flag. Most rows sit in pairs on either side of a step in the reward, so a limit moved by one
// fails. Under tag "22", roll 10 pays 50 and roll 11 pays 200; under "33", roll 24 mends 10 and
// roll 25 mends 20.
TEST(PickupRewardTable, TagAndRollGiveTheReward) {
  struct Row {
    const char* tag;
    int roll;
    bool bomber;
    Kind kind;
    int amount;
    // Bombs that come with a missile reward. In the bomber rows they equal the missiles from roll
    // 10 up, as with 3 and 3 at roll 37, but are 0 at roll 9; without the bomber flag they are 0.
    int bombs;
    const char* message;
  };
  const Row rows[] = {
      {"11", 10, false, Kind::Gold, 1, 0, "(YOU GOT 1 GOLD)"},
      {"11", 49, true, Kind::Gold, 1, 0, "(YOU GOT 1 GOLD)"},
      {"22", 10, false, Kind::Dollars, 50, 0, "(YOU GOT 50 $)"},
      {"22", 11, false, Kind::Dollars, 200, 0, "(YOU GOT 200 $)"},
      {"22", 24, false, Kind::Dollars, 200, 0, "(YOU GOT 200 $)"},
      {"22", 25, false, Kind::Dollars, 350, 0, "(YOU GOT 350 $)"},
      {"22", 41, false, Kind::Dollars, 350, 0, "(YOU GOT 350 $)"},
      {"22", 42, false, Kind::Dollars, 500, 0, "(YOU GOT 500 $)"},
      {"22", 44, false, Kind::Dollars, 500, 0, "(YOU GOT 500 $)"},
      {"22", 45, false, Kind::Dollars, 600, 0, "(YOU GOT 600 $)"},
      {"22", 47, false, Kind::Dollars, 600, 0, "(YOU GOT 600 $)"},
      {"22", 48, false, Kind::Dollars, 700, 0, "(YOU GOT 700 $)"},
      {"22", 49, false, Kind::Dollars, 700, 0, "(YOU GOT 700 $)"},
      {"33", 10, false, Kind::Repair, 10, 0, "(HELI REPAIRED 10%)"},
      {"33", 24, false, Kind::Repair, 10, 0, "(HELI REPAIRED 10%)"},
      {"33", 25, false, Kind::Repair, 20, 0, "(HELI REPAIRED 20%)"},
      {"33", 39, false, Kind::Repair, 20, 0, "(HELI REPAIRED 20%)"},
      {"33", 40, false, Kind::Repair, 30, 0, "(HELI REPAIRED 30%)"},
      {"33", 44, false, Kind::Repair, 30, 0, "(HELI REPAIRED 30%)"},
      {"33", 45, false, Kind::Repair, 50, 0, "(HELI REPAIRED 50%)"},
      {"33", 47, false, Kind::Repair, 50, 0, "(HELI REPAIRED 50%)"},
      {"33", 48, false, Kind::Repair, 70, 0, "(HELI REPAIRED 70%)"},
      {"44", 9, true, Kind::Missiles, 1, 0, "(1 MISSILE HAS BEEN REFILLED)"},
      {"44", 10, false, Kind::Missiles, 2, 0, "(2 MISSILE HAS BEEN REFILLED)"},
      {"44", 10, true, Kind::Missiles, 2, 2, "(2 MISSILE HAS BEEN REFILLED)"},
      {"44", 14, true, Kind::Missiles, 2, 2, "(2 MISSILE HAS BEEN REFILLED)"},
      {"44", 15, true, Kind::Missiles, 1, 1, "(1 MISSILE HAS BEEN REFILLED)"},
      {"44", 36, false, Kind::Missiles, 1, 0, "(1 MISSILE HAS BEEN REFILLED)"},
      {"44", 37, true, Kind::Missiles, 3, 3, "(3 MISSILE HAS BEEN REFILLED)"},
      {"44", 39, false, Kind::Missiles, 3, 0, "(3 MISSILE HAS BEEN REFILLED)"},
      {"44", 40, true, Kind::Missiles, 1, 1, "(1 MISSILE HAS BEEN REFILLED)"},
      {"Untagged", 12, false, Kind::Missiles, 2, 0, "(2 MISSILE HAS BEEN REFILLED)"},
  };
  for (const Row& r : rows) {
    // Every row fails at the same source line, so the trace names the tag and roll that went
    // wrong.
    SCOPED_TRACE(std::string(r.tag) + " rolled " + std::to_string(r.roll));
    const Refill::Reward got = Refill::rewardFor(r.tag, r.roll, r.bomber);
    EXPECT_EQ(got.kind, r.kind);
    EXPECT_EQ(got.amount, r.amount);
    EXPECT_EQ(got.bombs, r.bombs);
    // Compares the characters; EXPECT_EQ would compare the two pointers.
    EXPECT_STREQ(got.message, r.message);
  }
}

class Pickups : public MissionRig {
 protected:
  Pickups() {
    // The player and settings must be started before a pickup is placed, since the tests hand it
    // the player's collider.
    startMission(2);
    sparkle = &world.createEntity("Sparkle");
    // Inactive from the outset, so sparklesShown counts nothing until a pickup is collected.
    sparkle->setActive(false);
  }

  // A pickup whose reward child bears `tag`, started.
  Refill& place(const char* tag, bool atStart = false) {
    Entity& root = world.createEntity("Pickup");
    root.transform().setPosition(Vec3(0.0f, 0.0f, 100.0f));  // clear of the helicopter
    root.addComponent<SphereCollider>().isTrigger = true;
    Entity& reward = world.createEntity("Reward", &root);
    reward.setTag(tag);
    Refill& pickup = root.addComponent<Refill>();
    pickup.reward = &reward;
    pickup.isstatrt_level = atStart;
    pickup.effect = sparkle;
    // Runs only after the reward, the level-start flag and the effect are set, so the pickup
    // starts with them in place and its roll can be read on return.
    step();
    return pickup;
  }

  bool messageShown() const { return hud->mesg->entity().activeSelf(); }
  int sparklesShown() {
    std::vector<Entity*> all;
    world.allEntities(all);
    int n = 0;
    // The conditional binds last, so an entity adds 1 only if it has the name and is active along
    // with its parents.
    for (Entity* e : all) n += e->name() == "Sparkle" && e->activeInHierarchy() ? 1 : 0;
    return n;
  }

  Entity* sparkle = nullptr;
};

TEST_F(Pickups, ALevelStartPickupRollsTenAndADroppedOneElevenToFortyNine) {
  EXPECT_EQ(place("22", true).a, 10);
  // A dropped pickup's roll is only known as a range, so twenty are checked; none may give 10, the
  // level-start roll.
  for (int i = 0; i < 20; ++i) {
    const int roll = place("22").a;
    EXPECT_GE(roll, 11);
    EXPECT_LE(roll, 49);
  }
}

TEST_F(Pickups, OnlyThePlayerCollects) {
  // The level-start roll of 10 makes tag "22" worth exactly 50 dollars, so the cash can be checked
  // to the dollar.
  Refill& pickup = place("22", true);
  Entity& enemy = world.createEntity("Enemy Shot");
  enemy.setTag("E");
  pickup.onTriggerEnter(enemy.addComponent<BoxCollider>());
  EXPECT_FALSE(pickup.entity().destroyPending());
  EXPECT_EQ(CurrencyController::GetCash(), 0);
  EXPECT_FALSE(messageShown());

  // This collider sits on the untagged "Hull" child while the tag "P" is on its parent, so the
  // pickup has to know the player from a child's collider.
  pickup.onTriggerEnter(*player->h_collider);
  pickup.onTriggerEnter(*player->h_collider);  // a second contact in the same step
  EXPECT_TRUE(pickup.entity().destroyPending());
  // Two contacts, one payment: paying twice would give 100. The pickup is only marked for
  // destruction here, so its handler can still be called again.
  EXPECT_EQ(CurrencyController::GetCash(), 50);
  EXPECT_TRUE(messageShown());
  EXPECT_EQ(hud->mesg->text, "(YOU GOT 50 $)");
  step();
  EXPECT_EQ(sparklesShown(), 1);
  // 55 steps of 0.02 s make 1.1 s, just past the message's second.
  step(55);  // the message goes after a second
  EXPECT_FALSE(messageShown());
}

TEST_F(Pickups, EachKindReachesItsReceiver) {
  // No fixed roll is needed: the table gives 1 gold at both 10 and 49.
  place("11").onTriggerEnter(*player->h_collider);
  EXPECT_EQ(CurrencyController::GetBalance(), 1);

  // The hull drops from 100 to 50, and the level-start roll of 10 mends 10 percent of 100, which
  // gives 60.
  hull->TakeDemage(50.0f);
  place("33", true).onTriggerEnter(*player->h_collider);
  EXPECT_FLOAT_EQ(hull->Maxhealth, 60.0f);

  TestLauncher& launcher = missiles();
  TestBombBay& bay = bombs();
  // Three of four rounds go from each magazine, leaving 1. The refill of 2 then ends at 3, below
  // the limit of 4, so the cap cannot hide a wrong amount.
  launcher.fire();
  launcher.fire();
  launcher.fire();
  bay.drop();
  bay.drop();
  bay.drop();
  // Without this flag the same roll gives 2 missiles and no bombs.
  settings->Isbomer = true;
  place("44", true).onTriggerEnter(*player->h_collider);
  EXPECT_EQ(launcher.loaded, 3);
  EXPECT_EQ(bay.loaded, 3);
  EXPECT_EQ(CurrencyController::GetCash(), 0);
}

TEST_F(Pickups, TheGateOpensWhileSomethingIsInsideAndTheGroundNotesIt) {
  Entity& gate = world.createEntity("Gate");
  Animator& animator = gate.addComponent<Animator>();
  tollgate& toll = gate.addComponent<tollgate>();
  toll.Gate = &animator;
  groundtrigger& ground = gate.addComponent<groundtrigger>();
  // The car gets no tag, so the gate and the ground must react to something other than the player.
  Collider& car = world.createEntity("Car").addComponent<BoxCollider>();

  toll.onTriggerEnter(car);
  ground.onTriggerEnter(car);
  EXPECT_EQ(animator.GetInteger("G"), 1);
  // The flag is static and so outlives this test's world; the exit below also puts it back to
  // false for whatever runs next.
  EXPECT_TRUE(groundtrigger::triggered);
  toll.onTriggerExit(car);
  ground.onTriggerExit(car);
  EXPECT_EQ(animator.GetInteger("G"), 0);
  EXPECT_FALSE(groundtrigger::triggered);
}

}  // namespace
}  // namespace rs::testing
