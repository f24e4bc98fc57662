/*
 * Feeds faulty content to the scene builder and to the check of a whole folder, and fixes both the
 * wording and the place of what they report. Each test writes its content into a folder of its
 * own, runs a build or a check over it, and reads the collected errors afterwards. Faults are
 * reported rather than ending the build, so the sound parts around them can still be looked at.
 * The folder check is run twice over the same files, first faulty and then repaired.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/scene/ValidateContent.h"

namespace rs::test {
namespace {

struct ErrorCase {
  const char* what;
  const char* scene;      // written to s.json; the faulty value is on line 3
  const char* expected;   // part of the message
};

// One case per kind of content problem: each must name the file and line, and what is wrong.
TEST_F(SceneTest, EveryContentErrorNamesFileLineAndEntity) {
  const ErrorCase cases[] = {
      {"unknown component", "{\"entities\": [{\"name\": \"A\",\n\"components\": {\n\"Probee\": {}}}]}",
       "entity 'A': unknown component 'Probee'"},
      {"unknown field", "{\"entities\": [{\"name\": \"A\",\n\"components\": {\"Probe\": {\n\"cont\": 1}}}]}",
       "entity 'A': unknown field 'cont' of component 'Probe'"},
      {"unknown enumeration value",
       "{\"entities\": [{\"name\": \"A\",\n\"components\": {\"Probe\": {\n\"mood\": \"Sad\"}}}]}",
       "unknown Mood value 'Sad' (known: Calm, Angry)"},
      {"unknown operation",
       "{\"entities\": [{\"name\": \"A\",\n\"components\": {\"Probe\": {\"onClick\":\n"
       "{\"target\": \"A\", \"operation\": \"Explode\"}}}}]}",
       "unknown operation 'Explode' on entity 'A'"},
      {"wrong type", "{\"entities\": [{\"name\": \"A\",\n\"components\": {\"Probe\": {\n\"count\": 1.5}}}]}",
       "Probe.count: wrong type: expected an integer, found a number"},
      {"wrong argument type",
       "{\"entities\": [{\"name\": \"A\",\n\"components\": {\"Probe\": {\"onClick\":\n"
       "{\"target\": \"A\", \"operation\": \"Fire\", \"argument\": \"two\"}}}}]}",
       "operation 'Fire' takes int, found a string"},
      {"dangling reference",
       "{\"entities\": [{\"name\": \"A\",\n\"components\": {\"Probe\": {\n\"target\": \"A/Nope\"}}}]}",
       "dangling reference: no entity 'A/Nope' in s.json"},
      {"reference cycle", "{\"entities\": [],\n\n\"includes\": [\"s.json\"]}",
       "reference cycle: s.json -> s.json"},
      {"missing template", "{\"entities\": [\n{\"name\": \"A\"},\n{\"template\": \"templates/None.json\"}]}",
       "no content file 'templates/None.json'"},
      {"path leaving the folder", "{\"entities\": [\n{\"name\": \"A\"},\n{\"template\": \"../../etc/passwd\"}]}",
       "leaves the content folder"},
      {"unknown asset",
       "{\"entities\": [{\"name\": \"A\",\n\"components\": {\"Probe\": {\n\"data\": \"Weak\"}}}]}",
       "unknown ProbeData asset 'Weak'"},
      {"unknown entity key", "{\"entities\": [{\"name\": \"A\",\n\n\"tga\": \"P\"}]}",
       "entity 'A': unknown key 'tga'"},
      {"template without the referred component",
       "{\"entities\": [{\"name\": \"A\",\n\"components\": {\"Probe\": {\n"
       "\"buddy\": {\"template\": \"templates/Boat.json\"}}}}]}",
       "entity 'Boat' has no component of the class"},
      {"malformed file", "{\"entities\": [{\"name\": \"A\",\n\n\"tag\" \"P\"}]}", "malformed file"},
      {"set of an unknown entity", "{\"entities\": [{\"name\": \"A\"}], \"set\": {\n\n\"B\": {}}}",
       "set: no entity 'B' in this scene or its includes"},
      {"set of a component the entity lacks",
       "{\"entities\": [{\"name\": \"A\"}], \"set\": {\"A\": {\n\n\"Probe\": {}}}}",
       "set: entity 'A' has no component 'Probe'"},
      {"set of an unknown field",
       "{\"entities\": [{\"name\": \"A\", \"components\": {\"Probe\": {}}}],\n"
       "\"set\": {\"A\": {\"Probe\": {\n\"cont\": 1}}}}",
       "entity 'A': unknown field 'cont' of component 'Probe'"},
  };
  for (const ErrorCase& c : cases) {
    // Folder, world, library and error list are new for each case, so neither entities nor errors
    // carry over to the next one. The registry is shared.
    ContentFolder caseFolder;
    caseFolder.write("s.json", c.scene);
    // Written for every case but needed by one: the template has no components, so a reference to
    // a component of Boat has nothing to find.
    caseFolder.write("templates/Boat.json", R"({"entity": {"name": "Boat"}})");
    World caseWorld(registry);
    ContentLibrary caseLibrary(registry, caseFolder.root());
    ContentSet caseSet;
    ContentErrors errors;
    SceneBuilder builder(caseWorld, caseLibrary, caseSet, errors);
    builder.buildScene("s.json", 0);
    // The errors are read after both steps, so a case doesn't depend on which of them finds the
    // fault.
    builder.finish(true);
    // An assertion rather than an expectation, because the next line takes the first element.
    ASSERT_FALSE(errors.empty()) << c.what;
    // Just the first error is examined; further ones caused by the same fault don't fail the case.
    const std::string line = errors.list()[0].text();
    EXPECT_EQ(line.rfind("s.json:3:", 0), 0u) << c.what << ": " << line;
    EXPECT_NE(line.find(c.expected), std::string::npos) << c.what << ": " << line;
  }
}

TEST_F(SceneTest, SoundPartsOfABadFileAreStillBuilt) {
  folder.write("s.json", R"({"entities": [
      {"name": "A", "components": {"Nope": {}, "Probe": {"count": "x", "speed": 3}}},
      {"name": "B"}]})");
  EXPECT_EQ(build("s.json").size(), 2u);
  ASSERT_NE(probeAt("A"), nullptr);
  // The speed comes after the refused count in the same component, so one bad field must not end
  // the reading of the others.
  EXPECT_FLOAT_EQ(probeAt("A")->speed, 3.0f);
  EXPECT_NE(world.find("B"), nullptr);
}

TEST(ValidateContent, ListsEveryProblemAsFileLineColumn) {
  Registry registry;
  registerProbes(registry);
  ContentFolder folder;
  folder.write("scenes.json", R"({"scenes": [
      {"name": "main menu", "file": "scenes/Menu.json"},
      {"name": "Loading", "file": "scenes/Missing.json"}]})");
  folder.write("scenes/Menu.json", "{\"entities\": [{\"name\": \"A\",\n\"components\": {\"Bad\": {}}}]}");
  folder.write("templates/T.json", "{\"entity\": {\"name\": \"T\",\n\"components\": {\"Probe\": {\"mood\": 1}}}}");
  folder.write("data/d.json", "{\"ProbeData\": {\"X\": {\"power\": true}}}");
  std::vector<std::string> errors;
  EXPECT_FALSE(validateContent(registry, folder.root().string(), errors));
  // The order is part of the check: the scene list, then scenes, templates and data. The count
  // must hold before the four elements are indexed.
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_EQ(errors[0].rfind("scenes.json:3:", 0), 0u) << errors[0];
  EXPECT_EQ(errors[1].rfind("scenes/Menu.json:2:", 0), 0u) << errors[1];
  EXPECT_EQ(errors[2].rfind("templates/T.json:2:", 0), 0u) << errors[2];
  EXPECT_EQ(errors[3].rfind("data/d.json:1:", 0), 0u) << errors[3];

  // The same folder is repaired in place, so the second check has to read the files anew. An empty
  // object is enough for a valid scene.
  folder.write("scenes/Missing.json", "{}");
  folder.write("scenes/Menu.json", "{\"entities\": [{\"name\": \"A\"}]}");
  folder.write("templates/T.json", "{\"entity\": {\"name\": \"T\"}}");
  folder.write("data/d.json", "{\"ProbeData\": {\"X\": {\"power\": 1}}}");
  // Emptied so that the list holds the second check's result alone.
  errors.clear();
  EXPECT_TRUE(validateContent(registry, folder.root().string(), errors));
  // The streamed message is evaluated on failure alone, when the list has a first element.
  EXPECT_TRUE(errors.empty()) << errors[0];
}

}  // namespace
}  // namespace rs::test
