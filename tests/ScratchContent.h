#pragma once
// A content folder of a test's own, written file by file and removed with the test, and the
// question the content-check tests ask of the errors it gives.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace rs::test {

class ScratchContent {
 public:
  explicit ScratchContent(const std::string& name)
      : root_(std::filesystem::temp_directory_path() /
              ("rs_" + name + "_" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()))) {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  ~ScratchContent() { std::filesystem::remove_all(root_); }
  ScratchContent(const ScratchContent&) = delete;
  ScratchContent& operator=(const ScratchContent&) = delete;

  // Writes `text` to `path` below the folder, making the folders on the way.
  void write(const std::string& path, const std::string& text) const {
    std::filesystem::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / path, std::ios::binary | std::ios::trunc) << text;
  }
  std::string dir() const { return root_.string(); }

 private:
  std::filesystem::path root_;
};

// Whether one of `errors` names both `where` (a file and line) and `what`.
inline bool listsError(const std::vector<std::string>& errors, const std::string& where,
                       const std::string& what) {
  for (const std::string& e : errors) {
    if (e.find(where) != std::string::npos && e.find(what) != std::string::npos) return true;
  }
  return false;
}

}  // namespace rs::test
