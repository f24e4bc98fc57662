/*
 * Reads the scene list from a content file and finds scenes by index or by name. A file that
 * cannot be read or parsed, or that has no "scenes" array, gives an empty list. A bad entry still
 * takes its slot, so an index equals the entry's position in the file.
 */
#include "platform/scene/SceneList.h"

#include "platform/scene/ContentNode.h"

namespace rs {

const SceneEntry* SceneList::at(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return &scenes_[static_cast<std::size_t>(index)];
}

int SceneList::indexOf(std::string_view name) const {
  // Scans from the front, so when two scenes share a name the earlier one is found.
  for (std::size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

SceneList SceneList::read(const ContentFiles& files, const std::string& path,
                          ContentErrors& errors) {
  std::string text;
  std::string error;
  if (!files.read(path, text, error)) {
    errors.add(path, SourcePos{}, error);
    return {};
  }
  ContentNode root;
  if (!parseContent(text, path, root, errors)) return {};
  const ContentNode* list = root.isObject() ? root.find("scenes") : nullptr;
  if (!list || !list->isArray()) {
    errors.add(path, root.pos, "the scene list is an object with a \"scenes\" list");
    return {};
  }
  std::vector<SceneEntry> scenes;
  for (const ContentNode& item : list->items) {
    SceneEntry entry;
    const ContentNode* name = item.isObject() ? item.find("name") : nullptr;
    const ContentNode* file = item.isObject() ? item.find("file") : nullptr;
    // Every item is pushed, good or bad, so the size so far is this item's position: the third
    // item reports as "scene 2".
    const int index = static_cast<int>(scenes.size());
    if (!name || !name->isString() || !file || !file->isString()) {
      errors.add(path, item.pos,
                 "scene " + std::to_string(index) + ": expected {\"name\": ..., \"file\": ...}");
    } else {
      entry.name = name->text;
      if (!ContentFiles::normalise(file->text, entry.file, error)) {
        errors.add(path, file->pos, "scene '" + entry.name + "': " + error);
        // An empty file marks the entry as unusable, and validateContent skips it. A path that is
        // well formed but missing is reported and kept.
        entry.file.clear();
      } else if (!files.exists(entry.file)) {
        errors.add(path, file->pos,
                   "scene '" + entry.name + "': no content file '" + entry.file + "'");
      }
      // Looks only at earlier entries, so a pair is reported once, at the later one, which stays
      // in the list.
      for (const SceneEntry& other : scenes) {
        if (other.name == entry.name) {
          errors.add(path, name->pos, "duplicate scene name '" + entry.name + "'");
        }
      }
    }
    scenes.push_back(std::move(entry));
  }
  return SceneList(std::move(scenes));
}

}  // namespace rs
