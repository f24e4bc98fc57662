/*
 * Sends bodies at trigger panes and checks which of them break the glass. A breaking pane
 * deactivates its entity and plays its shards through the EffectPool found by that template, so
 * the tests look at the pane, its active state and the pool's busy count together. The shards
 * template belongs to the world and has to be made again after world.clear(), before the next
 * pane() stores it.
 */
#include <string>

#include "SceneryFixture.h"
#include "platform/physics/SphereCollider.h"
#include "scenery/BreakableGlass.h"
#include "scenery/EffectPool.h"

namespace rs::testing {
namespace {

class GlassTest : public SceneryWorld {
 protected:
  GlassTest() { shards = &effectTemplate("Shards", 1.0f); }

  // The box is thin along z, so an upright pane faces bodies flying along that axis; as a trigger
  // it reports them without stopping them.
  BreakableGlass& pane(const Vec3& at) {
    Entity& e = world.createEntity("Pane");
    e.transform().setPosition(at);
    auto& box = e.addComponent<BoxCollider>();
    box.size = Vec3(4.0f, 3.0f, 0.2f);
    box.isTrigger = true;
    BreakableGlass& glass = e.addComponent<BreakableGlass>();
    glass.shards = shards;
    return glass;
  }

  // Something flying at `velocity` from `at`, no gravity.
  Entity& mover(const std::string& tag, const Vec3& at, const Vec3& velocity, bool gravity = false) {
    Entity& e = world.createEntity("Shot " + tag);
    e.setTag(tag);
    e.transform().setPosition(at);
    Rigidbody& body = e.addComponent<Rigidbody>();
    body.useGravity = gravity;
    e.addComponent<SphereCollider>().radius = 0.2f;
    body.setVelocity(velocity);
    return e;
  }

  Entity* shards = nullptr;
};

TEST_F(GlassTest, ShotsOfEitherSideBreakThePaneOthersPassThrough) {
  struct Case {
    const char* tag;
    bool breaks;
  };
  for (const Case& c : {Case{"A", true}, Case{"M", true}, Case{"C", true}, Case{"O", true},
                        Case{"B", true}, Case{"R", true}, Case{"cm", true}, Case{"sb", true},
                        Case{"P", false}, Case{"E", false}, Case{"Untagged", false}}) {
    world.clear();
    shards = &effectTemplate("Shards", 1.0f);
    BreakableGlass& glass = pane(Vec3(0.0f, 5.0f, 0.0f));
    Ref<Entity> paneEntity = glass.entity();
    // At 40 units a second the shot covers 12 units in 0.3 seconds, from z = -3 to about 9, so it
    // has crossed the pane before the checks.
    mover(c.tag, Vec3(0.0f, 5.0f, -3.0f), Vec3(0.0f, 0.0f, 40.0f));
    seconds(0.3f);
    EXPECT_EQ(glass.broken(), c.breaks) << c.tag;
    EXPECT_EQ(paneEntity->activeSelf(), !c.breaks) << c.tag;
    EffectPool* pool = EffectPool::Find(shards);
    // A pane left whole may have no pool at all, hence the null test before the count.
    EXPECT_EQ(pool != nullptr && pool->busyCount() == 1, c.breaks) << c.tag;
  }
}

TEST_F(GlassTest, AWreckFallingOntoItBreaksItADriftingBodyDoesNot) {
  BreakableGlass& falling = pane(Vec3(0.0f, 5.0f, 0.0f));
  falling.transform().setRotation(fromEuler(Vec3(90.0f, 0.0f, 0.0f)));  // a skylight
  BreakableGlass& drifting = pane(Vec3(50.0f, 5.0f, 0.0f));
  drifting.transform().setRotation(fromEuler(Vec3(90.0f, 0.0f, 0.0f)));
  mover("Untagged", Vec3(0.0f, 8.0f, 0.0f), Vec3(0.0f, -15.0f, 0.0f));
  // This body starts 0.6 above the pane and touches it after about 0.3 seconds, so the pane stays
  // whole despite contact. Both bodies are untagged; the difference is how fast they come down.
  mover("Untagged", Vec3(50.0f, 5.6f, 0.0f), Vec3(0.0f, -1.0f, 0.0f));
  seconds(1.0f);
  EXPECT_TRUE(falling.broken());
  EXPECT_FALSE(drifting.broken());
}

TEST_F(GlassTest, ABrokenPaneIsGoneForGoodAndBreaksOnce) {
  BreakableGlass& glass = pane(Vec3(0.0f, 5.0f, 0.0f));
  glass.Shatter();
  glass.Shatter();
  step();
  EXPECT_TRUE(glass.broken());
  EXPECT_FALSE(glass.entity().activeSelf());
  // Its trigger is out of the world: a later shot flies on untouched.
  Entity& shot = mover("A", Vec3(0.0f, 5.0f, -3.0f), Vec3(0.0f, 0.0f, 40.0f));
  seconds(0.3f);
  EXPECT_GT(shot.transform().position().z, 5.0f);
  // The shards last 1 second and are still running here, so a count of one shows that neither the
  // second Shatter() nor the later shot played them again.
  EXPECT_EQ(EffectPool::Find(shards)->busyCount(), 1);
}

}  // namespace
}  // namespace rs::testing
