// Numbers out of their field's limits: the game's loader and the content check report the
// same problem, at the same place, and the field keeps its value.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SceneFixture.h"
#include "platform/render/RegisterRender.h"
#include "platform/render/Terrain.h"
#include "platform/scene/ContentSceneManager.h"
#include "platform/scene/SceneList.h"
#include "platform/scene/ValidateContent.h"

namespace rs::test {
namespace {

// A component with limits narrower than the default ones. Its initial values matter to the tests:
// they are what must remain after a value is refused.
class Gauge : public Component {
 public:
  int cells = 2;
  float rate = 0.0f;
  std::vector<int> marks;
};

struct Reports {
  std::vector<std::string> loader;     // what the game logs while loading scene 0
  std::vector<std::string> validator;  // what --validate-content lists
};

// Loads scene 0 of the folder as the game does, runs a frame (creation hooks use what was
// read), then checks the folder as the validator does.
Reports reportsFor(const Registry& registry, const ContentFolder& folder) {
  Reports out;
  {
    World world(registry);
    ContentLibrary library(registry, folder.root());
    // Kept apart from the scene's errors and not reported, so the callers' scene lists need to be
    // sound.
    ContentErrors listErrors;
    ContentSceneManager scenes(world, library,
                               SceneList::read(library.files(), kSceneListFile, listErrors));
    // The world gets a plain pointer to a local object, which has to be taken back before that
    // object goes out of scope.
    world.services().scenes = &scenes;
    scenes.loadScene(0);
    scenes.tick();
    world.runFrame(1.0 / 60.0);
    // What the loader reports: the scene's problems and those of the data assets it named.
    for (const ContentError& e : scenes.errors().list()) out.loader.push_back(e.text());
    // Order matters: the entities go while the scene service is still set, then the pointer is
    // reset. The manager is destroyed before the world, as it was declared later, so the world
    // would otherwise hold a dangling pointer for a moment.
    world.clear();
    world.services().scenes = nullptr;
  }
  // The returned verdict isn't needed, since callers compare the lists themselves.
  validateContent(registry, folder.root().string(), out.validator);
  return out;
}

// Registers Gauge for explicit limits and the probes for the limits that hold where a field names
// none. On a list, Within bounds each item and MaxItems the length.
class ContentLimits : public ::testing::Test {
 protected:
  ContentLimits() {
    registerProbes(registry);
    registry.add<Gauge>("Gauge")
        .field("cells", &Gauge::cells, Within{2, 1025})
        .field("rate", &Gauge::rate, Within{0, 10})
        .field("marks", &Gauge::marks, Within{0, 9}, MaxItems{4});
  }
  Registry registry;
};

// The scene with `line3` as the third line of entity A's component fields or entity keys.
std::string fieldsOf(const char* component, const char* line3) {
  // The closing part ends the component, the components object, the entity, the array and the
  // root, in that order. The inserted line must therefore bring no closing brace of its own beyond
  // what it opens.
  return std::string("{\"entities\": [{\"name\": \"A\",\n\"components\": {\"") + component +
         "\": {\n" + line3 + "}}}]}";
}
std::string entityKey(const char* line3) {
  return std::string("{\"entities\": [{\"name\": \"A\",\n\n") + line3 + "}]}";
}

struct LimitCase {
  const char* what;
  std::vector<std::pair<std::string, std::string>> files;  // besides the scene list
  const char* where;                                      // "file:line:"
  const char* expected;                                   // part of the message
};

TEST_F(ContentLimits, LoaderAndValidatorReportTheSameProblem) {
  const std::string scene = "s.json";
  // Several values would pass if they were checked after conversion. 10.0000004 becomes exactly 10
  // as a float, as the spacing there is about 0.00000095, and 5000000000 cut to 32 bits is
  // 705032704, inside the default limits. The check must therefore see the number as it was read.
  // With -1e999 not even a double holds the value, and parsing itself fails. The data asset case
  // expects the place in the asset's own file, not in the scene that names it.
  const LimitCase cases[] = {
      {"narrowed int above", {{scene, fieldsOf("Gauge", "\"cells\": 300000")}}, "s.json:3:",
       "entity 'A', Gauge.cells: expected 2 to 1025, found 300000"},
      {"narrowed int below", {{scene, fieldsOf("Gauge", "\"cells\": 1")}}, "s.json:3:",
       "Gauge.cells: expected 2 to 1025, found 1"},
      {"narrowed float", {{scene, fieldsOf("Gauge", "\"rate\": 10.5")}}, "s.json:3:",
       "Gauge.rate: expected 0 to 10, found 10.5"},
      {"just past the limit", {{scene, fieldsOf("Gauge", "\"rate\": 10.0000004")}}, "s.json:3:",
       "Gauge.rate: expected 0 to 10, found 10.0000004"},
      {"list too long", {{scene, fieldsOf("Gauge", "\"marks\": [1, 2, 3, 4, 5]")}}, "s.json:3:",
       "Gauge.marks: expected at most 4 items, found 5"},
      {"list item", {{scene, fieldsOf("Gauge", "\"marks\": [1, 10]")}}, "s.json:3:",
       "Gauge.marks: expected 0 to 9, found 10"},
      {"default int", {{scene, fieldsOf("Probe", "\"count\": 2000000000")}}, "s.json:3:",
       "Probe.count: expected -1000000000 to 1000000000, found 2000000000"},
      {"float beyond a float", {{scene, fieldsOf("Probe", "\"speed\": 1e39")}}, "s.json:3:",
       "Probe.speed: expected -1000000 to 1000000, found 1e+39"},
      {"vector component", {{scene, fieldsOf("Probe", "\"offset\": [0, -3e6, 0]")}}, "s.json:3:",
       "Probe.offset: expected -1000000 to 1000000, found -3000000"},
      {"rotation", {{scene, fieldsOf("Probe", "\"turn\": [0, 1e7, 0]")}}, "s.json:3:",
       "Probe.turn: expected -1000000 to 1000000, found 10000000"},
      {"colour channel", {{scene, fieldsOf("Probe", "\"tint\": [1, 1, 1e9]")}}, "s.json:3:",
       "Probe.tint: expected -1000000 to 1000000, found 1000000000"},
      {"binding argument",
       {{scene, fieldsOf("Probe",
                         "\"onClick\": {\"target\": \"A\", \"operation\": \"Fire\", "
                         "\"argument\": 5000000000}")}},
       "s.json:3:", "Probe.onClick: expected -1000000000 to 1000000000, found 5000000000"},
      {"position", {{scene, entityKey("\"position\": [0, 0, 1e9]")}}, "s.json:3:",
       "entity 'A', position: expected -1000000 to 1000000, found 1000000000"},
      {"scale", {{scene, entityKey("\"scale\": [1, 1e300, 1]")}}, "s.json:3:",
       "entity 'A', scale: expected -1000000 to 1000000, found 1e+300"},
      {"layer number", {{scene, entityKey("\"layer\": 40")}}, "s.json:3:",
       "entity 'A', layer: expected 0 to 31, found 40"},
      {"layer name", {{scene, entityKey("\"layer\": \"Hull\"")}}, "s.json:3:",
       "entity 'A', layer: unknown layer 'Hull' (known: Default, PlayerHull, PlayerShot; or a number 0 to 31)"},
      {"number beyond a double", {{scene, fieldsOf("Probe", "\"speed\": -1e999")}}, "s.json:3:",
       "number overflow"},
      {"data asset",
       {{scene, fieldsOf("Probe", "\"data\": \"X\"")},
        {"data/d.json", "{\"ProbeData\": {\"X\":\n\n{\"power\": 5000000000}}}"}},
       "data/d.json:3:", "asset 'X', field 'power': expected -1000000000 to 1000000000"},
  };
  for (const LimitCase& c : cases) {
    // A new folder for each case, so that a data file written for one isn't checked with another.
    ContentFolder folder;
    folder.write("scenes.json", R"({"scenes": [{"name": "main menu", "file": "s.json"}]})");
    for (const auto& [path, text] : c.files) folder.write(path, text);
    const Reports r = reportsFor(registry, folder);
    // Exactly one report: a refused value must neither be listed twice nor cause follow-up errors.
    // It also makes the index below valid.
    ASSERT_EQ(r.loader.size(), 1u) << c.what << ": " << ::testing::PrintToString(r.loader);
    // Whole texts are compared, so file, line, column and wording must all agree, while the two
    // checks below look at parts of the message.
    ASSERT_EQ(r.validator, r.loader) << c.what;
    EXPECT_EQ(r.loader[0].rfind(c.where, 0), 0u) << c.what << ": " << r.loader[0];
    EXPECT_NE(r.loader[0].find(c.expected), std::string::npos) << c.what << ": " << r.loader[0];
  }
}

TEST_F(ContentLimits, ValuesAtTheLimitsAreReadAndRefusedOnesLeaveTheField) {
  ContentFolder folder;
  // Edge puts values on the limits themselves, which count as allowed: 1025 cells, a rate of 0,
  // four marks of 0 and 9, and positions of plus and minus a million. Over goes one past the limit
  // twice, with 1026 cells and five marks.
  folder.write("s.json", R"({"entities": [
      {"name": "Edge", "position": [-1e6, 0, 1e6],
       "components": {"Gauge": {"cells": 1025, "rate": 0, "marks": [0, 9, 9, 0]}}},
      {"name": "Over", "components": {"Gauge": {"cells": 1026, "marks": [1, 2, 3, 4, 5]}}}]})");
  World world(registry);
  ContentLibrary library(registry, folder.root());
  ContentSet set;
  ContentErrors errors;
  SceneBuilder builder(world, library, set, errors);
  builder.buildScene("s.json", 0);
  builder.finish();
  // One for each of Over's two fields, and none for Edge.
  EXPECT_EQ(errors.size(), 2u);
  const Gauge& edge = *world.find("Edge")->getComponent<Gauge>();
  EXPECT_EQ(edge.cells, 1025);
  EXPECT_EQ(edge.marks, (std::vector<int>{0, 9, 9, 0}));
  // Exact comparison works because a float holds whole numbers of this size without rounding.
  EXPECT_EQ(world.find("Edge")->transform().localPosition(), Vec3(-1e6f, 0.0f, 1e6f));
  const Gauge& over = *world.find("Over")->getComponent<Gauge>();
  // The initial value stays; a refused number isn't clamped to 1025.
  EXPECT_EQ(over.cells, 2);
  // A list that is too long is refused whole, not cut to its first four items.
  EXPECT_TRUE(over.marks.empty());
}

