/*
 * Implements the reads and writes of Preferences by forwarding them to one PrefTable, and leaves
 * flush() to the subclass. Setters and deleteKey change memory only, so their changes stay pending
 * until the subclass calls markClean on table_.
 */
#pragma once
// A preferences store whose values live in memory; subclasses decide what flush() does.

#include "platform/prefs/PrefTable.h"
#include "platform/prefs/Preferences.h"

namespace rs {

class TablePreferences : public Preferences {
 public:
  std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const override {
    return table_.getInt(key, defaultValue);
  }
  float getFloat(std::string_view key, float defaultValue = 0.0f) const override {
    return table_.getFloat(key, defaultValue);
  }
  std::string getString(std::string_view key, std::string_view defaultValue = {}) const override {
    return table_.getString(key, defaultValue);
  }
  bool readString(std::string_view key, std::string& out) const override {
    return table_.readString(key, out);
  }
  // Returns a copy, so the result stays valid after the key is changed or deleted, unlike the
  // pointer from find.
  std::optional<PrefValue> getValue(std::string_view key) const override {
    const PrefValue* v = table_.find(key);
    return v ? std::optional<PrefValue>(*v) : std::nullopt;
  }

  void setInt(std::string_view key, std::int32_t value) override { table_.setInt(key, value); }
  void setFloat(std::string_view key, float value) override { table_.setFloat(key, value); }
  void setString(std::string_view key, std::string_view value) override {
    table_.setString(key, value);
  }
  void setValue(std::string_view key, const PrefValue& value) override {
    table_.setValue(key, value);
  }

  // True whatever type is stored, so getInt can still return its default for a key that exists.
  bool hasKey(std::string_view key) const override { return table_.find(key) != nullptr; }
  void deleteKey(std::string_view key) override { table_.erase(key); }

  std::vector<PrefEntry> entries() const override { return table_.entries(); }
  // True when some write has not been made durable yet.
  bool hasPendingChanges() const { return table_.hasPendingChanges(); }

 protected:
  // Open to subclasses because flush() has to read the pending changes and mark them clean.
  PrefTable table_;
};

}  // namespace rs
