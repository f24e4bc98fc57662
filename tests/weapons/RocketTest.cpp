// The rocket launcher and its button: the lock along the aim ray, where the rockets go, the
// alternating pods, a pool that runs dry, reloads held through and paid for, the bar, and a
// launcher that cannot work staying off.

#include <gtest/gtest.h>

#include <string>

#include "WeaponsFixture.h"
#include "economy/Dbonus_Acast.h"
#include "platform/ui/Image.h"
#include "player/Raycst_position.h"
#include "weapons/Roket.h"
#include "weapons/RoketRemove.h"
#include "weapons/Shooting.h"

namespace rs::testing {
namespace {

// Frames of an eighth of a second: the button's one-second interval falls on whole frames.
constexpr double kFrame = 0.125;

// Fires a launcher and reads the results from its pool, counters and bar. The constructor builds
// the chain from rocket data and template to pods, launcher, tally and aim ray; the tests change
// sizes before the first frame and fire after it. No ray is cast: aimAt() writes the hit record
// the launcher works from. Two pairs of names must be kept apart: Megsize is the magazine and
// Magsize the number of pooled copies, Count is the rockets used and count decides whose turn it
// is among the pods.
class RocketLauncherTest : public WeaponsWorld {
 protected:
  RocketLauncherTest() {
    data->Speed = 40;
    data->Megsize = 4;
    data->Reload_time = 2.0f;

    Entity& rocket = world.createEntity("Rocket");
    rocket.setTag("M");
    auto& body = rocket.addComponent<Rigidbody>();
    body.useGravity = false;
    auto& remove = rocket.addComponent<RoketRemove>();
    // A launched rocket comes back to the pool after 3 s, which is 24 frames.
    remove.Dely = 3.0f;
    remove.AA = &body;
    rocket.setActive(false);

    Entity& pods = world.createEntity("Pods");
    right = &world.createEntity("Right Pod", &pods);
    right->transform().setLocalPosition(Vec3(1.5f, 0.0f, 0.0f));
    // The pods' right axis points where the rockets leave when the aim ray meets nothing.
    right->transform().setLocalRotation(fromEuler(Vec3(0.0f, -90.0f, 0.0f)));
    left = &world.createEntity("Left Pod", &pods);
    left->transform().setLocalPosition(Vec3(-1.5f, 0.0f, 0.0f));
    launcher = &pods.addComponent<Roket>();
    launcher->R = data;
    launcher->Roketi = &rocket;
    launcher->BarrelEnd = right;
    launcher->BarrelEndl = left;
    // Six copies for a magazine of four, so the magazine runs out before the pool unless a test
    // changes the sizes.
    launcher->Magsize = 6;
    launcher->Megbar = &world.createEntity("Bar").addComponent<Image>();

    Entity& tallyEntity = world.createEntity("Tally");
    tally = &tallyEntity.addComponent<Dbonus_Acast>();

    // An aim ray with no player to follow keeps the hit a test gives it.
    ray = &world.createEntity("Aim Ray").addComponent<Raycst_position>();
    Raycst_position::instance = ray;
  }
  ~RocketLauncherTest() override {
    // These pointers are static and outlive the fixture; clearing them keeps the next test from
    // reaching objects of this one.
    Raycst_position::instance = nullptr;
    RocketSight::instance = nullptr;
    Dbonus_Acast::instance = nullptr;
  }

  // The aim ray rests on a box tagged `tag` centred at `centre`, met at `point`.
  Entity& aimAt(const std::string& tag, const Vec3& centre, const Vec3& point) {
    Entity& e = tagged("Under The Ray", tag, centre);
    auto& box = e.addComponent<BoxCollider>();
    ray->hit.collider = &box;
    ray->hit.transform = &e;
    ray->hit.point = point;
    // Measured from the world origin, where the pods stand.
    ray->hit.distance = glm::length(point);
    return e;
  }

  // The last rocket sent off, or null when none flies.
  Rigidbody* lastLaunched(std::size_t index) const { return launcher->Roketlist.at(index); }
  int flying() const {
    int n = 0;
    for (std::size_t i = 0; i < launcher->Roketlist.size(); ++i) {
      if (!ProjectilePool::isFree(*launcher->Roketlist.at(i))) ++n;
    }
    return n;
  }
  void frames(int count) { step(count, kFrame); }

