#pragma once
// The in-memory map behind every preferences store, with the bookkeeping a durable store
// needs to write only what changed since its last flush. Lookups by string_view and writes
// to existing keys of the same type do not allocate.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/Preferences.h"

namespace rs {

class PrefTable {
 public:
  const PrefValue* find(std::string_view key) const;
  std::int32_t getInt(std::string_view key, std::int32_t defaultValue) const;
  float getFloat(std::string_view key, float defaultValue) const;
  std::string getString(std::string_view key, std::string_view defaultValue) const;
  bool readString(std::string_view key, std::string& out) const;

  void setInt(std::string_view key, std::int32_t value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);
  void setValue(std::string_view key, const PrefValue& value);
  void erase(std::string_view key);

  // Puts a value read back from disk: not a pending change.
  void load(std::string key, PrefValue value);

  bool hasPendingChanges() const { return dirtyCount_ > 0 || !deleted_.empty(); }
  // Keys removed since the last markClean (a key may be set again afterwards: apply these
  // first, then the changed values).
  const std::vector<std::string>& deletedKeys() const { return deleted_; }
  template <class F>
  void forEachChanged(F&& visit) const {
    if (dirtyCount_ == 0) return;
    for (const auto& [key, slot] : slots_) {
      if (slot.dirty) visit(key, slot.value);
    }
  }
  void markClean();

  std::vector<PrefEntry> entries() const;
  std::size_t size() const { return slots_.size(); }

 private:
  struct Slot {
    PrefValue value;
    bool dirty = false;
  };
  Slot& slotFor(std::string_view key);

  std::map<std::string, Slot, std::less<>> slots_;
  std::vector<std::string> deleted_;
  std::size_t dirtyCount_ = 0;
};

}  // namespace rs
