// Which log lines the level runs count as faults.
#include <gtest/gtest.h>

#include "levels/ErrorLines.h"

namespace rs::levels {
namespace {

// Runs sample log lines through isErrorLine and compares each verdict with the expected one. The
// cases cover both ways a line can match, by its start or by a phrase anywhere in it, and also
// lines that must match neither.
TEST(ErrorLines, HostFaultsAreErrorsAndTheGamesOwnLinesAreNot) {
  struct Case {
    const char* line;
    bool error;
  };
  // Near twins mark the boundary: "No waypoints on Jeep..." counts only because it contains "stays
  // put", while "No waypoints on Transport" matches no prefix or phrase.
  const Case cases[] = {
      {"content: levels/Level04.json:3:5: unknown component 'Turet'", true},
      {"LoadScene: scene 'Level31' is not in the list", true},
      {"Invoke: no operation 'Fire' on Gun Nest", true},
      {"physics: ignored a non-finite pose of Jeep", true},
      {"input: no active entity named 'Start'", true},
      {"Animation: no clip 'recoil' on Nest", true},
      {"unknown key name 'Ctrl'", true},
      {"Bomb bay 'Bay' disabled: no bomb template", true},
      {"Rockets disabled on Gazzel: no rocket template", true},
      {"Move on Jeep: no shot template (Bullet), the gun holds fire", true},
      {"No waypoints on Jeep: nothing tagged 'WP3', it stays put", true},
      {"Enemy Jet flew off the map: turning back", false},
      {"Player Died", false},
      {"Missing target cam !", false},
      {"No waypoints on Transport", false},
      {"not enough gold", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isErrorLine(c.line), c.error) << c.line;
}

}  // namespace
}  // namespace rs::levels
