#include <gtest/gtest.h>

#include "platform/app/DesktopOptions.h"
#include "platform/app/HeadlessAppServices.h"
#include "platform/app/UrlPolicy.h"

namespace rs::test {
namespace {

TEST(UrlPolicyTest, OnlyPlainHttpsAddressesGoToTheDesktop) {
  struct Case {
    const char* url;
    bool ok;
  };
  const Case cases[] = {
      {"https://example.com/game?id=42", true},
      {"HTTPS://example.com", true},
      {"http://example.com", false},
      {"file:///etc/passwd", false},
      {"https://", false},
      {"https:///etc", false},
      {"https://example.com/a b", false},
      {"https://example.com/\"; rm -rf ~", false},
      {"https://example.com/\nx", false},
      {"javascript:alert(1)", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isOpenableUrl(c.url), c.ok) << c.url;
  EXPECT_FALSE(isOpenableUrl("https://example.com/" + std::string(3000, 'a')));
}

TEST(HeadlessAppServicesTest, RecordsWhatTheGameAsked) {
  HeadlessAppServices app;
  EXPECT_TRUE(app.headless());
  EXPECT_FALSE(app.openUrl("http://insecure.example"));
  EXPECT_TRUE(app.openUrl("https://store.example/rotorstrike"));
  EXPECT_EQ(app.openedUrls(), std::vector<std::string>{"https://store.example/rotorstrike"});
  app.setBusyIndicator(true);
  EXPECT_TRUE(app.busyIndicator());
  EXPECT_FALSE(app.quitRequested());
  app.quit();
  EXPECT_TRUE(app.quitRequested());
}

ParsedArguments parse(std::initializer_list<const char*> args, DesktopOptions& options) {
  std::vector<const char*> argv{"rotorstrike"};
  for (const char* a : args) argv.push_back(a);
  return parseDesktopArguments(static_cast<int>(argv.size()), argv.data(), options);
}

TEST(DesktopOptionsTest, ReadsKnownOptionsAndPassesOthersOn) {
  DesktopOptions o;
  const ParsedArguments r = parse({"--size", "800x600", "--screenshot", "shot.png", "--scene",
                                   "level3", "--fps", "30", "--fullscreen", "--no-vsync"},
                                  o);
  EXPECT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(o.window.width, 800);
  EXPECT_EQ(o.window.height, 600);
  EXPECT_EQ(o.screenshotPath, "shot.png");
  EXPECT_EQ(o.frameLimit, 30);
  EXPECT_TRUE(o.window.fullscreen);
  EXPECT_FALSE(o.window.vsync);
  EXPECT_EQ(r.unused, (std::vector<std::string>{"--scene", "level3"}));
}

TEST(DesktopOptionsTest, BadValuesAreNamed) {
  struct Case {
    const char* option;
    const char* value;  // none: the option is last
    const char* message;
  };
  const Case cases[] = {
      {"--size", "big", "--size expects"},
      {"--size", "10x10", "--size expects"},
      {"--fps", "-3", "--fps expects"},
      {"--screenshot-frame", "0", "--screenshot-frame expects"},
      {"--screenshot", nullptr, "--screenshot needs a value"},
  };
  for (const Case& c : cases) {
    DesktopOptions o;
    const ParsedArguments r = c.value ? parse({c.option, c.value}, o) : parse({c.option}, o);
    EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
  }
}

}  // namespace
}  // namespace rs::test
