// An aircraft placed so that its circle leaves the map, or an attack AI with nothing to fly,
// is a content error naming the file, the line and the aircraft; one well inside the map, or
// with no map edge, is not.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScratchContent.h"
#include "aircraft/AircraftFixture.h"
#include "platform/scene/ValidateContent.h"

namespace rs::testing {
namespace {

TEST(BadAircraftContentTest, CircleLeavingTheMapOrNothingToFlyIsReportedWhereItIs) {
  const test::ScratchContent content("aircraft_content");
  content.write("scenes.json", R"({"scenes": [{"name": "Sky", "file": "sky.json"}]})");
  content.write("templates/Plane.json",
                "{\"entity\": {\"name\": \"Plane\", \"components\": {\n"
                "  \"FlightSystem\": {},\n"
                "  \"AttackAI\": {\"circleRadius\": 200, \"mapRadius\": 1000}}}}\n");
  content.write(
      "sky.json",
      "{\"entities\": [\n"
      "  {\"template\": \"templates/Plane.json\", \"name\": \"Home Plane\", \"position\": [0, "
      "100, 0]},\n"
      "  {\"template\": \"templates/Plane.json\", \"name\": \"Far Plane\", \"position\": [0, "
      "100, 900]},\n"
      "  {\"template\": \"templates/Plane.json\", \"name\": \"Wide Plane\", \"position\": [0, "
      "100, 0],\n"
      "   \"components\": {\"AttackAI\": {\"circleRadius\": 600}}},\n"
      "  {\"template\": \"templates/Plane.json\", \"name\": \"Free Plane\", \"position\": [0, "
      "100, 5000],\n"
      "   \"components\": {\"AttackAI\": {\"mapRadius\": 0}}},\n"
      "  {\"name\": \"Wingless\", \"components\": {\"AttackAI\": {}}}\n"
      "]}\n");
  std::vector<std::string> errors;
  EXPECT_FALSE(validateContent(aircraftRegistry(), content.dir(), errors));
  std::string all;
  for (const std::string& e : errors) all += e + "\n";
  ASSERT_EQ(errors.size(), 3u) << all;
  EXPECT_NE(all.find("Far Plane"), std::string::npos) << all;
  EXPECT_NE(all.find("Wide Plane"), std::string::npos) << all;
  EXPECT_NE(all.find("sky.json:5:"), std::string::npos) << "the placement's override" << all;
  EXPECT_NE(all.find("mapRadius 1000"), std::string::npos) << all;
  EXPECT_NE(all.find("sky.json:8:"), std::string::npos) << all;
  EXPECT_NE(all.find("no FlightSystem"), std::string::npos) << all;
}

}  // namespace
}  // namespace rs::testing
