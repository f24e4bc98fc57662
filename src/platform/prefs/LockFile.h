#pragma once
// An exclusive advisory lock (flock) on a file, held for the object's lifetime. Keeps a
// second game instance from writing into the same data folder.

#include <filesystem>

namespace rs {

class LockFile {
 public:
  // Throws PreferencesError naming the file when it cannot be created or is already held.
  explicit LockFile(std::filesystem::path path);
  ~LockFile();
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  int fd_ = -1;
};

}  // namespace rs
