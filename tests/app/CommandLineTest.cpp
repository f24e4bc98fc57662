/*
 * Checks the command line in two stages: parseCommandLine() turning arguments into options or an
 * error, and desktopOptionsFrom() turning those options into window settings. The good cases
 * compare single fields; the bad ones look for a piece of the error text, so rewording a message
 * can fail a test here.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/Launcher.h"

namespace rs {
namespace {

// The vector is gone once this returns, but the views in it point at string literals, which last
// for the whole program.
ParseResult parse(std::initializer_list<std::string_view> args) {
  return parseCommandLine(std::vector<std::string_view>(args));
}

TEST(CommandLine, ReadsEveryOption) {
  const ParseResult r = parse({"--headless", "--scene", "Sea", "--frames", "120", "--dt", "0.02",
                               "--seed", "7", "--input", "in.json", "--data-dir", "/tmp/d",
                               "--report", "r.json", "--fullscreen"});
  // Stops the test on a failed parse, so the optional `dt` is not dereferenced below without a
  // value.
  ASSERT_TRUE(r.ok()) << r.error;
  const Options& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scene, "Sea");
  EXPECT_EQ(o.frames, 120);
  EXPECT_DOUBLE_EQ(*o.dt, 0.02);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.input, "in.json");
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.report, "r.json");
  EXPECT_TRUE(o.fullscreen);
}

TEST(CommandLine, WindowOptionsReachTheDesktopApp) {
  const ParseResult r = parse({"--size", "800x600", "--fps", "30", "--no-vsync", "--hidden",
                               "--gles", "--fullscreen", "--screenshot", "s.png", "--frames", "90"});
  ASSERT_TRUE(r.ok()) << r.error;
  const DesktopOptions d = desktopOptionsFrom(r.options);
  EXPECT_EQ(d.window.width, 800);
  EXPECT_EQ(d.window.height, 600);
  EXPECT_EQ(d.frameLimit, 30);
  EXPECT_FALSE(d.window.vsync);
  EXPECT_TRUE(d.window.hidden);
  EXPECT_TRUE(d.window.gles);
  EXPECT_TRUE(d.window.fullscreen);
  EXPECT_EQ(d.screenshotPath, "s.png");
  EXPECT_EQ(d.screenshotFrame, 90);  // the last frame asked for
  EXPECT_EQ(d.maxFrames, 0);

  // What --frames means depends on its company. With --screenshot alone, 90 chose the frame to
  // shoot and left maxFrames at 0; with an explicit shot frame of 12, the 30 is the run's limit
  // again. On its own it is the limit too, and a screenshot with neither is taken at frame 60.
  const DesktopOptions shot =
      desktopOptionsFrom(parse({"--screenshot", "s.png", "--screenshot-frame", "12", "--frames", "30"})
                             .options);
  EXPECT_EQ(shot.screenshotFrame, 12);
  EXPECT_EQ(shot.maxFrames, 30);
  EXPECT_EQ(desktopOptionsFrom(parse({"--frames", "7"}).options).maxFrames, 7);
  EXPECT_EQ(desktopOptionsFrom(parse({"--screenshot", "s.png"}).options).screenshotFrame, 60);
}

// A following argument that is itself an option is not swallowed as the folder.
TEST(CommandLine, ValidateContentTakesAnOptionalFolder) {
  EXPECT_EQ(parse({"--validate-content"}).options.validateContent, "");
  EXPECT_EQ(parse({"--validate-content", "dir"}).options.validateContent, "dir");
  EXPECT_EQ(parse({"--validate-content", "--headless"}).options.validateContent, "");
}

TEST(CommandLine, BadArgumentsNameWhatIsWrong) {
  struct Case {
    std::vector<std::string_view> args;
    const char* mentions;
  };
  // A value may start with one dash, so "-3" is read and then refused as a number, while
  // "--headless" after --scene counts as a missing value. The last two rows show that the clash
  // with --headless is found in either order, and that --screenshot-frame alone is enough to cause
  // it.
  const Case cases[] = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "-3"}, "-3"},
      {{"--frames", "12x"}, "12x"},
      {{"--dt", "0"}, "--dt"},
      {{"--dt", "nan"}, "nan"},
      {{"--dt", "5"}, "--dt"},
      {{"--seed", "-1"}, "--seed"},
      {{"--scene", "--headless"}, "--scene needs a value"},
      {{"--bogus"}, "unknown argument '--bogus'"},
      {{"--windowed", "--fullscreen"}, "exclude"},
      {{"--heli", "9"}, "2 to 8"},
      {{"--scheme", "wobble"}, "'tilt' or 'joystick'"},
      {{"--tilt-sensitivity", "0"}, "0.1 to 5"},
      {{"--size", "big"}, "--size expects"},
      {{"--size", "10x10"}, "--size expects"},
      {{"--fps", "-3"}, "--fps expects"},
      {{"--screenshot-frame", "0"}, "--screenshot-frame expects"},
      {{"--screenshot"}, "--screenshot needs a value"},
      {{"--headless", "--screenshot", "s.png"}, "--screenshot needs a window"},
      {{"--screenshot-frame", "5", "--headless"}, "--screenshot needs a window"},
  };
  for (const Case& c : cases) {
    const ParseResult r = parseCommandLine(c.args);
    // The first argument labels a failure, so each row needs at least one.
    EXPECT_FALSE(r.ok()) << c.args[0];
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
  }
}

}  // namespace
}  // namespace rs
