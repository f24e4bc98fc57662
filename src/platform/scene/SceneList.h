#pragma once
// The game's scene list: index, name and file of every scene, read from a content file
// ({"scenes": [{"name": "main menu", "file": "scenes/MainMenu.json"}, ...]}).

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ContentError.h"
#include "platform/scene/ContentFiles.h"

namespace rs {

// The scene list's place inside the content folder.
inline constexpr const char* kSceneListFile = "scenes.json";

struct SceneEntry {
  std::string name;
  std::string file;  // normalised content path
};

class SceneList {
 public:
  SceneList() = default;
  explicit SceneList(std::vector<SceneEntry> scenes) : scenes_(std::move(scenes)) {}

  // Reads the list file; problems are added to `errors` (a bad entry is left out... its index
  // is kept with an empty file, so the indices of the others do not shift).
  static SceneList read(const ContentFiles& files, const std::string& path, ContentErrors& errors);

  int count() const { return static_cast<int>(scenes_.size()); }
  const SceneEntry* at(int index) const;
  int indexOf(std::string_view name) const;
  const std::vector<SceneEntry>& scenes() const { return scenes_; }

 private:
  std::vector<SceneEntry> scenes_;
};

}  // namespace rs
