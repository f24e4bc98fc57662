// The stand-alone bomb that goes off a second after its tag touches it, and the keyboard
// bomb tester.

#include <gtest/gtest.h>

#include <vector>

#include "BombBayFixture.h"
#include "platform/input/Input.h"
#include "weapons/bombs/S_Bomer.h"
#include "weapons/bombs/boomb.h"

namespace rs::testing {
namespace {

// Checks the two bombs by counting live copies of a blast prototype. touch() puts a tagged visitor
// into the crate's trigger for one step, seconds() lets the fuse run, and blasts() collects what
// went off. The crate goes with its own blast, so bomb must not be used after that unless gameobj
// points elsewhere.
class LoneBombTest : public BombBayWorld {
 protected:
  LoneBombTest() {
    world.services().input = &input;
    Entity& holder = world.createEntity("Prototypes");
    // With its parent off, the prototype stays inactive in the world, while its own active flag is
    // left alone.
    holder.setActive(false);
    explosion = &world.createEntity("Blast", &holder);

    Entity& crate = world.createEntity("Crate");
    crate.transform().setPosition(Vec3(4.0f, 0.0f, 0.0f));
    crate.addComponent<BoxCollider>().isTrigger = true;
    bomb = &crate.addComponent<S_Bomer>();
    bomb->explo = explosion;
    bomb->gameobj = &crate;
    bomb->T1 = "P";
  }
  // The input member is destroyed before the base destructor clears the world, so the services
  // must let go of it first.
  ~LoneBombTest() override { world.services().input = nullptr; }

  // Something tagged `tag` entering the bomb's trigger for one physics step.
  void touch(const std::string& tag) {
    Entity& visitor = world.createEntity("Visitor");
    visitor.setTag(tag);
    visitor.transform().setPosition(bomb->transform().position());
    visitor.addComponent<SphereCollider>().radius = 0.5f;
    visitor.addComponent<Rigidbody>().useGravity = false;
    step();
    visitor.setActive(false);
    world.destroy(visitor);
  }

  std::vector<Entity*> blasts() {
    std::vector<Entity*> all;
    std::vector<Entity*> found;
    world.allEntities(all);
    for (Entity* e : all) {
      if (e != explosion && e->name() == "Blast" && e->activeInHierarchy()) found.push_back(e);
    }
    return found;
  }

  Input input;
  Entity* explosion = nullptr;
  S_Bomer* bomb = nullptr;
};

TEST_F(LoneBombTest, GoesOffOneSecondAfterItsTagEntersAndNotForOtherTags) {
  const Ref<Entity> crate(&bomb->entity());
  touch("E");
  seconds(2.0f);
  EXPECT_TRUE(blasts().empty());

  touch("P");
  // The touch took one 0.02 s step, so this stands at about 0.92 s, and the next wait ends at
  // about 1.12 s.
  seconds(0.9f);
  EXPECT_TRUE(blasts().empty());
  EXPECT_TRUE(crate);
  seconds(0.2f);
  const std::vector<Entity*> went = blasts();
  ASSERT_EQ(went.size(), 1u);
  EXPECT_EQ(went[0]->transform().position(), Vec3(4.0f, 0.0f, 0.0f));
  step();
  EXPECT_FALSE(crate) << "the bomb is gone with the blast";
  seconds(8.0f);
  EXPECT_TRUE(blasts().empty()) << "the blast clears after eight seconds";
}

TEST_F(LoneBombTest, EachEntryDuringTheFuseSetsOffItsOwnBlast) {
  const Ref<Entity> target(&world.createEntity("Hut"));
  bomb->gameobj = target;  // the bomb itself stays
  touch("P");
  seconds(0.5f);
  touch("P");
  // The first fuse is now past 1.1 s and the second only near 0.6 s, so one blast is due.
  seconds(0.6f);
  EXPECT_EQ(blasts().size(), 1u);
  EXPECT_FALSE(target);
  seconds(0.5f);
  EXPECT_EQ(blasts().size(), 2u);
}

TEST_F(LoneBombTest, TesterDropsACopyOnBAndSinksWhileWIsHeld) {
  Entity& tester = world.createEntity("Tester");
  tester.transform().setPosition(Vec3(0.0f, 10.0f, 0.0f));
  tester.addComponent<boomb>().Bomb = explosion;
  input.keyDown(Key::B);
  step();
  // B stays held but its press is now a frame old, so the second step must not drop another copy.
  input.beginFrame();
  step();
  EXPECT_EQ(blasts().size(), 1u) << "one copy per press";
  EXPECT_EQ(blasts()[0]->transform().position(), Vec3(0.0f, 10.0f, 0.0f));
  input.keyUp(Key::B);
  input.keyDown(Key::W);
  input.beginFrame();
  step(10);
  // Ten frames of 0.02 s lower it by 1 unit, a rate of 5 units per second.
  EXPECT_NEAR(tester.transform().position().y, 9.0f, 1e-4f);
}

}  // namespace
}  // namespace rs::testing
