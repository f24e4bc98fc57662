/*
 * Checks which addresses may be handed to the desktop, first through the bare rule and then
 * through the two classes that open addresses. Accepted ones are tried only on the headless
 * service, which records them, so running these tests opens no browser.
 */
#include <gtest/gtest.h>

#include "platform/app/HeadlessAppServices.h"
#include "platform/app/UrlOpener.h"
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
  // 20 + 3000 characters, all of them harmless, so only the length can be the reason to refuse.
  EXPECT_FALSE(isOpenableUrl("https://example.com/" + std::string(3000, 'a')));
}

TEST(HeadlessAppServicesTest, RecordsWhatTheGameAsked) {
  HeadlessAppServices app;
  EXPECT_TRUE(app.headless());
  EXPECT_FALSE(app.openUrl("http://insecure.example"));
  EXPECT_TRUE(app.openUrl("https://store.example/rotorstrike"));
  // The refused http address leaves no trace in the record.
  EXPECT_EQ(app.openedUrls(), std::vector<std::string>{"https://store.example/rotorstrike"});
  app.setBusyIndicator(true);
  EXPECT_TRUE(app.busyIndicator());
  EXPECT_FALSE(app.quitRequested());
  app.quit();
  EXPECT_TRUE(app.quitRequested());
}

}  // namespace
}  // namespace rs::test

namespace rs::test {
namespace {

TEST(UrlOpenerTest, RefusesAnythingButHttpsWithALogLineAndStartsNothing) {
  UrlOpener opener;
  // The last address ends in a line break, which must not reach the log.
  for (const char* url : {"http://example.com", "file:///etc/passwd", "javascript:alert(1)",
                          "https://example.com/$(reboot)\n"}) {
    std::vector<std::string> lines;
    EXPECT_FALSE(opener.open(url, [&](std::string_view m) { lines.emplace_back(m); })) << url;
    ASSERT_EQ(lines.size(), 1u) << url;
    EXPECT_NE(lines[0].find("refused"), std::string::npos);
    EXPECT_EQ(lines[0].find('\n'), std::string::npos);  // the log line stays one line
  }
  HeadlessAppServices app;
  std::vector<std::string> lines;
  // The headless service logs a refusal through the same kind of callback, which has to be set
  // before the call.
  app.setLog([&](std::string_view m) { lines.emplace_back(m); });
  EXPECT_FALSE(app.openUrl("file:///etc/passwd"));
  EXPECT_TRUE(app.openedUrls().empty());
  EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
}  // namespace rs::test
