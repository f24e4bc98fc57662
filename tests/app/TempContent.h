#pragma once
// A copy of the game's content in a temporary folder, for runs that need a file changed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameSession.h"

namespace rs::test {

class TempContent {
 public:
  explicit TempContent(const std::string& name)
      : root_(std::filesystem::temp_directory_path() /
              ("rs_content_" + name + "_" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()))) {
    std::filesystem::remove_all(root_);
    std::filesystem::copy(defaultContentDir(), root_, std::filesystem::copy_options::recursive);
  }
  ~TempContent() { std::filesystem::remove_all(root_); }
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;

  void write(const std::string& path, const std::string& text) const {
    std::ofstream(root_ / path, std::ios::binary | std::ios::trunc) << text;
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// A level file cut off in the middle of its entity list, at line 3.
inline constexpr const char* kBrokenLevel = "{\n  \"entities\": [\n    {\"template\": \n";

}  // namespace rs::test
