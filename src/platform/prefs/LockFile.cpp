#include "platform/prefs/LockFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/prefs/Preferences.h"

namespace rs {

namespace {
// The process id the holder wrote into the file, for the message; empty when unknown.
std::string holderOf(int fd) {
  char buf[32] = {};
  const ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
  if (n <= 0) return {};
  std::string pid(buf, static_cast<std::size_t>(n));
  while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
  return pid;
}
}  // namespace

LockFile::LockFile(std::filesystem::path path) : path_(std::move(path)) {
  fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    throw PreferencesError("cannot create lock file " + path_.string() + ": " +
                           std::strerror(errno));
  }
  if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    const std::string holder = err == EWOULDBLOCK ? holderOf(fd_) : std::string();
    ::close(fd_);
    fd_ = -1;
    if (err == EWOULDBLOCK) {
      throw PreferencesError(
          "another rotorstrike instance" + (holder.empty() ? "" : " (process " + holder + ")") +
          " is using the data folder " + path_.parent_path().string() +
          "; close it first or pass a different --data-dir (lock file " + path_.string() + ")");
    }
    throw PreferencesError("cannot lock " + path_.string() + ": " + std::strerror(err));
  }
  // Diagnostics only: the lock itself is the flock, released by the kernel on any exit.
  const std::string pid = std::to_string(getpid()) + "\n";
  if (ftruncate(fd_, 0) == 0) {
    [[maybe_unused]] const ssize_t written = pwrite(fd_, pid.data(), pid.size(), 0);
  }
}

LockFile::~LockFile() {
  if (fd_ >= 0) ::close(fd_);  // closing the descriptor releases the flock
}

}  // namespace rs
