// Copies of templates: deep copies whose references inside the subtree point to the copies.

#include "CoreFixture.h"

namespace rs::test {
namespace {

// The two recorders refer to each other, to the root and to an entity outside, through single
// references, a list and event bindings. A copy therefore has to tell inside from outside in each
// kind of field. The raw pointers stay valid because no test here destroys the originals.
class CopyTest : public CoreTest {
 protected:
  // A template: Root (Recorder) with child Turret (Recorder), and an outside entity.
  CopyTest() {
    outside = &world.createEntity("Outside");
    Entity& root = world.createEntity("Template");
    root.setTag("E");
    root.setLayer(3);
    root.transform().setLocalPosition({1, 2, 3});
    rootRec = &root.addComponent<Recorder>();
    turretRec = &make("Turret", &root);
    turretRec->quietFrames = true;
    rootRec->quietFrames = true;
    rootRec->count = 42;
    rootRec->label = "armed";
    rootRec->target = &turretRec->entity();
    rootRec->peer = turretRec;
    // One list holds all three cases: a child, an outsider and the root itself. In a copy they
    // must become the copied turret, the same outsider and the copied root.
    rootRec->targets = {&turretRec->entity(), outside, &root};
    rootRec->onClick = {&turretRec->entity(), "Recorder", "Ping",
                        Argument(Ref<Object>(&turretRec->entity()))};
    rootRec->onEvents = {{outside, "", "Ping", {}}, {&root, "", "SetCount", Argument(7)}};
    turretRec->target = outside;
    // This points back up to the root, while the root's references point down to the turret.
    // Resolving references while entities are still being created would miss one of the two
    // directions, since one end would not exist yet.
    turretRec->peer = rootRec;
    source = &root;
  }

