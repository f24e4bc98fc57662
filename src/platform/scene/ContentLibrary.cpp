/*
 * Finds assets by type and name, from the JSON files of the data folder or from registered
 * providers. The first lookup of a registered class indexes the data files, noting where each
 * asset's node lies; make builds an asset when it is first asked for and keeps it. Fields that
 * name other assets come back into find through AssetOnlyResolver, so building is recursive.
 * Mistakes in the files are gathered in errors_, while the error argument tells the caller why it
 * got null.
 */
#include "platform/scene/ContentLibrary.h"

#include <algorithm>

#include "platform/scene/FieldReader.h"

namespace rs {

namespace {

constexpr std::string_view kDataFolder = "data";

// Data assets hold values and other assets; they cannot point at scene entities.
class AssetOnlyResolver : public ValueResolver {
 public:
  explicit AssetOnlyResolver(ContentLibrary& library) : library_(library) {}
  Entity* entityAt(std::string_view, std::string& error) override {
    error = "a data asset cannot refer to a scene entity";
    return nullptr;
  }
  Entity* templateAt(const ContentNode&, std::string& error) override {
    error = "a data asset cannot refer to a template";
    return nullptr;
  }
  // Re-enters the library while make is still reading the fields of the asset that holds the
  // reference.
  std::shared_ptr<Asset> assetNamed(std::type_index type, std::string_view name,
                                    std::string& error) override {
    return library_.find(type, name, error);
  }

 private:
  ContentLibrary& library_;
};

}  // namespace

ContentLibrary::ContentLibrary(const Registry& registry, std::filesystem::path root)
    : registry_(registry), files_(std::move(root)) {}

// Registering the same kind again replaces the earlier provider.
void ContentLibrary::addAssetProvider(std::type_index kind, std::string kindName,
                                      AssetProvider provider) {
  providers_[kind] = Provider{std::move(kindName), std::move(provider)};
}

std::string ContentLibrary::kindName(std::type_index type) const {
  if (const AssetClass* cls = registry_.findAsset(type)) return cls->name();
  if (auto it = providers_.find(type); it != providers_.end()) return it->second.kindName;
  return "asset";
}

void ContentLibrary::indexDataFiles() {
  if (indexed_) return;
  // Set before any work, so a missing folder is not looked for again and files added later are not
  // noticed.
  indexed_ = true;
  const std::filesystem::path folder = files_.root() / kDataFolder;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return;
  std::vector<std::string> paths;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().extension() == ".json") {
      // Lexically: a linked file goes by its own name, and reading it checks where it leads.
      paths.push_back(it->path().lexically_relative(files_.root()).generic_string());
    }
  }
  // Directory order is unspecified; sorting keeps the order of errors, and which of two duplicates
  // counts as the first, the same on each run.
  std::sort(paths.begin(), paths.end());
  for (const std::string& path : paths) {
    std::string text;
    std::string error;
    if (!files_.read(path, text, error)) {
      errors_.add(path, SourcePos{}, error);
      continue;
    }
    // On the heap because data_ keeps pointers to nodes inside the document: dataDocs_ can grow
    // without moving them.
    auto doc = std::make_unique<ContentNode>();
    if (!parseContent(text, path, *doc, errors_)) continue;
    if (!doc->isObject()) {
      errors_.add(path, doc->pos,
                  "wrong type: a data-asset file is an object of asset classes, found " +
                      std::string(describe(*doc)));
      continue;
    }
    for (const ContentMember& byClass : doc->members) {
      const AssetClass* cls = registry_.findAsset(byClass.key);
      if (!cls) {
        errors_.add(path, byClass.keyPos, "unknown asset class '" + byClass.key + "'");
        continue;
      }
      if (!byClass.value.isObject()) {
        errors_.add(path, byClass.value.pos,
                    "wrong type: expected an object of named " + byClass.key + " assets, found " +
                        std::string(describe(byClass.value)));
        continue;
      }
      for (const ContentMember& asset : byClass.value.members) {
        // The class name is part of the key, so two classes may each have an asset of the same
        // name. Within one class the first entry stays and later ones are reported.
        auto key = std::make_pair(cls->name(), asset.key);
        if (auto found = data_.find(key); found != data_.end()) {
          errors_.add(path, asset.keyPos,
                      "duplicate " + cls->name() + " asset '" + asset.key + "' (first in " +
                          found->second.file + ")");
          continue;
        }
        data_.emplace(key, DataEntry{cls, path, &asset.value, nullptr, false, false});
      }
    }
    dataDocs_.push_back(std::move(doc));
  }
}

