/*
 * Builds scenes from small JSON files and checks the entities, fields and references that come
 * out. A test writes its files into the fixture's folder, calls build, which returns the errors as
 * text, and then looks in the world by name, path or tag. The Probe component has fields of many
 * kinds, so one entity can show how each is read. The tests go from plain entities through
 * templates, layers, maps and includes to entities stood on the ground, where the order in which
 * the builder applies things decides the result.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include <optional>

#include "platform/core/GroundSurface.h"
#include "platform/physics/CollisionLayers.h"

namespace rs::test {
namespace {

TEST_F(SceneTest, BuildsEntitiesWithEveryKindOfField) {
  // The file groups records by type and then by name, so the scene's "data": "Strong" finds the
  // record whose power is 9.
  folder.write("data/probes.json", R"({"ProbeData": {"Strong": {"power": 9}}})");
  // Root refers to Hand, Arm and Other before any of them has appeared in the text, so references
  // can be resolved only once the entities exist.
  folder.write("s.json", R"({
    "entities": [
      {"name": "Root", "tag": "P", "layer": 3, "position": [1, 2, 3], "euler": [0, 90, 0],
       "scale": [2, 2, 2],
       "components": {"Probe": {
          "count": 4, "speed": 2.5, "flag": true, "label": "hi", "offset": [1, 0, -1],
          "turn": [0, 90, 0], "tint": "#ff000080", "mood": "Angry",
          "target": "Root/Arm/Hand", "buddy": "Other", "numbers": [1, 2, 3],
          "points": ["Other", "Root/Arm"], "data": "Strong",
          "onClick": {"target": "Other", "operation": "Fire", "argument": 2}}},
       "children": [{"name": "Arm", "active": false, "children": [{"name": "Hand"}]}]},
      {"name": "Other", "components": {"Probe": {}}}
    ]})");
  ASSERT_TRUE(build("s.json").empty());
  Probe* p = probeAt("Root");
  ASSERT_NE(p, nullptr);
  Entity& root = p->entity();
  EXPECT_EQ(root.tag(), "P");
  EXPECT_EQ(root.layer(), 3);
  EXPECT_EQ(root.transform().localPosition(), Vec3(1, 2, 3));
  // Angles are stored as a rotation and converted back, so they are compared with a tolerance.
  EXPECT_NEAR(root.transform().localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(root.transform().localScale(), Vec3(2, 2, 2));
  EXPECT_EQ(p->count, 4);
  EXPECT_FLOAT_EQ(p->speed, 2.5f);
  EXPECT_TRUE(p->flag);
  EXPECT_EQ(p->label, "hi");
  EXPECT_EQ(p->offset, Vec3(1, 0, -1));
  EXPECT_NEAR(toEuler(p->turn).y, 90.0f, 1e-3f);
  EXPECT_FLOAT_EQ(p->tint.r, 1.0f);
  // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502.
  EXPECT_NEAR(p->tint.a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(p->mood, Mood::Angry);
  Entity* hand = p->target.get();
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->name(), "Hand");
  EXPECT_FALSE(hand->activeInHierarchy());  // under the hidden Arm
  // The JSON names an entity, but this field refers to a component, so the Probe on that entity is
  // what it must hold.
  EXPECT_EQ(p->buddy.get(), probeAt("Other"));
  EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(p->points.size(), 2u);
  Entity* arm = p->points[1].get();
  ASSERT_NE(arm, nullptr);
  EXPECT_EQ(arm->name(), "Arm");
  ASSERT_NE(p->data, nullptr);
  EXPECT_EQ(p->data->power, 9);
  // Fields are in place before the creation hooks run.
  EXPECT_TRUE(p->targetSetAtAwake);
  EXPECT_TRUE(root.activeInHierarchy());
  // Calls the operation through the parsed fields, as written in the scene. The JSON gives no
  // component, so the call must still find the Probe on Other, whose fired then holds the argument
  // 2.
  world.callOperation(*p->onClick.target, p->onClick.component, p->onClick.operation,
                      p->onClick.argument);
  EXPECT_EQ(probeAt("Other")->fired, 2);
}

TEST_F(SceneTest, TemplatesKeepTheirReferencesInsideEachCopyAndTakeOverrides) {
  // Inner references of a template point inside each placed copy, also when the copy is
  // renamed; overrides reach into children and into nested templates.
  folder.write("templates/Barrel.json", R"({"entity": {"name": "Barrel",
      "components": {"Probe": {"count": 1, "target": "Barrel/Tip"}},
      "children": [{"name": "Tip"}]}})");
  // Nests one template in another under a new name, so the inner "Barrel/Tip" must end up meaning
  // Gun/Tip of the turret it was placed in.
  folder.write("templates/Turret.json", R"({"entity": {"name": "Turret",
      "components": {"Probe": {"target": "Turret/Gun", "label": "turret"}},
      "children": [{"template": "templates/Barrel.json", "name": "Gun"}]}})");
  // T1 is placed plainly and T2 with overrides, so comparing them shows both that the overrides
  // arrive and that they do not leak into the other copy. Override paths start below the placed
  // root: "Gun/Tip", not "T2/Gun/Tip".
  folder.write("level.json", R"({"entities": [
      {"name": "Player"},
      {"template": "templates/Turret.json", "name": "T1", "position": [5, 0, 0]},
      {"template": "templates/Turret.json", "name": "T2",
       "components": {"Probe": {"label": "boss", "buddy": "T1"}},
       "overrides": {"Gun": {"components": {"Probe": {"count": 7, "target": "Player"}}},
                     "Gun/Tip": {"active": false}}}
    ]})");
  ASSERT_TRUE(build("level.json").empty());
  std::vector<Entity*> all;
  world.allEntities(all);
  Entity* t1 = world.find("T1");
  Entity* t2 = world.find("T2");
  ASSERT_TRUE(t1 && t2);
  Probe* p1 = t1->getComponent<Probe>();
  Probe* p2 = t2->getComponent<Probe>();
  EXPECT_EQ(t1->transform().localPosition(), Vec3(5, 0, 0));
  ASSERT_NE(p1->target, nullptr);
  // The template says "Turret/Gun", yet neither copy is called Turret; the path's first name
  // stands for whichever copy is being built.
  EXPECT_EQ(p1->target.get(), t1->findChild("Gun"));
  EXPECT_EQ(p2->target.get(), t2->findChild("Gun"));
  EXPECT_EQ(p1->label, "turret");
  EXPECT_EQ(p2->label, "boss");
  EXPECT_EQ(p2->buddy.get(), p1);
  Probe* gun1 = t1->findChild("Gun")->getComponent<Probe>();
  Probe* gun2 = t2->findChild("Gun")->getComponent<Probe>();
  // T2's count of 7 must leave the value of this copy alone.
  EXPECT_EQ(gun1->count, 1);
  EXPECT_EQ(gun1->target.get(), t1->findChild("Gun/Tip"));
  EXPECT_EQ(gun2->count, 7);
  // A reference written in an override is looked up from the level, so it can name an entity
  // outside the template.
  EXPECT_EQ(gun2->target.get(), world.find("Player"));
  EXPECT_TRUE(t1->findChild("Gun/Tip")->activeSelf());
  EXPECT_FALSE(t2->findChild("Gun/Tip")->activeSelf());
}

TEST_F(SceneTest, TemplateFieldGivesAHiddenPrototypeWhoseCopiesRemapReferences) {
  folder.write("templates/Shot.json", R"({"entity": {"name": "Shot",
      "components": {"Probe": {"target": "Shot/Trail"}}, "children": [{"name": "Trail"}]}})");
  // Two fields name the same template file, to show that they share one prototype.
  folder.write("s.json", R"({"entities": [
      {"name": "Gun", "components": {"Probe": {"target": {"template": "templates/Shot.json"}}}},
      {"name": "Gun2", "components": {"Probe": {"target": {"template": "templates/Shot.json"}}}}
    ]})");
  ASSERT_TRUE(build("s.json").empty());
  Probe* gun = probeAt("Gun");
  ASSERT_NE(gun->target, nullptr);
  // The prototype is active itself but not in the hierarchy, so it is an inactive ancestor that
  // holds it back. A copy made from it can therefore run without being switched on.
  Entity& prototype = *gun->target;
  EXPECT_EQ(probeAt("Gun2")->target.get(), &prototype);  // built once, shared
  EXPECT_TRUE(prototype.activeSelf());
  EXPECT_FALSE(prototype.activeInHierarchy());  // never runs itself
  // The lookup by name must not return the hidden prototype, or game code could mistake it for a
  // placed Shot.
  EXPECT_EQ(world.find("Shot"), nullptr);
  Entity& copy = world.instantiate(prototype);
  EXPECT_TRUE(copy.activeInHierarchy());
  // The copy's target is its own Trail, not the one under the prototype.
  EXPECT_EQ(copy.getComponent<Probe>()->target.get(), copy.findChild("Trail"));
}

TEST_F(SceneTest, TemplateThatPlacesItselfIsACycleNotAHang) {
  folder.write("templates/Loop.json", "{\"entity\": {\"name\": \"Loop\",\n"
                                      "\"children\": [{\"template\": \"templates/Loop.json\"}]}}");
  folder.write("s.json", R"({"entities": [{"template": "templates/Loop.json"}]})");
  const auto errors = build("s.json");
  ASSERT_EQ(errors.size(), 1u);
  // A result of 0 from rfind with position 0 means the text begins with this prefix.
  EXPECT_EQ(errors[0].rfind("templates/Loop.json:2:", 0), 0u) << errors[0];
  EXPECT_NE(errors[0].find("reference cycle: templates/Loop.json -> templates/Loop.json"),
            std::string::npos);
  EXPECT_NE(world.find("Loop"), nullptr);  // what could be built was built
}

TEST_F(SceneTest, LayersByNameOrNumberAndTemplatePlacementsOverrideThem) {
  folder.write("templates/Heli.json", R"({"entity": {"name": "Heli",
      "children": [{"name": "Hull", "layer": "PlayerHull"}]}})");
  // Decoy overrides both layers, while the second placement sets neither and shows the template's
  // own values.
  folder.write("s.json", R"({"entities": [
      {"name": "Ground", "layer": "Default"},
      {"name": "Old", "layer": 8},
      {"template": "templates/Heli.json", "name": "Decoy", "layer": 5,
       "overrides": {"Hull": {"layer": "Default"}}},
      {"template": "templates/Heli.json"}]})");
  ASSERT_TRUE(build("s.json").empty());
  EXPECT_EQ(world.find("Ground")->layer(), kDefaultLayer);
  // The number 8 and the name "PlayerHull" give the same layer.
  EXPECT_EQ(world.find("Old")->layer(), kPlayerHullLayer);
  Entity* decoy = world.find("Decoy");
  Entity* heli = world.find("Heli");
  ASSERT_TRUE(decoy && heli);
  // A layer on the placement applies to the template's root and is not handed down; the Hull below
  // changes through its own override.
  EXPECT_EQ(decoy->layer(), 5);
  EXPECT_EQ(decoy->findChild("Hull")->layer(), kDefaultLayer);
  // Neither the template's root nor this placement gives a layer, so the root falls back to the
  // default while its child keeps PlayerHull.
  EXPECT_EQ(heli->layer(), kDefaultLayer);
  EXPECT_EQ(heli->findChild("Hull")->layer(), kPlayerHullLayer);
}

TEST_F(SceneTest, LevelTakesMapAndIncludesAndReachesTheirEntities) {
  folder.write("maps/Sea.json", R"({"entities": [{"name": "Water", "tag": "W"}]})");
  folder.write("common/Hud.json", R"({"entities": [{"name": "Hud"}]})");
  // The target names an entity that comes from the map file, so entities of the level, its map and
  // its includes must share one set of names.
  folder.write("level.json", R"({"map": "maps/Sea.json", "includes": ["common/Hud.json"],
      "entities": [{"name": "Spawner", "components": {"Probe": {"target": "Water"}}}]})");
  ASSERT_TRUE(build("level.json").empty());
  ASSERT_NE(world.find("Hud"), nullptr);
  EXPECT_EQ(probeAt("Spawner")->target.get(), world.findWithTag("W"));
}

// A level sets fields of what it includes; its values win whatever order the keys come in.
TEST_F(SceneTest, LevelSetsFieldsOfIncludedEntitiesAfterTheirOwn) {
  folder.write("common/Hud.json", R"({"entities": [
      {"name": "Hud", "components": {"Probe": {"count": 1, "speed": 2}},
       "children": [{"name": "Gauge"}]}]})");
  // "set" stands before the includes it changes and names Spawner, which comes later still.
  // Applying it as it is read would find neither the Hud nor the Spawner.
  folder.write("level.json", R"({"set": {"Hud": {"Probe": {"count": 7, "buddy": "Spawner"}},
                                          "Hud/Gauge": {"Probe": {"count": 3}}},
      "includes": ["common/Hud.json"],
      "entities": [{"name": "Spawner", "components": {"Probe": {}}}]})");
  const std::vector<std::string> errors = build("level.json");
  // The gauge has no Probe to set: reported, and the rest still applies.
  ASSERT_EQ(errors.size(), 1u);
  // The entry for Hud/Gauge is on the second line of the level, and the error names that line
  // rather than the included file.
  EXPECT_NE(errors[0].find("level.json:2:"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("entity 'Hud/Gauge' has no component 'Probe'"), std::string::npos);
  Probe* hud = probeAt("Hud");
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->count, 7);
  // The set block does not mention speed, so the value from the included file stays.
  EXPECT_FLOAT_EQ(hud->speed, 2.0f);
  EXPECT_EQ(hud->buddy.get(), probeAt("Spawner"));
}

}  // namespace
}  // namespace rs::test

namespace rs::test {
namespace {

// A ramp of ground 100 wide from the origin: height = x / 10 + base.
class RampGround : public Component, public GroundSurface {
 public:
  // Written from the scene, so a test can tell whether this field was set before anything was
  // stood on the ground.
  float base = 0.0f;
  std::optional<float> groundHeightAt(float x, float z) override {
    // Both edges belong to the ground: x 0 and x 100 have a height, 100.1 has none.
    if (x < 0 || z < 0 || x > 100 || z > 100) return std::nullopt;
    return x / 10.0f + base;
  }
};

class GroundPlacementTest : public SceneTest {
 protected:
  // The type has to be registered before a test builds a scene that names it. The base fixture is
  // constructed first, so its registry is ready here.
  GroundPlacementTest() { registry.add<RampGround>("RampGround").field("base", &RampGround::base); }
};

// The ground's own fields are written first; a child follows its placed parent; a placement
// off the ground or in a scene with none names the file and line.
TEST_F(GroundPlacementTest, PutsEntitiesOnTheMapGroundOrSaysWhyNot) {
  folder.write("maps/Ramp.json", R"({"entities": [{"name": "Ground", "components": {"RampGround": {"base": 5}}}]})");
  folder.write("level.json", R"({"map": "maps/Ramp.json", "entities": [
      {"name": "Tank", "position": [50, 99, 10], "ground": 1.5,
       "children": [{"name": "Flag", "position": [10, 0, 0], "ground": 0}]},
      {"name": "Lost", "position": [500, 0, 10],
       "ground": 0}]})");
  const std::vector<std::string> errors = build("level.json");
  // At x 50 the ramp is 50 / 10 + 5 = 10 high, and "ground": 1.5 puts the Tank at 11.5. The
  // written y of 99 is replaced. Placing it before the ramp's base was set would leave it 5 too
  // low.
  EXPECT_FLOAT_EQ(world.find("Tank")->transform().position().y, 5 + 5 + 1.5f);
  // The Flag is 10 along x from the Tank, so it samples the ground at world x 60, where the height
  // is 11. Its own offset is 0, and the Tank's extra 1.5 is not added.
  EXPECT_FLOAT_EQ(world.find("Flag")->transform().position().y, 5 + 6);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("level.json:5:"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("(500, 10) is off the map's ground"), std::string::npos) << errors[0];

  // The ramp of the level built above must not count for this scene, and the message differs from
  // the one for a point off the ground.
  folder.write("bare.json", R"({"entities": [{"name": "Float", "ground": 2}]})");
  const std::vector<std::string> bare = build("bare.json");
  ASSERT_EQ(bare.size(), 1u);
  EXPECT_NE(bare[0].find("no ground to stand on"), std::string::npos) << bare[0];
}

// A template's children that stand on the ground follow where the template is stood, though
// the placement's own "ground" is read after them; a lone template has no map to report.
TEST_F(GroundPlacementTest, TemplateChildrenStandOnTheGroundWhereTheTemplateStands) {
  folder.write("maps/Ramp.json", R"({"entities": [{"name": "Ground", "components": {"RampGround": {"base": 5}}}]})");
  // Front has no "ground" and keeps its offset from the parent, while Back is stood on the ground
  // by itself.
  folder.write("templates/Wave.json", R"({"entity": {"name": "Wave", "children": [
      {"name": "Front", "position": [0, 1, 0]},
      {"name": "Back", "position": [-14, 1, 0], "ground": 3}]}})");
  folder.write("level.json", R"({"map": "maps/Ramp.json", "entities": [
      {"template": "templates/Wave.json", "position": [50, 0, 10], "ground": 0}]})");
  EXPECT_TRUE(build("level.json").empty());
  // The Wave's origin stands at 10, the ramp's height at x 50, and Front keeps its local 1 above
  // that.
  EXPECT_FLOAT_EQ(world.find("Front")->transform().position().y, 5 + 5 + 1);
  // Back is at world x 50 - 14 = 36, where the ramp is 8.6 high, and stands 3 above it at 11.6.
  // Sampling before the Wave was placed would have used x -14, which is off the ramp.
  EXPECT_FLOAT_EQ(world.find("Back")->transform().position().y, 5 + 3.6f + 3);

  ContentErrors errors;
  // Uses a builder directly with an error list of its own, so nothing reported by the level above
  // can get into the check.
  SceneBuilder lone(world, library, set, errors);
  EXPECT_NE(lone.buildTemplate("templates/Wave.json", 0), nullptr);
  lone.finish(false);
  // The list is read after finish, so a problem raised there would show too. The streamed text is
  // evaluated only when the check fails, so the index is not used on an empty list.
  EXPECT_TRUE(errors.list().empty()) << errors.list()[0].text();
}

}  // namespace
}  // namespace rs::test