// A terrain whose resolution would ask for hundreds of gigabytes: reported, and the map is
// built with the default resolution instead of the game stopping at load.
TEST(ContentLimitsTerrain, AHugeResolutionIsReportedAndTheDefaultIsUsed) {
  Registry registry;
  registerRender(registry);
  ContentFolder folder;
  folder.write("scenes.json", R"({"scenes": [{"name": "main menu", "file": "maps/Sea.json"}]})");
  folder.write("maps/Sea.json",
               "{\"entities\": [{\"name\": \"Ground\",\n"
               "  \"components\": {\"Terrain\": {\"seed\": 3,\n"
               "                               \"resolution\": 300000}}}]}");
  const Reports r = reportsFor(registry, folder);
  ASSERT_EQ(r.loader.size(), 1u) << ::testing::PrintToString(r.loader);
  EXPECT_EQ(r.validator, r.loader);
  // The column points at the number, not at its key: 31 spaces, 13 characters of quoted key and
  // colon, and one more space come before it.
  EXPECT_EQ(r.loader[0],
            "maps/Sea.json:3:46: entity 'Ground', Terrain.resolution: expected 2 to 1025, "
            "found 300000");

  // The world used for the reports is gone by now, so the scene is built again to look at the
  // terrain itself.
  World world(registry);
  ContentLibrary library(registry, folder.root());
  ContentSet set;
  ContentErrors errors;
  SceneBuilder builder(world, library, set, errors);
  builder.buildScene("maps/Sea.json", 0);
  builder.finish();
  const Terrain& terrain = *world.find("Ground")->getComponent<Terrain>();
  // The height field's own resolution is compared, not the component's setting, which shows that
  // land was really generated. A newly constructed terrain supplies the default, so the test
  // follows when that changes.
  EXPECT_EQ(terrain.heightField().resolution, Terrain{}.resolution);
}


