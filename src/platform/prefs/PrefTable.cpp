/*
 * Holds typed values in a map and tracks what changed since the last markClean. The typed getters
 * go through find and fall back when the key is absent or holds another type. The setters go
 * through slotFor, which keeps dirtyCount_ equal to the number of dirty slots. Removal queues the
 * key in deleted_, and load stores a value as clean.
 */
#include "platform/prefs/PrefTable.h"

namespace rs {

const PrefValue* PrefTable::find(std::string_view key) const {
  auto it = slots_.find(key);
  return it == slots_.end() ? nullptr : &it->second.value;
}

std::int32_t PrefTable::getInt(std::string_view key, std::int32_t defaultValue) const {
  const PrefValue* v = find(key);
  const auto* i = v ? std::get_if<std::int32_t>(v) : nullptr;
  return i ? *i : defaultValue;
}

float PrefTable::getFloat(std::string_view key, float defaultValue) const {
  const PrefValue* v = find(key);
  const auto* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : defaultValue;
}

std::string PrefTable::getString(std::string_view key, std::string_view defaultValue) const {
  const PrefValue* v = find(key);
  const auto* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string(defaultValue);
}

bool PrefTable::readString(std::string_view key, std::string& out) const {
  const PrefValue* v = find(key);
  const auto* s = v ? std::get_if<std::string>(v) : nullptr;
  if (!s) return false;
  out.assign(*s);
  return true;
}

// Counts a slot only on its step from clean to dirty, so setting one clean key three times adds 1
// to dirtyCount_, not 3. The slot turns dirty even when the caller then stores an equal value.
PrefTable::Slot& PrefTable::slotFor(std::string_view key) {
  auto it = slots_.find(key);
  if (it == slots_.end()) it = slots_.emplace(std::string(key), Slot{}).first;
  if (!it->second.dirty) {
    it->second.dirty = true;
    ++dirtyCount_;
  }
  return it->second;
}

void PrefTable::setInt(std::string_view key, std::int32_t value) { slotFor(key).value = value; }

void PrefTable::setFloat(std::string_view key, float value) { slotFor(key).value = value; }

void PrefTable::setString(std::string_view key, std::string_view value) {
  Slot& slot = slotFor(key);
  if (auto* s = std::get_if<std::string>(&slot.value)) {
    s->assign(value);  // keeps the capacity: no allocation for a same-size rewrite
  } else {
    slot.value = std::string(value);
  }
}

void PrefTable::setValue(std::string_view key, const PrefValue& value) {
  if (const auto* s = std::get_if<std::string>(&value)) {
    setString(key, *s);
  } else {
    slotFor(key).value = value;
  }
}

void PrefTable::erase(std::string_view key) {
  auto it = slots_.find(key);
  if (it == slots_.end()) return;
  // A removed slot can no longer be visited as changed, so it must leave the count too. Setting a
  // new key and erasing it takes dirtyCount_ from 0 to 1 and back, with one deletion queued.
  if (it->second.dirty) --dirtyCount_;
  // Copy the key before the erase below destroys the node that owns it.
  deleted_.push_back(it->first);
  slots_.erase(it);
}

void PrefTable::load(std::string key, PrefValue value) {
  auto [it, inserted] = slots_.try_emplace(std::move(key));
  // Loading over a pending change discards that change, as the slot becomes clean.
  if (!inserted && it->second.dirty) --dirtyCount_;
  it->second = Slot{std::move(value), false};
}

void PrefTable::markClean() {
  for (auto& [key, slot] : slots_) slot.dirty = false;
  dirtyCount_ = 0;
  deleted_.clear();
}

std::vector<PrefEntry> PrefTable::entries() const {
  std::vector<PrefEntry> out;
  out.reserve(slots_.size());
  for (const auto& [key, slot] : slots_) out.push_back({key, slot.value});
  return out;  // std::map keeps them sorted by key
}

}  // namespace rs
