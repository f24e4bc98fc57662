// What the run report says about health and the mission, from a world built in code.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/Report.h"
#include "economy/Dbonus_Acast.h"
#include "mission/Missiion_Setting.h"
#include "platform/core/Entity.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "player/HitPoints.h"

namespace rs::test {
namespace {

// A health component as the hull and the targets keep one.
class Armour : public Component, public HitPoints {
 public:
  float current = 0.0f;
  float full = 0.0f;
  float currentHitPoints() const override { return current; }
  float fullHitPoints() const override { return full; }
};

class Decoration : public Component {};

class RunReport : public ::testing::Test {
 protected:
  RunReport() {
    registry.add<Armour>("Armour");
    registry.add<Decoration>("Decoration");
    registry.add<Dbonus_Acast>("Dbonus_Acast");
    registry.add<Missiion_Setting>("Missiion_Setting");
  }
  ~RunReport() override {
    world.clear();
    Dbonus_Acast::resetHandOver();
    MissionSettings::instance = nullptr;
  }

  nlohmann::json report() {
    return nlohmann::json::parse(buildReport(world, RunSummary{"test", {}}));
  }
  const nlohmann::json& item(const nlohmann::json& r, const char* name) {
    for (const auto& e : r["entities"]) {
      if (e["name"] == name) return e;
    }
    static const nlohmann::json none;
    ADD_FAILURE() << "no entity " << name;
    return none;
  }

  Registry registry;
  World world{registry};
};

TEST_F(RunReport, HealthIsListedOnlyOnEntitiesThatKeepHitPoints) {
  Entity& hull = world.createEntity("Hull");
  hull.addComponent<Decoration>();  // the health need not be the first component
  Armour& armour = hull.addComponent<Armour>();
  armour.current = 123.4567891f;
  armour.full = 250.0f;
  Entity& tower = world.createEntity("Tower");
  tower.addComponent<Armour>().full = 40.0f;  // destroyed: no hit points left
  tower.setActive(false);
  world.createEntity("Rock").addComponent<Decoration>();

  const nlohmann::json r = report();
  EXPECT_EQ(item(r, "Hull")["health"], (nlohmann::json{{"current", 123.45679}, {"full", 250.0}}));
  EXPECT_EQ(item(r, "Tower")["health"], (nlohmann::json{{"current", 0.0}, {"full", 40.0}}));
  EXPECT_FALSE(item(r, "Rock").contains("health"));
}

TEST_F(RunReport, TheMissionShowsTheTallyAndTheKillsOfTheScene) {
  EXPECT_EQ(report()["mission"], (nlohmann::json{{"tally", nullptr}, {"kills", nullptr},
                                                 {"outcome", nullptr}}));

  Dbonus_Acast& tally = world.createEntity("Tally").addComponent<Dbonus_Acast>();
  Missiion_Setting& settings = world.createEntity("Settings").addComponent<Missiion_Setting>();
  world.runFrame(0.02);  // both register on start
  tally.Distruction_bonus = 350;
  tally.Ammo_Cast = 40;
  settings.Enemy_Kill_Count = 3;
  settings.killscount = 5;
  EXPECT_EQ(report()["mission"],
            (nlohmann::json{{"tally", {{"Distruction_bonus", 350}, {"Ammo_Cast", 40}}},
                            {"kills", {{"Enemy_Kill_Count", 3}, {"killscount", 5}}},
                            {"outcome", {{"counter", 0}, {"won", false}, {"lost", false},
                                         {"islevelfaield", false}}}}));
}

}  // namespace
}  // namespace rs::test