  std::shared_ptr<B_R_Sobject> data = std::make_shared<B_R_Sobject>();
  Entity* right = nullptr;
  Entity* left = nullptr;
  Roket* launcher = nullptr;
  Dbonus_Acast* tally = nullptr;
  Raycst_position* ray = nullptr;
};

// Needs a moving rocket, since a zero velocity cannot be normalised.
Vec3 direction(const Rigidbody& rocket) { return glm::normalize(rocket.velocity()); }

TEST_F(RocketLauncherTest, LockFollowsTheAimRayAndDecidesWhereTheRocketsGo) {
  struct Case {
    const char* what;
    const char* tag;
    Vec3 centre;
    Vec3 point;  // where the ray meets it
    Ammocheck kind;
    bool before;
    bool after;
    bool toCentre;  // the rocket flies at the centre, not the exact hit point
  };
  // About 8.75 to the side at 100 ahead. The target is then some 100.4 away, well within reach, so
  // the angle alone costs the lock.
  const float off5 = 100.0f * std::tan(glm::radians(5.0f));
  // Comparing `before` with `after` shows that ground can preserve a lock but does not make one.
  // Even with the lock kept, the rocket goes for the exact point on the ground; the centre is the
  // aim only for a locked enemy.
  const Case cases[] = {
      {"enemy ahead", "E", {0, 0, 100}, {0.6f, 1.0f, 98}, Ammocheck::bullet, false, true, true},
      {"second kind of enemy", "E1", {0, 0, 60}, {0, 1, 59}, Ammocheck::bullet, false, true, true},
      {"enemy at the reach", "E", {0, 0, 150}, {0, 1, 149}, Ammocheck::bullet, false, true, true},
      {"enemy just beyond", "E", {0, 0, 151}, {0.5f, 1, 150}, Ammocheck::bullet, true, false,
       false},
      {"enemy 5 degrees off", "E", {off5, 0, 100}, {off5, 1, 99}, Ammocheck::bullet, true,
       false, false},
      {"ground keeps a lock", "G", {0, -5, 100}, {0, -1, 100}, Ammocheck::bullet, true, true,
       false},
      {"ground keeps no lock", "G", {0, -5, 100}, {0, -1, 100}, Ammocheck::bullet, false, false,
       false},
      {"far ground drops it", "G", {0, -5, 160}, {0, -1, 160}, Ammocheck::bullet, true, false,
       false},
      {"rocket kind never locks", "E", {0, 0, 100}, {0, 1, 99}, Ammocheck::roket, false, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    launcher->A_check = c.kind;
    // Nine cases fire one rocket each and the magazine holds four, so it is refilled by hand.
    launcher->Count = 0.0f;
    Entity& target = aimAt(c.tag, c.centre, c.point);
    frames(1);  // start, or the frame after the last case
    // Set after the frame above, which decides the lock for itself, so that the next frame starts
    // from the state the case asks for.
    launcher->aim_check = c.before;
    frames(1);
    EXPECT_EQ(launcher->aim_check, c.after);
    if (c.kind == Ammocheck::bullet) {
      EXPECT_NEAR(launcher->Distanceobj, glm::length(c.centre), 1e-3f);
    }

    launcher->fire();
    const Rigidbody* rocket = nullptr;
    // The copies fired by earlier cases were switched off at the end of the loop, so only this
    // case's rocket is in flight.
    for (std::size_t i = 0; i < launcher->Roketlist.size(); ++i) {
      if (!ProjectilePool::isFree(*launcher->Roketlist.at(i))) rocket = launcher->Roketlist.at(i);
    }
    ASSERT_NE(rocket, nullptr);
    const Vec3 aim = c.toCentre ? c.centre : c.point;
    // The expected direction runs from the origin, where the launcher stands, and not from the pod
    // 1.5 to its side. In the first case that is straight along z.
    EXPECT_NEAR(glm::length(direction(*rocket) - glm::normalize(aim)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(rocket->velocity()), 80.0f, 1e-3f) << "twice the data's speed";

    for (std::size_t i = 0; i < launcher->Roketlist.size(); ++i) {
      // Switching a copy off frees it without waiting for its timer.
      launcher->Roketlist.at(i)->entity().setActive(false);
    }
    world.destroy(target);
  }
}

TEST_F(RocketLauncherTest, WithNothingUnderTheRayTheLockDropsAndRocketsLeaveAlongThePod) {
  aimAt("E", Vec3(0, 0, 100), Vec3(0, 1, 99));
  frames(2);
  ASSERT_TRUE(launcher->aim_check);
  ray->hit = HitRecord{};
  frames(1);
  EXPECT_FALSE(launcher->aim_check);
  launcher->fire();
  // The pod is turned by -90 degrees about y, so its right axis points along +z.
  EXPECT_NEAR(glm::length(direction(*lastLaunched(0)) - right->transform().right()), 0.0f, 1e-4f);

  // No aim ray registered at all: the same.
  Raycst_position::instance = nullptr;
  world.destroy(ray->entity());
  frames(1);
  EXPECT_FALSE(launcher->aim_check);
  launcher->fire();
  // The first rocket is still in flight, so this one took copy 1.
  EXPECT_NEAR(glm::length(direction(*lastLaunched(1)) - right->transform().right()), 0.0f, 1e-4f);
}

TEST_F(RocketLauncherTest, PodsOnBothSidesTakeTurnsStartingOnTheRight) {
  frames(1);
  for (bool multi : {true, false}) {
    SCOPED_TRACE(multi ? "both sides" : "one side");
    launcher->ismulti = multi;
    launcher->count = 0;
    launcher->Count = 0.0f;
    for (std::size_t i = 0; i < launcher->Roketlist.size(); ++i) {
      launcher->Roketlist.at(i)->entity().setActive(false);
    }
    const Entity* expected[] = {right, multi ? left : right, right};
    for (int shot = 0; shot < 3; ++shot) {
      launcher->fire();
      // No frame passes between firing and reading, so the rocket is still at its pod. With all
      // copies freed above, shot n uses copy n.
      const Vec3 at = lastLaunched(static_cast<std::size_t>(shot))->entity().transform().position();
      EXPECT_NEAR(glm::length(at - expected[shot]->transform().position()), 0.0f, 1e-4f)
          << "shot " << shot;
    }
  }
}

TEST_F(RocketLauncherTest, NoFreeCopyLaunchesNothing) {
  // The magazine is larger than the pool, so the third attempt fails for want of a copy and not
  // for want of rockets.
  data->Megsize = 10;
  launcher->Magsize = 2;
  frames(1);
  launcher->fire();
  launcher->fire();
  ASSERT_EQ(flying(), 2);
  launcher->fire();
  EXPECT_EQ(launcher->Count, 2.0f) << "a lost attempt costs no rocket";
  EXPECT_EQ(flying(), 2);
  frames(25);  // both copies come back after their 3 s
  EXPECT_EQ(flying(), 0);
  launcher->fire();
  EXPECT_EQ(flying(), 1);
}

TEST_F(RocketLauncherTest, ButtonHeldThroughAReloadPaysForEveryReloadItStarted) {
  data->Megsize = 2;
  data->Reload_time = 3.0f;
  Entity& glow = world.createEntity("Pod Glow");
  glow.setActive(false);
  auto& button = world.createEntity("Button").addComponent<Shooting>();
  button.f = launcher;
  button.BulletShell = &glow;
  button.isbullet = true;
  // Lets the launcher start before the button first calls on it.
  frames(1);

  button.Down();
  // Attempts at 0, 1, 2 and 3 s: two rockets, then three attempts on an empty magazine,
  // each starting a reload of its own.
  frames(1);
  EXPECT_EQ(launcher->Count, 1.0f);
  EXPECT_TRUE(glow.activeSelf()) << "the firing effect shows a moment after the press";
  frames(8 * 3);
  EXPECT_EQ(launcher->Count, 2.0f);
  button.Up();
  frames(1);
  EXPECT_FALSE(glow.activeSelf());
  // This is 3.25 s after the press. The earliest reload, begun by the rocket that emptied the
  // magazine at about 1 s, takes until about 4 s.
  EXPECT_EQ(tally->Ammo_Cast, 0) << "nothing is paid before a reload ends";
  // The reloads overlap. The one started by the attempt at 3 s ends at about 6 s, and this wait
  // runs to 7.25 s.
  frames(8 * 4);
  EXPECT_EQ(tally->Ammo_Cast, 150);
  EXPECT_EQ(launcher->Count, 0.0f);

  // Pressing on an empty magazine shows no firing effect.
  launcher->Count = 2.0f;
  button.Down();
  frames(2);
  EXPECT_FALSE(glow.activeSelf());
  button.Up();
}

TEST_F(RocketLauncherTest, BarEmptiesShotByShotAndRefillsOverEveryReload) {
  frames(1);
  Image& bar = *launcher->Megbar;
  launcher->fire();
  EXPECT_FLOAT_EQ(bar.fillAmount, 0.75f);
  launcher->fire();
  EXPECT_FLOAT_EQ(bar.fillAmount, 0.5f);
  // The first round begins with two rockets already gone, the second with a full magazine.
  for (int reload = 0; reload < 2; ++reload) {
    SCOPED_TRACE(reload);
    while (launcher->Count < 4.0f) launcher->fire();
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.0f);
    frames(8);  // halfway through the 2 s reload
    // One frame is 0.125 / 2 = 0.0625 of the reload, so the tolerance lets the timer be one frame
    // off.
    EXPECT_NEAR(bar.fillAmount, 0.5f, 0.07f);
    frames(8);
    EXPECT_NEAR(bar.fillAmount, 1.0f, 0.07f);
    EXPECT_EQ(launcher->Count, 0.0f);
    // A lost attempt does not raise Count, so with too few free copies the firing loop above would
    // never end. These 3 s bring all of them back.
    frames(24);  // the copies are back
  }
}

TEST_F(RocketLauncherTest, LauncherThatCannotWorkStaysOffAndSaysWhy) {
  struct Case {
    const char* what;
    void (*spoil)(Roket&, B_R_Sobject&);
    const char* logged;
  };
  const Case cases[] = {
      {"no template", [](Roket& r, B_R_Sobject&) { r.Roketi = nullptr; }, "Roketi"},
      {"no launch point", [](Roket& r, B_R_Sobject&) { r.BarrelEnd = nullptr; }, "BarrelEnd"},
      {"no left pod", [](Roket& r, B_R_Sobject&) {
         r.ismulti = true;
         r.BarrelEndl = nullptr;
       }, "BarrelEndl"},
      {"no data", [](Roket& r, B_R_Sobject&) { r.R = nullptr; }, "rocket data"},
      {"still rockets", [](Roket&, B_R_Sobject& d) { d.Speed = 0; }, "Speed"},
      {"rockets backwards", [](Roket&, B_R_Sobject& d) { d.Speed = -5; }, "Speed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A separate copy, so that spoiling the speed does not reach the fixture's own launcher.
    auto spoiled = std::make_shared<B_R_Sobject>(*data);
    // The case text doubles as the entity's name, which the log line has to contain.
    Entity& pods = world.createEntity(c.what);
    auto& bad = pods.addComponent<Roket>();
    bad.R = spoiled;
    bad.Roketi = launcher->Roketi;
    bad.BarrelEnd = right;
    bad.BarrelEndl = left;
    // Has to come before the first frame, so the launcher starts with the spoiled setup.
    c.spoil(bad, *spoiled);
    const std::size_t before = world.log().lines().size();
    // Several frames, so a message repeated on each of them would break the count below.
    frames(3);
    // Called directly, because being disabled does not stop a plain method call; fire() has to do
    // nothing by itself.
    bad.fire();
    EXPECT_FALSE(bad.enabled());
    EXPECT_EQ(bad.Count, 0.0f);
    EXPECT_EQ(bad.Roketlist.size(), 0u);
    const auto& lines = world.log().lines();
    ASSERT_EQ(lines.size(), before + 1) << "one line, once";
    EXPECT_NE(lines.back().find("Rockets disabled on " + std::string(c.what)), std::string::npos);
    EXPECT_NE(lines.back().find(c.logged), std::string::npos) << lines.back();
    world.destroy(pods);
  }
}

}  // namespace
}  // namespace rs::testing
