// A binding changed in the player's store drives its action in a real headless run: fire
// moved to K shoots the range's bunker with K, and F no longer fires.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/HeadlessPlay.h"
#include "platform/prefs/SqlitePreferences.h"

namespace {

using Json = nlohmann::json;

class RemapRun : public rs::test::HeadlessPlay {
 protected:
  Json fly(const std::string& fireKey) {
    const auto data = dir_ / "data";
    {
      rs::SqlitePreferences prefs(data, [](std::string_view) {});
      prefs.setString("bind.fire.key", "k");
      EXPECT_TRUE(prefs.flush());
    }
    // The same approach as the range's own fight: turn onto the bunker, gun held.
    return play("--scene Range --seed 1 --heli 5 --frames 900 --data-dir " + data.string(),
                R"({"events": [
      {"at": 0.2, "type": "key_down", "key": ")" + fireKey + R"("},
      {"at": 0.2, "type": "key_down", "key": "E"},
      {"at": 0.2, "type": "key_down", "key": "A"},
      {"at": 1.8, "type": "key_up", "key": "A"},
      {"at": 2.5, "type": "key_up", "key": "E"}]})");
  }
};

TEST_F(RemapRun, TheNewKeyFiresAndTheOldOneDoesNot) {
  const Json withK = fly("K");
  ASSERT_FALSE(withK.is_discarded());
  EXPECT_GE(withK["mission"]["kills"]["Enemy_Kill_Count"].get<int>(), 1);
  const Json withF = fly("F");
  ASSERT_FALSE(withF.is_discarded());
  EXPECT_EQ(withF["mission"]["kills"]["Enemy_Kill_Count"], 0);
}

}  // namespace
