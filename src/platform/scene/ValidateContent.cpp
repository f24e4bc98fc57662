/*
 * Checks a content folder by building each scene in the list, then each template file, in one
 * World that is emptied after every build, and last loading the data assets. Builders and the list
 * reader collect problems in one ContentErrors, the library's own are added at the end, and the
 * result goes to the caller as text lines without repeats.
 */
#include "platform/scene/ValidateContent.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/World.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/ContentSet.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneList.h"

namespace rs {

namespace {

std::vector<std::string> filesUnder(const std::filesystem::path& root, const char* folder) {
  std::vector<std::string> out;
  std::error_code ec;
  const std::filesystem::path dir = root / folder;
  // A missing folder gives an empty result, so content without templates is not an error.
  if (!std::filesystem::is_directory(dir, ec)) return out;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().extension() == ".json") {
      // Lexically: a linked file goes by its own name, and reading it checks where it leads.
      out.push_back(it->path().lexically_relative(root).generic_string());
    }
  }
  // Directory iteration has no specified order; sorting keeps the build order, and so the order of
  // the reported lines, stable between runs.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

bool validateContent(const Registry& registry, const std::string& dir,
                     std::vector<std::string>& errors,
                     const std::function<void(ContentLibrary&)>& addProviders) {
  const std::size_t before = errors.size();
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    errors.push_back(dir + ":0:0: no content folder");
    return false;
  }
  ContentLibrary library(registry, dir);
  if (addProviders) addProviders(library);
  ContentErrors found;
  const SceneList list = SceneList::read(library.files(), kSceneListFile, found);

  // Entities are built hidden and never shown, so no game code runs.
  World world(registry);
  ContentSet set;
  for (int i = 0; i < list.count(); ++i) {
    const SceneEntry& entry = *list.at(i);
    // SceneList::read has already reported both cases, so building here would only add a second
    // error for the same entry.
    if (entry.file.empty() || !library.files().exists(entry.file)) continue;
    SceneBuilder builder(world, library, set, found);
    builder.buildScene(entry.file, i);
    // Must run before world.clear(): the builder's queued fields point at components of the
    // entities just built.
    builder.finish(false);
    world.clear();
  }
  for (const std::string& path : filesUnder(dir, "templates")) {
    SceneBuilder builder(world, library, set, found);
    builder.buildTemplate(path, 0);
    builder.finish(false);
    world.clear();
  }
  library.loadAllDataAssets();
  found.append(library.errors());

  // One line per problem, even when several scenes share the file that has it.
  std::vector<std::string> lines;
  for (const ContentError& e : found.list()) lines.push_back(e.text());
  std::vector<std::string> unique;
  for (std::string& line : lines) {
    // Keeps the first of equal lines in the order found, which sorting would lose.
    if (std::find(unique.begin(), unique.end(), line) == unique.end()) unique.push_back(line);
  }
  errors.insert(errors.end(), unique.begin(), unique.end());
  // Compares with the count on entry, so lines the caller already had do not count: 2 before and 2
  // after is true.
  return errors.size() == before;
}

}  // namespace rs
