#include <gtest/gtest.h>

#include "mission/Missiion_Setting.h"
#include "mission/RegisterMission.h"
#include "platform/core/Entity.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace rs::testing {
namespace {

class MissionSettingsRegistration : public ::testing::Test {
 protected:
  MissionSettingsRegistration() { registerMission(registry); }
  ~MissionSettingsRegistration() override {
    world.clear();
    MissionSettings::instance = nullptr;
  }

  Missiion_Setting& settings(const char* name) {
    return world.createEntity(name).addComponent<Missiion_Setting>();
  }
  void frame() { world.runFrame(0.02); }

  Registry registry;
  World world{registry};
};

TEST_F(MissionSettingsRegistration, StartRegistersAndAllowsAShield) {
  Missiion_Setting& s = settings("Mission Settings");
  s.ShieldOn = false;  // as a level left over from a running shield would
  frame();
  EXPECT_EQ(MissionSettings::instance.get(), &s);
  EXPECT_TRUE(s.ShieldOn);
}

// Targets and the hull find the settings each time they need them: when the registered one
// goes, the next frame has another.
TEST_F(MissionSettingsRegistration, TheSettingsLeftTakeTheRegistrationBackNextFrame) {
  Missiion_Setting& kept = settings("Kept");
  Missiion_Setting& going = settings("Going");
  frame();
  ASSERT_EQ(MissionSettings::instance.get(), &going);  // the later start registered last
  world.destroy(going.entity());
  frame();  // destruction at the end of this frame
  EXPECT_FALSE(MissionSettings::instance);
  frame();
  EXPECT_EQ(MissionSettings::instance.get(), &kept);
  MissionSettings::instance = nullptr;
  frame();
  EXPECT_EQ(MissionSettings::instance.get(), &kept);
}

}  // namespace
}  // namespace rs::testing
