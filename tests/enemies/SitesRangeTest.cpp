// The missile sites of the firing range, played through the real executable: a helicopter
// hovering at the start is in the fixed rail's cone and the coastal battery's reach.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Active entities of that name within `radius` of (x, y, z).
int activeNear(const Json& report, const std::string& name, double x, double y, double z,
               double radius) {
  int n = 0;
  for (const Json& e : report["entities"]) {
    if (e["name"] != name || e["active"] != true) continue;
    const Json& p = e["position"];
    const double d = std::hypot(p[0].get<double>() - x, p[1].get<double>() - y,
                                p[2].get<double>() - z);
    n += d < radius;
  }
  return n;
}

TEST(SitesRange, HoveringBeforeTheSitesDrawsSamsAndLobs) {
  const fs::path dir = fs::temp_directory_path() / ("rs_sites_range_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "in.json") << R"({"events": []})";
  const std::string command = std::string(ROTORSTRIKE_EXE) +
                              " --headless --scene Range --seed 1 --heli 5 --frames 720 --input " +
                              (dir / "in.json").string() + " --report " +
                              (dir / "report.json").string() + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  std::ifstream in(dir / "report.json");
  const Json report = Json::parse(in, nullptr, false);
  fs::remove_all(dir);
  ASSERT_FALSE(report.is_discarded());

  // The rail's missiles found the helicopter where it hovers and burst on it.
  EXPECT_GE(activeNear(report, "Missile Burst", 0, 40, 170, 6), 1);
  // The coastal battery's lobs came down on the marks.
  int onMarks = 0;
  for (const Json& e : report["entities"]) {
    const std::string name = e["name"];
    if (name.rfind("Arc Mark", 0) != 0) continue;
    const Json& p = e["position"];
    onMarks += activeNear(report, "Heavy Burst", p[0].get<double>(), p[1].get<double>(),
                          p[2].get<double>(), 3);
  }
  EXPECT_GE(onMarks, 1);
  // Nothing said it could not fly.
  for (const Json& line : report["log"]) {
    EXPECT_EQ(line.get<std::string>().find("stays idle"), std::string::npos) << line;
    EXPECT_EQ(line.get<std::string>().find("holds fire"), std::string::npos) << line;
  }
}

}  // namespace
