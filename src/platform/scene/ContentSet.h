#pragma once
// The parsed files one scene needs: the scene file, its map and includes and every template
// they place, read once and shared. A background load gathers the whole set on a worker
// thread; building then finds every file already parsed.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/ContentError.h"
#include "platform/scene/ContentFiles.h"
#include "platform/scene/ContentNode.h"

namespace rs {

struct ContentDocument {
  std::string path;
  ContentNode root;
  bool ok = false;  // read and parsed
};

class ContentSet {
 public:
  // The document at `path` (normalised), read and parsed on first use. A file that cannot be
  // read is reported once, at the place that referred to it (`fromFile`, `fromPos`), or in
  // the file itself when nothing referred to it. Null when it could not be read or parsed.
  const ContentDocument* load(const ContentFiles& files, const std::string& path,
                              ContentErrors& errors, std::string_view fromFile = {},
                              SourcePos fromPos = {});

  // Parses `text` as the document at `path` (content made in memory, the fuzzer).
  const ContentDocument* addText(const std::string& path, std::string_view text,
                                 ContentErrors& errors);

  // Loads `path` and, transitively, every file it refers to. `progress(done, known)` is
  // called after each file.
  void gather(const ContentFiles& files, const std::string& path, ContentErrors& errors,
              const std::function<void(std::size_t, std::size_t)>& progress = {});

  std::size_t size() const { return docs_.size(); }
  // False when some file asked for could not be read or parsed.
  bool everyFileRead() const;

 private:
  std::map<std::string, std::unique_ptr<ContentDocument>, std::less<>> docs_;
};

// Calls `visit(path node)` for every file reference in a scene or template document: the
// "map", the "includes" and every "template" value.
void forEachFileReference(const ContentNode& root,
                          const std::function<void(const ContentNode&)>& visit);

}  // namespace rs
