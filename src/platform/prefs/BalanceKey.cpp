/*
 * Loads the key from its file, or makes a random one and installs it there. loadOrCreate accepts
 * only a file of exactly kSize bytes; one of another size is renamed before writeKeyFile puts a
 * new key in its place. Failed system calls that matter go through fileError, which reads errno
 * and so must run before another call can change it.
 */
#include "platform/prefs/BalanceKey.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/prefs/Preferences.h"

namespace rs {

// libsodium takes the key as a bare pointer without a length, so a size mismatch has to stop the
// build.
static_assert(BalanceKey::kSize == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);

namespace {

// Closes the descriptor on each way out of a scope, exceptions included. Copying is deleted
// because two owners would close the same number twice.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

[[noreturn]] void fileError(const char* what, const std::filesystem::path& file) {
  throw PreferencesError(std::string("cannot ") + what + " balance key file " + file.string() +
                         ": " + std::strerror(errno));
}

void initSodium() {
  // sodium_init returns 1 when already initialised, so repeated calls are fine and only a negative
  // result is a failure.
  if (sodium_init() < 0) throw PreferencesError("libsodium could not be initialised");
}

// Writes to a temporary file first so a crash never leaves a half-written key behind.
void writeKeyFile(const std::filesystem::path& file, const unsigned char* key) {
  std::filesystem::path temp = file;
  temp += ".new";
  ::unlink(temp.c_str());
  {
    // O_EXCL insists on a fresh file, so mode 0600 applies from the start; the unlink above clears
    // a leftover that would make this fail.
    Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (fd.get() < 0) fileError("create", temp);
    // A short write counts as failure, and the fsync comes before the rename so the final name
    // does not point at unflushed data.
    if (::write(fd.get(), key, BalanceKey::kSize) != static_cast<ssize_t>(BalanceKey::kSize) ||
        ::fsync(fd.get()) != 0) {
      fileError("write", temp);
    }
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) fileError("install", file);
  Descriptor dir(::open(file.parent_path().empty() ? "." : file.parent_path().c_str(),
                        O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Makes the rename itself durable. The result is ignored because the key is already in place.
  if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

BalanceKey BalanceKey::fromBytes(const std::array<unsigned char, kSize>& bytes) {
  initSodium();
  BalanceKey key;
  key.bytes_ = bytes;
  return key;
}

BalanceKey BalanceKey::loadOrCreate(const std::filesystem::path& file,
                                    const PrefsReporter& report) {
  initSodium();
  const PrefsReporter& say = report ? report : PrefsReporter(reportPrefsToStderr);
  BalanceKey key;
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    // Only a missing file leads to a new key. Replacing one that merely failed to open would make
    // the values it sealed unreadable.
    if (errno != ENOENT) fileError("open", file);
    crypto_aead_xchacha20poly1305_ietf_keygen(key.bytes_.data());
    writeKeyFile(file, key.data());
    return key;
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) fileError("inspect", file);
  // The mask keeps the group and other bits: 0644 gives 044 and is tightened, 0600 gives 0 and
  // passes.
  if ((info.st_mode & 077) != 0) {
    if (::fchmod(fd.get(), 0600) != 0) fileError("restrict", file);
    say("balance key file " + file.string() + " was readable by others; made it owner-only");
  }
  // One byte more than a key, to tell a longer file from a good one.
  std::array<unsigned char, kSize + 1> buffer{};
  const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
  if (got < 0) fileError("read", file);
  if (got == static_cast<ssize_t>(kSize)) {
    std::copy_n(buffer.begin(), kSize, key.bytes_.begin());
    // The buffer held a copy of the key, so it is wiped before the stack space is reused.
    sodium_memzero(buffer.data(), buffer.size());
    return key;
  }
  sodium_memzero(buffer.data(), buffer.size());

  std::filesystem::path aside = file;
  aside += ".bad";
  // rename would overwrite an existing file, so this tries .bad, .bad2, .bad3 and so on until a
  // name is free.
  for (int n = 2; std::filesystem::exists(aside); ++n) {
    aside = file;
    aside += ".bad" + std::to_string(n);
  }
  if (::rename(file.c_str(), aside.c_str()) != 0) fileError("move aside", file);
  say("balance key file " + file.string() + " holds " + std::to_string(got) + " bytes, not " +
      std::to_string(kSize) + "; kept it as " + aside.string() + " and made a new key");
  crypto_aead_xchacha20poly1305_ietf_keygen(key.bytes_.data());
  writeKeyFile(file, key.data());
  return key;
}

// Each copy of a key wipes its own bytes; sodium_memzero is not optimised away as a plain memset
// could be.
BalanceKey::~BalanceKey() { sodium_memzero(bytes_.data(), bytes_.size()); }

}  // namespace rs
