/*
 * Reads and parses content files on demand and keeps one document per path, failures included, so
 * that later loads neither read the file nor report it again. gather drives load breadth-first
 * from a starting file and uses forEachFileReference to find the next paths. The pointers handed
 * out lead into documents the set owns and last as long as their entries in the map.
 */
#include "platform/scene/ContentSet.h"

#include <deque>

namespace rs {

const ContentDocument* ContentSet::load(const ContentFiles& files, const std::string& path,
                                        ContentErrors& errors, std::string_view fromFile,
                                        SourcePos fromPos) {
  if (auto it = docs_.find(path); it != docs_.end()) {
    // A failed document stays in the map with ok false, so asking again gives null and adds no
    // second error.
    return it->second->ok ? it->second.get() : nullptr;
  }
  auto doc = std::make_unique<ContentDocument>();
  doc->path = path;
  std::string text;
  std::string error;
  if (!files.read(path, text, error)) {
    if (fromFile.empty()) {
      errors.add(path, SourcePos{}, error);
    } else {
      errors.add(fromFile, fromPos, error);
    }
  } else {
    doc->ok = parseContent(text, path, doc->root, errors);
  }
  // Taken before the move: the document keeps its heap address when its unique_ptr goes into the
  // map.
  const ContentDocument* result = doc->ok ? doc.get() : nullptr;
  docs_.emplace(path, std::move(doc));
  return result;
}

const ContentDocument* ContentSet::addText(const std::string& path, std::string_view text,
                                           ContentErrors& errors) {
  auto doc = std::make_unique<ContentDocument>();
  doc->path = path;
  doc->ok = parseContent(text, path, doc->root, errors);
  const ContentDocument* result = doc->ok ? doc.get() : nullptr;
  // Replaces a document already held at this path, which ends the pointers load or addText gave
  // out for it.
  docs_[path] = std::move(doc);
  return result;
}

bool ContentSet::everyFileRead() const {
  for (const auto& [path, doc] : docs_) {
    if (!doc->ok) return false;
  }
  return true;
}

namespace {

void visitTemplates(const ContentNode& node, const std::function<void(const ContentNode&)>& visit,
                    int depth) {
  if (depth > kMaxContentDepth) return;
  if (node.isObject()) {
    for (const ContentMember& m : node.members) {
      // A "template" that isn't a string falls through to the descent, so references nested inside
      // it are still found.
      if (m.key == "template" && m.value.isString()) {
        visit(m.value);
      } else {
        visitTemplates(m.value, visit, depth + 1);
      }
    }
  } else if (node.isArray()) {
    for (const ContentNode& item : node.items) visitTemplates(item, visit, depth + 1);
  }
}

}  // namespace

void forEachFileReference(const ContentNode& root,
                          const std::function<void(const ContentNode&)>& visit) {
  if (!root.isObject()) return;
  if (const ContentNode* map = root.find("map"); map && map->isString()) visit(*map);
  if (const ContentNode* includes = root.find("includes"); includes && includes->isArray()) {
    for (const ContentNode& item : includes->items) {
      if (item.isString()) visit(item);
    }
  }
  visitTemplates(root, visit, 0);
}

void ContentSet::gather(const ContentFiles& files, const std::string& path, ContentErrors& errors,
                        const std::function<void(std::size_t, std::size_t)>& progress) {
  std::deque<std::string> queue{path};
  // Holds the start and each normalised path met so far, so files that refer to each other are
  // queued once and the loop ends.
  std::map<std::string, bool, std::less<>> seen{{path, true}};
  std::size_t done = 0;
  while (!queue.empty()) {
    const std::string current = queue.front();
    queue.pop_front();
    const ContentDocument* doc = load(files, current, errors);
    ++done;
    if (doc) {
      forEachFileReference(doc->root, [&](const ContentNode& ref) {
        std::string normal;
        std::string error;
        // Bad paths are reported where they are used, when the scene is built.
        if (!ContentFiles::normalise(ref.text, normal, error)) return;
        if (seen.emplace(normal, true).second) {
          // Read it now so a missing file is reported at the place that names it.
          if (!load(files, normal, errors, current, ref.pos)) {
            // A failed file never enters the queue, so it is counted here. With one missing and
            // one good reference the first round reports (2, 3) and the second (3, 3).
            ++done;
            return;
          }
          queue.push_back(normal);
        }
      });
    }
    if (progress) progress(done, done + queue.size());
  }
}

}  // namespace rs
