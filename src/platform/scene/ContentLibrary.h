#pragma once
// Everything content files refer to by name: the content folder's files, the data assets of
// registered asset classes (files under data/) and the assets other libraries make (models,
// materials, sound clips, sprites), which they offer through providers the app adds.
//
// A data asset is made once, on first use, and shared by every holder: a value written into
// it at run time lasts until the game quits. Main thread only.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/ContentFiles.h"
#include "platform/scene/ContentNode.h"

namespace rs {

// Gives the asset of that name, or null when there is none.
using AssetProvider = std::function<std::shared_ptr<Asset>(std::string_view name)>;

class ContentLibrary {
 public:
  ContentLibrary(const Registry& registry, std::filesystem::path root);
  ContentLibrary(const ContentLibrary&) = delete;
  ContentLibrary& operator=(const ContentLibrary&) = delete;

  const Registry& registry() const { return registry_; }
  const ContentFiles& files() const { return files_; }

  // Offers the assets of one class that another library makes (`kindName` is what messages
  // call them: "sound clip", "model"...).
  void addAssetProvider(std::type_index kind, std::string kindName, AssetProvider provider);
  template <class T>
  void addAssetProvider(std::string kindName,
                        std::function<std::shared_ptr<T>(std::string_view)> provider) {
    addAssetProvider(typeid(T), std::move(kindName),
                     [p = std::move(provider)](std::string_view name) -> std::shared_ptr<Asset> {
                       return p(name);
                     });
  }
  bool hasProvider(std::type_index kind) const { return providers_.count(kind) != 0; }

  // The asset of class `type` named `name`: a data asset of a registered asset class, or one
  // from the provider of that class. Null with a message when there is none.
  std::shared_ptr<Asset> find(std::type_index type, std::string_view name, std::string& error);
  template <class T>
  std::shared_ptr<T> find(std::string_view name) {
    std::string error;
    return std::dynamic_pointer_cast<T>(find(typeid(T), name, error));
  }

  // Problems met in data-asset files so far (bad files, unknown classes or fields...).
  const ContentErrors& errors() const { return errors_; }
  // Reads every data-asset file and makes every asset in them (for the content check).
  void loadAllDataAssets();

 private:
  struct Provider {
    std::string kindName;
    AssetProvider make;
  };
  struct DataEntry {
    const AssetClass* cls = nullptr;
    std::string file;
    const ContentNode* node = nullptr;
    std::shared_ptr<Asset> made;
    bool making = false;
    bool failed = false;
  };

  void indexDataFiles();
  std::shared_ptr<Asset> make(DataEntry& entry, const std::string& name, std::string& error);
  std::string kindName(std::type_index type) const;

  const Registry& registry_;
  ContentFiles files_;
  std::unordered_map<std::type_index, Provider> providers_;
  bool indexed_ = false;
  std::vector<std::unique_ptr<ContentNode>> dataDocs_;
  std::map<std::pair<std::string, std::string>, DataEntry> data_;  // (class, name)
  ContentErrors errors_;
};

}  // namespace rs
