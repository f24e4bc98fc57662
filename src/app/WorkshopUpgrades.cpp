/*
 * Turns a list of workshop upgrade names into the preference values that buying them would leave.
 * parseUpgradeList checks the names against the catalogue, upgradesFitHelicopter checks that they
 * are offered for one helicopter, and storeUpgrades writes them, first laying down the workshop's
 * start table if the store has none. The steps share the index k, the helicopter code less
 * HeliChoice::kFirstCode, which selects the flags and effects of that helicopter.
 */
#include "app/WorkshopUpgrades.h"

#include <algorithm>

#include "economy/KeyTable.h"
#include "frontend/workshop/WorkshopCatalogue.h"
#include "platform/prefs/Preferences.h"
#include "platform/scene/ContentFiles.h"
#include "platform/scene/ContentNode.h"
#include "player/HeliChoice.h"

namespace rs {

namespace {

constexpr std::string_view kWorkshopFile = "templates/menu/Workshop.json";
// Indexed by k and used only to word the refusal in upgradesFitHelicopter.
constexpr std::string_view kTypeNames[workshop::kTypes] = {"Gazzel", "Warsong", "Bomer", "Cobra",
                                                           "MI17",   "Attack",  "Apachi"};

// Catalogue items are numbered from 1 to kItems inclusive. The match is exact, including case; an
// unknown name gives null.
const workshop::Item* itemNamed(std::string_view name) {
  for (int i = 1; i <= workshop::kItems; ++i) {
    const workshop::Item* it = workshop::item(i);
    if (it->show == name) return it;
  }
  return nullptr;
}

std::string validNames() {
  std::string list;
  for (int i = 1; i <= workshop::kItems; ++i) {
    if (!list.empty()) list += ", ";
    list += workshop::item(i)->show;
  }
  return list;
}

// The workshop's start values of the upgrade table, as its template gives them.
const ContentNode* workshopFields(const ContentNode& doc) {
  const ContentNode* entity = doc.find("entity");
  const ContentNode* components = entity ? entity->find("components") : nullptr;
  return components ? components->find("workshopui") : nullptr;
}

// An item's position in its array is the number in its key. An array the template lacks is
// skipped, and its keys keep what they held.
void fillStartTable(Preferences& prefs, const ContentNode& fields) {
  prefs.setInt(keys::game_start, 1);
  if (const ContentNode* data = fields.find("data"); data && data->isArray()) {
    for (std::size_t i = 0; i < data->items.size(); ++i) {
      prefs.setInt(keys::numbered(keys::kData, static_cast<int>(i)),
                   static_cast<std::int32_t>(data->items[i].integer));
    }
  }
  if (const ContentNode* speed = fields.find("M_F_speed"); speed && speed->isArray()) {
    for (std::size_t i = 0; i < speed->items.size(); ++i) {
      prefs.setFloat(keys::speedKey(static_cast<int>(i)),
                     static_cast<float>(speed->items[i].number));
    }
  }
  if (const ContentNode* flags = fields.find("buy_bool"); flags && flags->isArray()) {
    for (std::size_t i = 0; i < flags->items.size(); ++i) {
      prefs.setInt(keys::boolKey(static_cast<int>(i)),
                   static_cast<std::int32_t>(flags->items[i].integer));
    }
  }
}

}  // namespace

std::optional<std::vector<std::string>> parseUpgradeList(std::string_view list,
                                                         std::string& error) {
  std::vector<std::string> names;
  if (list.empty() || list == "none") return names;
  std::size_t start = 0;
  // The bound is inclusive so that a trailing comma is seen: for "A," the second pass starts at 2,
  // the list's size, and looks up an empty name. After the last name, start is size + 1 and the
  // loop ends.
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string_view name = list.substr(start, comma - start);
    if (!itemNamed(name)) {
      error = "no workshop upgrade named '" + std::string(name) + "' (valid: " + validNames() +
              ", or none)";
      return std::nullopt;
    }
    // A repeated name is kept once, at its first place.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
    start = comma + 1;
  }
  return names;
}

bool upgradesFitHelicopter(const std::vector<std::string>& names, int heliCode,
                           std::string& error) {
  const int k = heliCode - HeliChoice::kFirstCode;
  for (const std::string& name : names) {
    const workshop::Item* it = itemNamed(name);
    if (!it || !workshop::offered(*it, k)) {
      error = "the workshop sells no " + name + " for the " +
              std::string(k >= 0 && k < workshop::kTypes ? kTypeNames[k] : "helicopter") +
              " (valid: " + validNames() + ", each for the helicopters that carry it)";
      return false;
    }
  }
  return true;
}

bool storeUpgrades(Preferences& prefs, const ContentFiles& content, int heliCode,
                   const std::vector<std::string>& names, std::string& error) {
  const int k = heliCode - HeliChoice::kFirstCode;
  // With no names, or a code outside the workshop's types, nothing is written and the call still
  // succeeds.
  if (names.empty() || k < 0 || k >= workshop::kTypes) return true;
  // Until a purchase is first tried the workshop writes its start table on every opening;
  // a table it never wrote is written here first, so the additions start from its values.
  if (prefs.getInt(keys::checkiing1, 0) == 0) {
    std::string text;
    if (!content.read(std::string(kWorkshopFile), text, error)) return false;
    // fields points into doc, so doc has to live until fillStartTable is done.
    ContentNode doc;
    ContentErrors errors;
    const ContentNode* fields = nullptr;
    if (parseContent(text, kWorkshopFile, doc, errors)) fields = workshopFields(doc);
    // Both failure returns come before the first write, leaving the preferences as they were.
    if (!fields) {
      error = std::string(kWorkshopFile) + ": no workshopui start table";
      return false;
    }
    fillStartTable(prefs, *fields);
  }
  // Any value but 0 marks the table as started. Left at 0, the start table would be written again,
  // here or by the workshop, over the upgrades added below.
  prefs.setInt(keys::checkiing1, 2);
  for (const std::string& name : names) {
    const workshop::Item* it = itemNamed(name);
    // Names that do not fit are passed over silently here; upgradesFitHelicopter is what reports
    // them.
    if (!it || !workshop::offered(*it, k)) continue;
    // The two boosters exclude each other: setting one flag clears the other, so if both are named
    // the later one wins. They have no effects applied.
    if (it->line == workshop::Line::Booster1 || it->line == workshop::Line::Booster2) {
      const bool first = it->line == workshop::Line::Booster1;
      prefs.setInt(keys::boolKey(keys::booster1Flag(k)), first ? 1 : 0);
      prefs.setInt(keys::boolKey(keys::booster2Flag(k)), first ? 0 : 1);
      continue;
    }
    const std::string flag = keys::boolKey(workshop::flagNumber(*it, k));
    // Effects add to stored values, so without this test a second run on the same store would
    // apply them twice. It also skips upgrades the start table already flags as owned.
    if (prefs.getInt(flag, 0) == 1) continue;  // bought before: once only
    workshop::applyEffects(prefs, *it, k);
    prefs.setInt(flag, 1);
  }
  prefs.flush();
  return true;
}

}  // namespace rs
