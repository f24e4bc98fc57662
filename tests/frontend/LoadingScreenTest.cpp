/*
 * Checks the loading screen, from the arithmetic behind its bar and percent text to its handling
 * of a load that fails. The component takes its target from the number Dbonus_Acast left behind,
 * starts a background load through the scene manager and then follows the progress each frame. The
 * fake load lets a test set the progress by hand and see when the new scene is allowed to take
 * over.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FrontendFixture.h"
#include "frontend/LoadingProgress.h"

namespace rs::test {
namespace {

// Halves go to the even neighbour: a fill of 0.125 is 12.5 percent and shows 12, while 13.5 shows
// 14. The fill is the progress divided by 0.9 and capped at 1, so 0.45 gives 0.5 and 2.0 still
// gives 1.
TEST(LoadingProgress, PercentRoundsHalvesToEven) {
  struct Case {
    float fill;
    const char* text;
  };
  for (const Case& c : {Case{0.0f, "0%"}, Case{0.125f, "12%"}, Case{0.135f, "14%"},
                        Case{0.5f, "50%"}, Case{1.0f, "100%"}}) {
    char buffer[8];
    EXPECT_EQ(percentText(c.fill, buffer), c.text) << c.fill;
  }
  EXPECT_EQ(roundHalfToEven(12.5), 12);
  EXPECT_EQ(roundHalfToEven(13.5), 14);
  EXPECT_EQ(roundHalfToEven(13.51), 14);
  EXPECT_FLOAT_EQ(loadingFill(0.45f), 0.5f);
  EXPECT_FLOAT_EQ(loadingFill(0.9f), 1.0f);
  EXPECT_FLOAT_EQ(loadingFill(2.0f), 1.0f);
}

TEST_F(FrontendTest, LoadingScreenFillsCountsAndReleasesAtNinetyTenths) {
  Entity& tallyEntity = world.createEntity("Tally");
  tallyEntity.addComponent<Dbonus_Acast>().levelindex = 4;
  Entity& screen = world.createEntity("Loading");
  Image& bar = world.createEntity("Bar").addComponent<Image>();
  Label& percent = world.createEntity("Percent").addComponent<Label>();
  auto& loader = screen.addComponent<level_selection>();
  loader.fillimage = &bar;
  loader.loading = &percent;
  world.time().setTimeScale(0.0f);  // as the end panel leaves it on a restart

  frames(3);
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
  EXPECT_EQ(level_selection::instance.get(), &loader);
  ASSERT_EQ(scenes.calls, (std::vector<std::string>{"async 5"}));  // levelindex + 1
  FakeLoad& load = *scenes.lastLoad;
  // The new scene is held back until the bar has had a chance to fill.
  EXPECT_FALSE(load.allow);

  load.progressValue = 0.45f;
  frames(1);
  EXPECT_NEAR(bar.fillAmount, 0.5f, 1e-6f);
  EXPECT_EQ(percent.text, "50%");
  EXPECT_FALSE(load.allow);

  // At 0.9 the bar is full, 0.9 / 0.9 = 1, and the same frame lets the scene in.
  load.progressValue = 0.9f;
  frames(1);
  EXPECT_FLOAT_EQ(bar.fillAmount, 1.0f);
  EXPECT_EQ(percent.text, "100%");
  EXPECT_TRUE(load.allow);
}

TEST_F(FrontendTest, LoadingReadsTheHandOverAfterTheTallyIsGone) {
  Entity& tallyEntity = world.createEntity("Tally");
  auto& tally = tallyEntity.addComponent<Dbonus_Acast>();
  frames(1);
  // The scene to load is the handed-over number plus one, so -1 leads to scene 0.
  tally.Loading(-1);
  EXPECT_EQ(scenes.calls, (std::vector<std::string>{"load 1"}));
  world.destroyImmediate(tallyEntity);  // the loading scene replaced the tally's scene
  world.createEntity("Loading").addComponent<level_selection>();
  frames(3);
  EXPECT_EQ(scenes.calls.back(), "async 0");
}

// The refused load must leave the screen standing and a line in the log, not an empty world.
TEST_F(FrontendTest, LoadingScreenStaysWhenTheTargetIsOutsideTheList) {
  scenes.failNext = true;
  world.createEntity("Loading").addComponent<level_selection>().levelcheck(99);
  frames(3);
  EXPECT_NE(std::find(scenes.calls.begin(), scenes.calls.end(), "async 99"), scenes.calls.end());
  EXPECT_NE(world.find("Loading"), nullptr);
  const auto& lines = world.log().lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "level_selection: scene 99 cannot be loaded"),
            lines.end());
}

// Without a tally in the world the target here is scene 0, as the log line shows.
TEST_F(FrontendTest, LoadingScreenStaysWhenTheSceneFileTurnsOutUnreadable) {
  Image& bar = world.createEntity("Bar").addComponent<Image>();
  auto& loader = world.createEntity("Loading").addComponent<level_selection>();
  loader.fillimage = &bar;
  frames(3);
  ASSERT_NE(scenes.lastLoad, nullptr);
  scenes.lastLoad->progressValue = 0.9f;
  frames(1);
  ASSERT_TRUE(scenes.lastLoad->allow);
  scenes.lastLoad->bad = true;  // released, then the file could not be read
  frames(2);
  // A marker value: a screen still following the load would overwrite it with 0.45 / 0.9 = 0.5.
  bar.fillAmount = 0.25f;
  scenes.lastLoad->progressValue = 0.45f;
  frames(1);
  EXPECT_FLOAT_EQ(bar.fillAmount, 0.25f);  // no longer following the dead load
  EXPECT_NE(world.find("Loading"), nullptr);
  const auto& lines = world.log().lines();
  // Several frames pass after the failure, yet it is reported once.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "level_selection: scene 0 cannot be loaded"), 1);
}

}  // namespace
}  // namespace rs::test
