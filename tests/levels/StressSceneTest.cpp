// The stress range as shipped (the scene the stress benchmark measures): it loads and plays
// without a fault, and holds what the benchmark reports of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSession.h"
#include "levels/ErrorLines.h"
#include "platform/app/GameFrame.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputScript.h"
#include "stress/StressCensus.h"

namespace rs {
namespace {

TEST(StressScene, PlaysTenSecondsWithoutAFaultAndHoldsWhatItClaims) {
  SessionSetup setup;
  setup.headless = true;
  setup.contentDir = defaultContentDir();
  setup.heli = 5;
  GameSession session(setup);
  std::string error;
  auto start = InputScript::parse(R"([{"at": 0.5, "type": "key_down", "key": "return"},
                                      {"at": 0.6, "type": "key_up", "key": "return"}])",
                                  "start.json", error);
  ASSERT_TRUE(start) << error;
  session.play(*start);
  const StartResult started = session.start("Stress");
  ASSERT_TRUE(started.ok()) << started.error;

  // Ten seconds: every artillery piece has fired (its first shell goes by 5.5 s), the first
  // shells have come down and the next ones are in the air.
  for (int frame = 0; frame < 600; ++frame) session.frame().run(1.0 / 60.0);

  EXPECT_TRUE(session.failedLoads().empty());
  for (const std::string& line : session.world().log().lines()) {
    EXPECT_FALSE(levels::isErrorLine(line)) << line;
  }
  const stress::Census census = stress::takeCensus(session.world());
  EXPECT_EQ(census.turrets, 500u);
  EXPECT_EQ(census.bodies, 300u);
  // Churned by the paddles, not lying still in a heap.
  EXPECT_GE(census.bodiesAwake, 250u);
  // About 200 shells in the air: 160 pieces, a shell every 4.5 s each, 5.3 to 6 s aloft.
  EXPECT_GE(census.shellsInFlight, 170u);
  EXPECT_LE(census.shellsInFlight, 230u);
}

}  // namespace
}  // namespace rs
