// Lookups by tag and by name: creation order, active entities only, kept up to date.

#include "CoreFixture.h"

namespace rs::test {
namespace {

class LookupTest : public CoreTest {
 protected:
  // With one argument, tagged looks entities up and returns their names in the order the world
  // gave them, so a test can compare them as plain text. With two or more, the overload below
  // creates an entity.
  std::vector<std::string> tagged(std::string_view tag) {
    std::vector<Entity*> found;
    world.findAllWithTag(tag, found);
    std::vector<std::string> names;
    for (Entity* e : found) names.push_back(e->name());
    return names;
  }
  Entity& tagged(std::string name, std::string tag, Entity* parent = nullptr) {
    Entity& e = world.createEntity(std::move(name), parent);
    // The entity already exists with the default tag at this point, so each call also exercises
    // the move from one tag to another.
    e.setTag(std::move(tag));
    return e;
  }
};

// One set of entities goes through retagging, hiding and destruction, and each lookup must reflect
// the latest change.
TEST_F(LookupTest, TagResultsFollowCreationOrderAndOnlyActiveEntities) {
  Entity& e1 = tagged("e1", "E");
  Entity& x = tagged("x", "X");
  Entity& e3 = tagged("e3", "E");
  Entity& group = world.createEntity("group");
  tagged("e4", "E", &group);
  EXPECT_EQ(tagged("E"), (Lines{"e1", "e3", "e4"}));

  x.setTag("E");  // retagged later, still found in creation order
  EXPECT_EQ(tagged("E"), (Lines{"e1", "x", "e3", "e4"}));
  EXPECT_TRUE(tagged("X").empty());

  e1.setActive(false);
  group.setActive(false);  // hides its tagged child
  // e1 is hidden itself and e4 through its parent group, which leaves x as the first match.
  EXPECT_EQ(tagged("E"), (Lines{"x", "e3"}));
  EXPECT_EQ(world.findWithTag("E"), &x);

  // The change has to be taken in while e1 is out of the results, so that on showing it turns up
  // under P and no longer under E.
  e1.setTag("P");  // retagging a hidden entity
  e1.setActive(true);
  EXPECT_EQ(world.findWithTag("P"), &e1);
  EXPECT_EQ(tagged("E"), (Lines{"x", "e3"}));

  world.destroy(e3);
  world.runFrame(0.02);
  // Only x is left: e1 now has tag P, e3 is destroyed and e4 is still hidden by group.
  EXPECT_EQ(tagged("E"), (Lines{"x"}));
  EXPECT_EQ(world.findWithTag("none"), nullptr);
}

// The default tag is looked up like any other. Entity b had it on creation, so its absence shows
// that setTag takes an entity out of the old tag's results.
TEST_F(LookupTest, UntaggedLookupFindsEntitiesWithTheDefaultTag) {
  Entity& a = world.createEntity("a");
  tagged("b", "E");
  Entity& c = world.createEntity("c");
  EXPECT_EQ(a.tag(), "Untagged");
  EXPECT_EQ(tagged("Untagged"), (Lines{"a", "c"}));
  a.setActive(false);
  EXPECT_EQ(world.findWithTag("Untagged"), &c);
}

// Names need not be unique. The three entities swap names and visibility so that each in turn
// becomes the first active Player.
TEST_F(LookupTest, FindByNameIsTheFirstActiveInCreationOrder) {
  Entity& first = world.createEntity("Player");
  Entity& second = world.createEntity("Player");
  Entity& other = world.createEntity("Other");
  EXPECT_EQ(world.find("Player"), &first);
  first.setActive(false);
  EXPECT_EQ(world.find("Player"), &second);
  first.setActive(true);
  EXPECT_EQ(world.find("Player"), &first);

  first.setName("Wreck");
  EXPECT_EQ(world.find("Player"), &second);
  EXPECT_EQ(world.find("Wreck"), &first);
  // Other was created last, so taking the name puts it behind second, which still answers to
  // Player.
  other.setName("Player");
  EXPECT_EQ(world.find("Player"), &second) << "a rename keeps creation order";
  second.setName("Gone");
  EXPECT_EQ(world.find("Player"), &other);

  world.destroy(other);
  world.runFrame(0.02);
  EXPECT_EQ(world.find("Player"), nullptr);
}

// The first two recorders in creation order are ruled out for different reasons, one by its
// inactive entity and one by its own disabled state, so the third is found.
TEST_F(LookupTest, FindObjectOfTypeSkipsDisabledAndHidden) {
  Recorder& hidden = make("h");
  hidden.entity().setActive(false);
  Recorder& off = make("off");
  off.setEnabled(false);
  Recorder& on = make("on");
  EXPECT_EQ(world.findObjectOfType<Recorder>(), &on);
  EXPECT_EQ(world.findObjectOfType<Listener>(), nullptr);
}

TEST_F(LookupTest, ComponentQueriesOnEntitiesAndChildren) {
  Recorder& root = make("root");
  Entity& child = world.createEntity("child", &root.entity());
  Listener& deep = world.createEntity("deep", &child).addComponent<Listener>();
  EXPECT_EQ(root.entity().getComponentInChildren<Listener>(), &deep);
  // The search passes over child, which has no Recorder, and goes on up to root.
  EXPECT_EQ(deep.entity().getComponentInParent<Recorder>(), &root);
  EXPECT_EQ(root.entity().findChild("child/deep"), &deep.entity());
  // A bare name is also found below the direct children, without the path to it.
  EXPECT_EQ(root.entity().findChild("deep"), &deep.entity());
  EXPECT_EQ(root.entity().findChild("child/none"), nullptr);
  // Hiding child hides deep with it. The default search then skips the Listener, and passing true
  // includes inactive entities.
  child.setActive(false);
  EXPECT_EQ(root.entity().getComponentInChildren<Listener>(), nullptr);
  EXPECT_EQ(root.entity().getComponentInChildren<Listener>(true), &deep);
}

}  // namespace
}  // namespace rs::test
