/*
 * Seals integers into text for the plain store and opens them again. setInt builds nonce,
 * ciphertext and tag in one blob, encodes it and stores it behind the prefix; getInt undoes those
 * steps in reverse and hands a value that fails one of them to reject. Both directions must agree
 * on the layout, the base64 variant and the key name used as additional data.
 */
#include "platform/prefs/EncryptedPreferences.h"

#include <sodium.h>

#include <array>

namespace rs {

namespace {

// Sealed form: "x1:" then base64 of nonce, ciphertext of the 4-byte little-endian value,
// and tag. The key name is the additional data, so a value moved to another key fails.
constexpr std::string_view kPrefix = "x1:";
constexpr std::size_t kNonce = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTag = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr std::size_t kPlain = 4;
// 24 bytes of nonce, 4 of value and 16 of tag make 44.
constexpr std::size_t kBlob = kNonce + kPlain + kTag;
constexpr int kVariant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
// 44 bytes encode to 59 characters; the macro adds one for the terminating zero, giving 60.
constexpr std::size_t kEncoded = sodium_base64_ENCODED_LEN(kBlob, kVariant);

const unsigned char* bytesOf(std::string_view s) {
  return reinterpret_cast<const unsigned char*>(s.data());
}

}  // namespace

EncryptedPreferences::EncryptedPreferences(Preferences& store, const BalanceKey& key,
                                           PrefsReporter report)
    : store_(store), key_(key), report_(report ? std::move(report) : reportPrefsToStderr) {
  // Room for a whole sealed value up front, so reading one need not grow the string.
  scratch_.reserve(kPrefix.size() + kEncoded);
}

void EncryptedPreferences::setInt(std::string_view key, std::int32_t value) {
  // Shifting the unsigned form gives the same bytes for negative values: -2 becomes FE FF FF FF.
  const auto u = static_cast<std::uint32_t>(value);
  const std::array<unsigned char, kPlain> plain = {
      static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
      static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
  std::array<unsigned char, kBlob> blob{};
  // A nonce must not repeat under one key. It is long enough to draw at random on each write, so
  // no counter has to be stored.
  randombytes_buf(blob.data(), kNonce);
  crypto_aead_xchacha20poly1305_ietf_encrypt(blob.data() + kNonce, nullptr, plain.data(),
                                             plain.size(), bytesOf(key), key.size(), nullptr,
                                             blob.data(), key_.data());
  std::array<char, kPrefix.size() + kEncoded> text{};
  kPrefix.copy(text.data(), kPrefix.size());
  sodium_bin2base64(text.data() + kPrefix.size(), kEncoded, blob.data(), blob.size(), kVariant);
  // The view ends at the zero that sodium_bin2base64 wrote, which keeps the terminator out of the
  // store.
  store_.setString(key, std::string_view(text.data()));
}

std::int32_t EncryptedPreferences::getInt(std::string_view key, std::int32_t defaultValue) {
  // An absent key is normal and returns the default without a report.
  if (!store_.hasKey(key)) return defaultValue;
  if (!store_.readString(key, scratch_) || !std::string_view(scratch_).starts_with(kPrefix)) {
    reject(key, defaultValue, "not a sealed value");
    return defaultValue;
  }
  const std::string_view encoded = std::string_view(scratch_).substr(kPrefix.size());
  // The spare byte lets text that decodes to 45 bytes reach the length check; anything longer
  // already fails in the decoder.
  std::array<unsigned char, kBlob + 1> blob{};
  std::size_t length = 0;
  if (sodium_base642bin(blob.data(), blob.size(), encoded.data(), encoded.size(), nullptr, &length,
                        nullptr, kVariant) != 0 ||
      length != kBlob) {
    reject(key, defaultValue, "malformed sealed value");
    return defaultValue;
  }
  std::array<unsigned char, kPlain> plain{};
  // Decryption checks the tag over ciphertext and key name, so `plain` is used only after a zero
  // result.
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(plain.data(), nullptr, nullptr,
                                                 blob.data() + kNonce, kPlain + kTag, bytesOf(key),
                                                 key.size(), blob.data(), key_.data()) != 0) {
    reject(key, defaultValue, "authentication failed");
    return defaultValue;
  }
  // Joins the bytes lowest first, matching the order setInt wrote.
  const std::uint32_t u = std::uint32_t{plain[0]} | std::uint32_t{plain[1]} << 8 |
                          std::uint32_t{plain[2]} << 16 | std::uint32_t{plain[3]} << 24;
  return static_cast<std::int32_t>(u);
}

// Rare path: moves the bad value to the first free "<key>.rejected[N]" so repeated reads
// neither log again nor lose it, and a later write starts from the default.
void EncryptedPreferences::reject(std::string_view key, std::int32_t defaultValue,
                                  const char* why) {
  // The value is fetched and stored under the new name before the old key is deleted, so it is not
  // lost in between.
  const std::optional<PrefValue> bad = store_.getValue(key);
  std::string aside = std::string(key) + std::string(kRejectedSuffix);
  // Earlier rejects are kept: the names tried are .rejected, .rejected2, .rejected3 and so on.
  for (int n = 2; store_.hasKey(aside); ++n) {
    aside = std::string(key) + std::string(kRejectedSuffix) + std::to_string(n);
  }
  if (bad) store_.setValue(aside, *bad);
  store_.deleteKey(key);
  store_.flush();
  report_("balance \"" + std::string(key) + "\" could not be trusted (" + why +
          "); kept the stored value as \"" + aside + "\" and used the default " +
          std::to_string(defaultValue));
}

}  // namespace rs