  Entity* outside = nullptr;
  Entity* source = nullptr;
  Recorder* rootRec = nullptr;
  Recorder* turretRec = nullptr;
};

TEST_F(CopyTest, ReferencesInsideTheSubtreePointToCopiesAndOutsideOnesStay) {
  Entity& copy = world.instantiate(*source);
  auto* root = copy.getComponent<Recorder>();
  ASSERT_NE(root, nullptr);
  Entity* turret = copy.findChild("Turret");
  ASSERT_NE(turret, nullptr);
  // Without this check, a copy that shared the source's turret could pass some of the comparisons
  // below.
  ASSERT_NE(turret, &turretRec->entity());
  auto* turretCopy = turret->getComponent<Recorder>();

  EXPECT_EQ(root->count, 42);
  EXPECT_EQ(root->label, "armed");
  EXPECT_EQ(root->target.get(), turret);
  EXPECT_EQ(root->peer.get(), turretCopy);
  ASSERT_EQ(root->targets.size(), 3u);
  EXPECT_EQ(root->targets[0].get(), turret);
  EXPECT_EQ(root->targets[1].get(), outside);
  EXPECT_EQ(root->targets[2].get(), &copy);
  EXPECT_EQ(root->onClick.target.get(), turret);
  EXPECT_EQ(root->onClick.operation, "Ping");
  EXPECT_EQ(root->onClick.argument.asObject(), turret);  // a reference argument is remapped too
  ASSERT_EQ(root->onEvents.size(), 2u);
  EXPECT_EQ(root->onEvents[0].target.get(), outside);
  EXPECT_EQ(root->onEvents[1].target.get(), &copy);
  EXPECT_EQ(turretCopy->target.get(), outside);
  EXPECT_EQ(turretCopy->peer.get(), root);

  // The source is untouched.
  EXPECT_EQ(rootRec->target.get(), &turretRec->entity());
  // Remapping must write to the copy's fields only; the source's two recorders still refer to each
  // other.
  EXPECT_EQ(turretRec->peer.get(), rootRec);

  EXPECT_EQ(copy.tag(), "E");
  EXPECT_EQ(copy.layer(), 3);
  EXPECT_EQ(copy.name(), "Template");
  EXPECT_EQ(copy.transform().localPosition(), Vec3(1, 2, 3));
}

// Reads its references in awake, as components that cache their parts do.
class CachesOnAwake : public Component {
 public:
  Ref<Entity> part;
  Entity* seenInAwake = nullptr;
  // Reads the reference once and never again, so a remap that came after awake would leave the
  // stale pointer here for the test to find.
  void awake() override { seenInAwake = part.get(); }
};

TEST_F(CopyTest, CreationHooksOfACopySeeRemappedReferences) {
  registry.add<CachesOnAwake>("CachesOnAwake").field("part", &CachesOnAwake::part);
  // Hidden while the component is added, so the source's own awake waits until part has been set.
  source->setActive(false);
  source->addComponent<CachesOnAwake>().part = &turretRec->entity();
  source->setActive(true);
  Entity& copy = world.instantiate(*source);
  // The source is active when copied, so the copy's awake runs inside instantiate. Seeing the
  // copied turret proves that references were remapped before that.
  EXPECT_EQ(copy.getComponent<CachesOnAwake>()->seenInAwake, copy.findChild("Turret"));
}

TEST_F(CopyTest, CopyTakesTheSourcesActiveFlag) {
  source->setActive(false);
  take();
  Entity& hiddenCopy = world.instantiate(*source);
  EXPECT_FALSE(hiddenCopy.activeSelf());
  EXPECT_TRUE(take().empty()) << "a hidden copy does not awake";

  source->setActive(true);
  take();
  Entity& shownCopy = world.instantiate(*source);
  EXPECT_TRUE(shownCopy.activeSelf());
  EXPECT_EQ(take(), (Lines{"Template:awake", "Template:onEnable", "Turret:awake", "Turret:onEnable"}))
      << "creation hooks at copy time, parents first";

  // A shown child under a hidden copied child stays hidden in the copy.
  turretRec->entity().setActive(false);
  // The source is shown here and only its turret is hidden. Each entity's own flag is copied, so
  // the copied root is shown and its turret is not.
  Entity& partial = world.instantiate(*source);
  EXPECT_FALSE(partial.findChild("Turret")->activeSelf());
}

TEST_F(CopyTest, DisabledComponentIsCopiedDisabled) {
  turretRec->setEnabled(false);
  Entity& copy = world.instantiate(*source);
  EXPECT_FALSE(copy.findChild("Turret")->getComponent<Recorder>()->enabled());
}

// Copies its template on the first update.
class Spawner : public Component {
 public:
  Ref<Entity> prefab;
  Ref<Entity> made;
  void update() override {
    // Update runs every frame, and the check on made keeps it to a single copy. The test runs two
    // frames and its counts rely on there being just one.
    if (prefab && !made) made = &world().instantiate(*prefab, Vec3(5, 0, 0), Quat(1, 0, 0, 0));
  }
};

TEST_F(CopyTest, CopyMadeDuringAFrameStartsOnTheNextFrame) {
  registry.add<Spawner>("Spawner");
  // The fixture quietens the root, but the counts below need its frame hooks in the log.
  rootRec->quietFrames = false;
  source->setActive(true);
  Spawner& spawner = world.createEntity("Spawner").addComponent<Spawner>();
  spawner.prefab = source;
  // Clears the source's own creation lines, so the one Template:awake counted in the first frame
  // can only be the copy's.
  take();
  world.runFrame(0.02);  // the source itself starts in this frame; the copy is made in update
  Lines frame1 = take();
  ASSERT_TRUE(spawner.made);
  EXPECT_EQ(spawner.made->transform().position(), Vec3(5, 0, 0));
  // The copy's creation hooks ran; none of its frame hooks did.
  EXPECT_EQ(std::count(frame1.begin(), frame1.end(), "Template:awake"), 1);
  EXPECT_EQ(std::count(frame1.begin(), frame1.end(), "Template:update"), 1) << "the source only";
  // The late pass comes after the update that made the copy, so the copy exists by then and must
  // still be left out.
  EXPECT_EQ(std::count(frame1.begin(), frame1.end(), "Template:lateUpdate"), 1);

  world.runFrame(0.02);
  const Lines frame2 = take();
  ASSERT_FALSE(frame2.empty());
  // The source started in the first frame, so this start belongs to the copy, and it comes ahead
  // of every other hook of the frame.
  EXPECT_EQ(frame2.front(), "Template:start");
  EXPECT_EQ(std::count(frame2.begin(), frame2.end(), "Template:update"), 2);
}

TEST_F(CopyTest, CopyOfAChildWithoutAParentKeepsItsWorldPose) {
  Entity& holder = world.createEntity("Holder");
  holder.transform().setPosition({10, 0, 0});
  holder.transform().setRotation(fromEuler({0, 90, 0}));
  Entity& muzzle = world.createEntity("Muzzle", &holder);
  muzzle.transform().setLocalPosition({0, 0, 2});
  // With no parent given, the copy becomes a root. Carrying over the local pose as it is would put
  // it at (0, 0, 2), so the world pose has to be worked out and kept.
  Entity& copy = world.instantiate(muzzle);
  EXPECT_EQ(copy.parent(), nullptr);
  const Vec3 p = copy.transform().position();
  // A yaw of 90 degrees turns the local offset (0, 0, 2) into (2, 0, 0) in the world, and the
  // holder's x of 10 makes that 12.
  EXPECT_NEAR(p.x, 12.0f, 1e-5f);
  EXPECT_NEAR(p.z, 0.0f, 1e-5f);
  EXPECT_NEAR(angle(copy.transform().rotation(), holder.transform().rotation()), 0.0f, 1e-3f);

  // Under a given parent the local pose is kept.
  Entity& nested = world.instantiate(muzzle, &holder);
  EXPECT_EQ(nested.transform().localPosition(), Vec3(0, 0, 2));
}

TEST_F(CopyTest, CopyPlacedInsideItsOwnSourceCopiesTheOriginalSubtreeOnce) {
  Entity& turret = turretRec->entity();
  // The copy lands among the children of the entity being copied. If those children were read
  // after it was attached, it would contain a copy of itself. Instead it has the turret alone, and
  // the source then has the turret and the new copy.
  Entity& intoRoot = world.instantiate(*source, source);
  EXPECT_EQ(intoRoot.parent(), source);
  EXPECT_EQ(intoRoot.children().size(), 1u);
  EXPECT_EQ(source->children().size(), 2u);

  Entity& intoChild = world.instantiate(*source, &turret);
  EXPECT_EQ(intoChild.parent(), &turret);
  ASSERT_EQ(intoChild.children().size(), 2u) << "the turret and the first copy, as they were";
  // The first child is the copied turret. The new copy was attached under the original turret, so
  // a child here would mean the copy had been picked up by its own copying.
  EXPECT_TRUE(intoChild.children()[0]->children().empty()) << "the copy itself is not copied";
}

TEST_F(CopyTest, CopyIsFoundByTagAfterTheSourceInCreationOrder) {
  source->setActive(true);
  Entity& copy = world.instantiate(*source);
  std::vector<Entity*> found;
  world.findAllWithTag("E", found);
  // The tag is copied along with the root, and the turrets do not carry it, so exactly two
  // entities match. Comparing whole vectors checks their order too.
  EXPECT_EQ(found, (std::vector<Entity*>{source, &copy}));
}

}  // namespace
}  // namespace rs::test
