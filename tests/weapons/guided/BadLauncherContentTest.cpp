// Missile data that cannot fly or lock, and a launcher with nothing to launch, are content
// errors that name the file and the line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuidedFixture.h"
#include "ScratchContent.h"
#include "platform/scene/ValidateContent.h"

namespace rs::testing {
namespace {

// Writes a small content folder with four separate faults among sound entries, validates it once,
// then matches each message by file, line and text.
TEST(BadLauncherContentTest, DataAndLaunchersThatCannotWorkAreReportedWhereTheyAre) {
  const test::ScratchContent content("guided_content");
  content.write("scenes.json", R"({"scenes": [{"name": "Range", "file": "range.json"}]})");
  content.write("data/missiles.json",
                "{\"Messile_Sobject\": {\n"
                "  \"Good\": {\"Megsize\": 2, \"M_U_Speed\": 40, \"Range\": 250},\n"
                "  \"Blind\": {\"Megsize\": 2, \"M_U_Speed\": 40, \"Range\": 0},\n"
                "  \"Still\": {\"Megsize\": 2, \"M_U_Speed\": -1, \"Range\": 250}\n"
                "}}\n");
  content.write(
      "range.json",
      "{\"entities\": [\n"
      "  {\"name\": \"Missile\", \"active\": false, \"components\": {\"csGuidedMissile\": {}}},\n"
      "  {\"name\": \"Portless\", \"components\": {\"csGuidedSystem\": {\n"
      "    \"M_data\": \"Good\", \"Missile\": \"Missile\"}}},\n"
      "  {\"name\": \"Empty\", \"children\": [{\"name\": \"Port\"}], \"components\": "
      "{\"csGuidedSystem\": {\n"
      "    \"M_data\": \"Good\", \"FirePort\": [\"Empty/Port\"]}}},\n"
      "  {\"name\": \"Fine\", \"children\": [{\"name\": \"Port\"}], \"components\": "
      "{\"csGuidedSystem\": {\n"
      "    \"M_data\": \"Good\", \"FirePort\": [\"Fine/Port\"], \"Missile\": \"Missile\"}}}\n"
      "]}\n");
  std::vector<std::string> errors;
  EXPECT_FALSE(validateContent(guidedRegistry(), content.dir(), errors));
  EXPECT_TRUE(test::listsError(errors, "missiles.json:3:", "'Range': expected 1 to"));
  EXPECT_TRUE(test::listsError(errors, "missiles.json:4:", "'M_U_Speed': expected 0.001 to"));
  // A field left out has no line of its own, so the error points to the line where the launcher's
  // component opens.
  EXPECT_TRUE(test::listsError(errors, "range.json:3:", "FirePort is empty"));
  EXPECT_TRUE(test::listsError(errors, "range.json:5:", "Missile is not set"));
  // The exact count proves that "Good", "Missile" and "Fine" raise nothing.
  EXPECT_EQ(errors.size(), 4u);
}

}  // namespace
}  // namespace rs::testing
