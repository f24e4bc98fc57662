#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Game.h"
#include "frontend/assets/StoreData.h"
#include "platform/scene/ContentLibrary.h"

namespace rs::test {
namespace {

// A hangar price must be a whole, non-negative number of dollars; a bad one is reported with
// the file and the line, and the asset keeps its default.
TEST(StoreContent, BadPricesNameFileAndLine) {
  struct Case {
    const char* price;
    const char* says;
  };
  const Case cases[] = {{"-5", "expected 0 to"}, {"1500.5", "expected an integer"},
                        {"\"cheap\"", "expected an integer"}};
  Registry registry;
  registerGame(registry);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    const auto dir = std::filesystem::temp_directory_path() / "rs-store-prices";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data" / "store.json")
        << "{\n  \"Player\": {\n    \"Warsong\": {\"HP\": 900,\n      \"price\": " << c.price
        << "}\n  }\n}\n";
    ContentLibrary library(registry, dir);
    library.loadAllDataAssets();
    ASSERT_EQ(library.errors().list().size(), 1u);
    const std::string text = library.errors().list().front().text();
    EXPECT_NE(text.find("data/store.json:4"), std::string::npos) << text;
    EXPECT_NE(text.find(c.says), std::string::npos) << text;
    const auto warsong = library.find<Player>("Warsong");
    ASSERT_NE(warsong, nullptr);
    EXPECT_EQ(warsong->price, 0);
    EXPECT_EQ(warsong->HP, 900);
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
}  // namespace rs::test
