// What the world keeps by component class: lookups by type that must still find subclasses
// and interfaces in creation order, frame walks that call only the classes with a hook (also
// one inherited from a base), and the frame profile a benchmark can ask for.

#include "CoreFixture.h"
#include "platform/core/FrameProfile.h"

namespace rs::test {
namespace {

// Something a shot can strike: an interface, not a component.
class Struck {
 public:
  virtual ~Struck() = default;
  virtual int armour() const = 0;
};

class Target : public Component {};
class Tower : public Target, public Struck {
 public:
  int armour() const override { return 3; }
};
class Boat : public Target {};

// Inherits every per-frame hook of the recorder without declaring one.
class QuietRecorder : public Recorder {};

// Only an after-frame hook; it shows `other` from it (that entity's onEnable runs inside).
class LateShower : public Component {
 public:
  Ref<Entity> other;
  void lateUpdate() override {
    log(entity().name() + ":lateUpdate");
    if (Entity* e = other.get()) e->setActive(true);
  }
};

class ClassIndexTest : public CoreTest {
 protected:
  ClassIndexTest() {
    registry.add<Tower>("Tower");
    registry.add<Boat>("Boat");
    registry.add<QuietRecorder>("QuietRecorder");
    registry.add<LateShower>("LateShower");
  }
};

TEST_F(ClassIndexTest, LookupsByTypeFindSubclassesAndInterfacesInCreationOrder) {
  Entity& harbour = world.createEntity("harbour");
  Boat& boat = harbour.addComponent<Boat>();
  Entity& hill = world.createEntity("hill");
  hill.addComponent<Listener>();
  Tower& tower = hill.addComponent<Tower>();

  // Asked twice: the second answer comes from what the class remembers.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(world.findObjectOfType<Target>(), &boat);
    EXPECT_EQ(hill.getComponent<Target>(), &tower);
    EXPECT_EQ(hill.getComponent<Struck>(), &tower);
    EXPECT_EQ(harbour.getComponent<Struck>(), nullptr);
    EXPECT_EQ(harbour.getComponent<Tower>(), nullptr);
    EXPECT_EQ(world.findObjectOfType<Struck>(), &tower);
  }
  // The first of every class that is one, whichever class was registered first.
  boat.setEnabled(false);
  EXPECT_EQ(world.findObjectOfType<Target>(), &tower);
  Boat& later = world.createEntity("later").addComponent<Boat>();
  EXPECT_EQ(world.findObjectOfType<Target>(), &tower);
  tower.entity().setActive(false);
  EXPECT_EQ(world.findObjectOfType<Target>(), &later);

  world.destroy(later.entity());
  world.runFrame(0.02);
  EXPECT_EQ(world.findObjectOfType<Boat>(), nullptr);
  EXPECT_EQ(world.componentsOf(registry.require<Boat>()).size(), 1u);  // the disabled one
}

TEST_F(ClassIndexTest, FrameHooksReachEveryClassThatHasThemInCreationOrder) {
  Recorder& first = make("first");
  first.quietFrames = true;
  world.createEntity("late").addComponent<LateShower>();
  world.createEntity("quiet").addComponent<QuietRecorder>();
  world.createEntity("plain").addComponent<Listener>();
  take();
  frames(1);
  EXPECT_EQ(take(), (Lines{"first:start", "quiet:start", "quiet:fixedUpdate", "quiet:update", "late:lateUpdate",
                           "quiet:lateUpdate"}));
}

TEST_F(ClassIndexTest, ProfileCountsEachCallOnceByClassAndOnlyWhileSet) {
  Recorder& r = make("r");
  r.quietFrames = true;
  Entity& hidden = world.createEntity("hidden");
  hidden.addComponent<Recorder>().quietFrames = true;
  hidden.setActive(false);
  LateShower& shower = world.createEntity("shower").addComponent<LateShower>();
  frames(1);  // starts
  shower.other = &hidden;

  FrameProfile profile(registry);
  world.setProfile(&profile);
  frames(1, 0.02);  // one physics step
  world.setProfile(nullptr);
  frames(1);

  auto calls = [&](const ComponentClass& cls) { return profile.classes()[cls.index() + 1].calls; };
  // fixedUpdate, update, lateUpdate of r; the shown recorder's awake and onEnable ran inside
  // the shower's lateUpdate, and it had not started by the end of the frame.
  EXPECT_EQ(calls(registry.require<Recorder>()), 3u);
  EXPECT_EQ(calls(registry.require<LateShower>()), 1u);
  EXPECT_EQ(calls(registry.require<Listener>()), 0u);
  EXPECT_GT(profile.componentSeconds(), 0.0);
  EXPECT_GE(profile.phaseSeconds(FrameProfile::Phase::LateUpdate),
            profile.classes()[registry.require<LateShower>().index() + 1].seconds);
}

}  // namespace
}  // namespace rs::test
