#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace rs {
namespace {

ParseResult parse(std::initializer_list<std::string_view> args) {
  return parseCommandLine(std::vector<std::string_view>(args));
}

TEST(CommandLine, ReadsEveryOption) {
  const ParseResult r = parse({"--headless", "--scene", "Sea", "--frames", "120", "--dt", "0.02",
                               "--seed", "7", "--input", "in.json", "--data-dir", "/tmp/d",
                               "--report", "r.json", "--screenshot", "s.png", "--fullscreen"});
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
  EXPECT_EQ(o.screenshot, "s.png");
  EXPECT_TRUE(o.fullscreen);
}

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
  };
  for (const Case& c : cases) {
    const ParseResult r = parseCommandLine(c.args);
    EXPECT_FALSE(r.ok()) << c.args[0];
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
  }
}

}  // namespace
}  // namespace rs
