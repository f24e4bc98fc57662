#pragma once
// The per-install key that authenticates the balance values. It lives in a file of the data
// folder readable by the owner only. A key on the player's own machine cannot keep a
// determined player from their numbers: it stops casual editing of the store, not more.

#include <array>
#include <cstddef>
#include <filesystem>

#include "platform/prefs/PrefsReport.h"

namespace rs {

class BalanceKey {
 public:
  static constexpr std::size_t kSize = 32;
  static constexpr const char* kFileName = "balance.key";

  // Reads the key file, or writes a new random key there (mode 0600) when there is none.
  // A file of the wrong size is reported, kept under a new name and replaced: the balances
  // it sealed then fail authentication and are kept aside by the encrypted store.
  // Throws PreferencesError naming the file when it cannot be read or written.
  static BalanceKey loadOrCreate(const std::filesystem::path& file,
                                 const PrefsReporter& report = reportPrefsToStderr);
  static BalanceKey fromBytes(const std::array<unsigned char, kSize>& bytes);

  BalanceKey(const BalanceKey& other) = default;
  BalanceKey& operator=(const BalanceKey& other) = default;
  ~BalanceKey();

  const unsigned char* data() const { return bytes_.data(); }

 private:
  BalanceKey() = default;
  std::array<unsigned char, kSize> bytes_{};
};

}  // namespace rs