// The initial "P" is one of the tags declared below, so a refused tag can be told from one that
// was read.
class Shooter : public Component {
 public:
  std::string T1 = "P";
  std::vector<std::string> targets;
  std::string label;  // free text, not a tag
};

// Covers the tags an entity, a text field and a list of texts may hold once the registry has a set
// of declared ones.
class ContentTags : public ::testing::Test {
 protected:
  // Static and separate from the constructor so that a test can register the same component in a
  // registry without tags. TagField is what subjects a text to the check; label goes without it
  // and stays free.
  static void registerShooter(Registry& r) {
    r.add<Shooter>("Shooter")
        .field("T1", &Shooter::T1, TagField{})
        .field("targets", &Shooter::targets, TagField{})
        .field("label", &Shooter::label);
  }
  ContentTags() {
    registerShooter(registry);
    registry.addTags({"P", "E", "G"});
    registry.addTags(std::vector<std::string>{"E", "W"});  // a second list adds what is new
  }

  // Builds `scene` into a fresh world of `r`, returning the errors.
  static ContentErrors build(const Registry& r, World& world, const std::string& scene) {
    // Folder, library and asset set last as long as this call. The world belongs to the caller,
    // who can still look at its entities afterwards, and must be made from the same registry.
    ContentFolder folder;
    folder.write("s.json", scene);
    ContentLibrary library(r, folder.root());
    ContentSet set;
    ContentErrors errors;
    SceneBuilder builder(world, library, set, errors);
    builder.buildScene("s.json", 0);
    builder.finish();
    return errors;
  }