// Builds an entry once and hands the same object to later callers. An unknown or unreadable field
// is reported, but the asset is still made and kept, so one pass can report several mistakes.
std::shared_ptr<Asset> ContentLibrary::make(DataEntry& entry, const std::string& name,
                                            std::string& error) {
  if (entry.made) return entry.made;
  // If A refers to B and B back to A, making A starts B, whose field asks for A while A is still
  // marked as making. That inner request gets null and this message, which ends the recursion.
  if (entry.making) {
    error = "reference cycle: " + entry.cls->name() + " asset '" + name + "' refers back to itself";
    return nullptr;
  }
  const ContentNode& node = *entry.node;
  if (!node.isObject()) {
    errors_.add(entry.file, node.pos,
                "wrong type: asset '" + name + "' must be an object of fields, found " +
                    std::string(describe(node)));
    entry.failed = true;
  }
  if (entry.failed) {
    error = entry.cls->name() + " asset '" + name + "' is broken (see " + entry.file + ")";
    return nullptr;
  }
  // Must be set before the fields are read and cleared after them, or a cycle would recurse
  // without end.
  entry.making = true;
  std::shared_ptr<Asset> asset = entry.cls->create();
  asset->assetName = name;
  AssetOnlyResolver resolver(*this);
  for (const ContentMember& m : node.members) {
    const FieldInfo* field = entry.cls->field(m.key);
    if (!field) {
      errors_.add(entry.file, m.keyPos,
                  "asset '" + name + "': unknown field '" + m.key + "' of " + entry.cls->name());
      continue;
    }
    FieldProblem problem;
    if (!readField(registry_, *field, field->in(*asset), m.value, resolver, problem)) {
      errors_.add(entry.file, problem.pos,
                  "asset '" + name + "', field '" + m.key + "': " + problem.message);
    }
  }
  entry.making = false;
  entry.made = asset;
  return asset;
}

// Data files come before providers. An entry found there settles the matter: if it is broken the
// result is null, and the provider is not asked.
std::shared_ptr<Asset> ContentLibrary::find(std::type_index type, std::string_view name,
                                            std::string& error) {
  const AssetClass* cls = registry_.findAsset(type);
  if (cls) {
    // Does nothing when called again from within make, so the entry being built is not disturbed
    // by new insertions.
    indexDataFiles();
    auto it = data_.find(std::make_pair(cls->name(), std::string(name)));
    if (it != data_.end()) return make(it->second, it->first.second, error);
  }
  // A class with data files may still have a provider: sound clips are registered for the
  // content's fields and made by the audio library.
  if (auto provider = providers_.find(type); provider != providers_.end()) {
    // Nothing is kept here, so each request calls the provider again.
    std::shared_ptr<Asset> asset = provider->second.make(name);
    if (!asset) error = "unknown " + provider->second.kindName + " '" + std::string(name) + "'";
    return asset;
  }
  if (cls) {
    error = "unknown " + cls->name() + " asset '" + std::string(name) + "' (no such entry under " +
            std::string(kDataFolder) + "/)";
  } else {
    error = "no library provides assets of this kind (asked for '" + std::string(name) + "')";
  }
  return nullptr;
}

// Builds entries that nothing refers to as well, so that their mistakes are reported too.
void ContentLibrary::loadAllDataAssets() {
  indexDataFiles();
  for (auto& [key, entry] : data_) {
    std::string error;
    // make has already added an error for an entry marked failed; other failures exist only in the
    // local string and are added here.
    if (!make(entry, key.second, error) && !entry.failed) {
      errors_.add(entry.file, entry.node->pos, error);
    }
  }
}

}  // namespace rs