  Registry registry;
};

TEST_F(ContentTags, LoaderAndValidatorReportUndeclaredTags) {
  const std::string scene = "s.json";
  // Tags appear in the order they were declared, and E, present in both lists, appears once.
  const char* known = "(known tags: 'P', 'E', 'G', 'W')";
  // The comparison is exact: "p" isn't "P", and "E2" isn't accepted for beginning with "E". In the
  // list case the valid first item must raise no error of its own.
  const LimitCase cases[] = {
      {"entity tag",
       {{scene, entityKey("\"tag\": \"Enemy\"")}},
       "s.json:3:",
       "entity 'A', tag: unknown tag 'Enemy' "},
      {"tag field",
       {{scene, fieldsOf("Shooter", "\"T1\": \"p\"")}},
       "s.json:3:",
       "entity 'A', Shooter.T1: unknown tag 'p' "},
      {"tag list item",
       {{scene, fieldsOf("Shooter", "\"targets\": [\"E\", \"E2\"]")}},
       "s.json:3:",
       "entity 'A', Shooter.targets: unknown tag 'E2' "},
  };
  for (const LimitCase& c : cases) {
    ContentFolder folder;
    folder.write("scenes.json", R"({"scenes": [{"name": "main menu", "file": "s.json"}]})");
    for (const auto& [path, text] : c.files) folder.write(path, text);
    const Reports r = reportsFor(registry, folder);
    ASSERT_EQ(r.loader.size(), 1u) << c.what << ": " << ::testing::PrintToString(r.loader);
    ASSERT_EQ(r.validator, r.loader) << c.what;
    EXPECT_EQ(r.loader[0].rfind(c.where, 0), 0u) << c.what << ": " << r.loader[0];
    // Each expected text ends in a space, so joining it with the list of known tags gives one
    // unbroken piece of the message.
    EXPECT_NE(r.loader[0].find(std::string(c.expected) + known), std::string::npos)
        << c.what << ": " << r.loader[0];
  }
}

TEST_F(ContentTags, DeclaredTagsAreReadAndRefusedOnesLeaveTheDefault) {
  // Plain shows two exceptions: "Untagged" for an entity and an empty text for a field are
  // accepted without being declared. Gun's label uses the undeclared "Zed", which is fine because
  // label isn't a tag field.
  const std::string scene = R"({"entities": [
      {"name": "Gun", "tag": "E",
       "components": {"Shooter": {"T1": "G", "targets": ["P", "W"], "label": "Zed"}}},
      {"name": "Plain", "tag": "Untagged", "components": {"Shooter": {"T1": ""}}},
      {"name": "Odd", "tag": "Zed", "components": {"Shooter": {"T1": "Zed"}}}]})";
  World world(registry);
  const ContentErrors errors = build(registry, world, scene);
  EXPECT_EQ(errors.size(), 2u);  // both of Odd's
  const Entity& gun = *world.find("Gun");
  EXPECT_EQ(gun.tag(), "E");
  EXPECT_EQ(gun.getComponent<Shooter>()->T1, "G");
  EXPECT_EQ(gun.getComponent<Shooter>()->targets, (std::vector<std::string>{"P", "W"}));
  EXPECT_EQ(gun.getComponent<Shooter>()->label, "Zed");
  // The empty text was really read: it replaced the initial "P".
  EXPECT_EQ(world.find("Plain")->getComponent<Shooter>()->T1, "");
  // A refused entity tag leaves the general default, whereas the refused field below keeps the
  // component's own initial value.
  EXPECT_EQ(world.find("Odd")->tag(), kDefaultTag);
  EXPECT_EQ(world.find("Odd")->getComponent<Shooter>()->T1, "P");

  // A registry that declares no tags takes any.
  Registry open;
  registerShooter(open);
  World openWorld(open);
  // The scene is the same as before, so the absence of errors comes from the registry alone.
  EXPECT_TRUE(build(open, openWorld, scene).empty());
  EXPECT_EQ(openWorld.find("Odd")->tag(), "Zed");
}

}  // namespace
}  // namespace rs::test
