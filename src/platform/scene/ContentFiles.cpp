/*
 * Turns paths written in content into file text without leaving the content folder. normalise
 * checks the spelling of a path alone, without touching the disk; read expects its result, then
 * follows links through resolveInside before opening anything. Failures come back as false plus a
 * message.
 */
#include "platform/scene/ContentFiles.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

namespace rs {

ContentFiles::ContentFiles(std::filesystem::path root) : root_(std::move(root)) {}

// Empty and "." parts are dropped, so "templates//./Turret.json" becomes "templates/Turret.json".
// The parts are views into path, so out must not be the string that path looks at.
bool ContentFiles::normalise(std::string_view path, std::string& out, std::string& error) {
  if (path.empty()) {
    error = "empty file path";
    return false;
  }
  if (path.front() == '/' || path.front() == '\\' || path.find(':') != std::string_view::npos) {
    error = "file path '" + std::string(path) + "' must be relative to the content folder";
    return false;
  }
  if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) {
    error = "file path '" + std::string(path) + "' has characters content paths do not use";
    return false;
  }
  std::vector<std::string_view> parts;
  std::size_t begin = 0;
  // The <= lets a path ending in "/" yield one last empty part, which is skipped; after the final
  // part begin is size + 1 and the loop ends.
  while (begin <= path.size()) {
    std::size_t end = path.find('/', begin);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(begin, end - begin);
    // Refused wherever it stands, even in "a/../b", which would stay inside.
    if (part == "..") {
      error = "file path '" + std::string(path) + "' leaves the content folder";
      return false;
    }
    if (!part.empty() && part != ".") parts.push_back(part);
    begin = end + 1;
  }
  if (parts.empty()) {
    error = "file path '" + std::string(path) + "' names no file";
    return false;
  }
  out.clear();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += '/';
    out += parts[i];
  }
  return true;
}

// True does not promise that read succeeds: read also checks where links lead and how big the file
// is.
bool ContentFiles::exists(const std::string& path) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(root_ / path, ec);
}

bool ContentFiles::resolveInside(const std::string& path, std::filesystem::path& out,
                                 std::string& error) const {
  // Content paths cannot climb out by "..", but a link inside the folder still could.
  std::error_code ec;
  std::filesystem::path root = std::filesystem::weakly_canonical(root_, ec);
  if (!ec) out = std::filesystem::weakly_canonical(root_ / path, ec);
  if (ec) {
    error = "cannot resolve content file '" + path + "' in " + root_.string() + ": " +
            ec.message();
    return false;
  }
  // A trailing separator gives the root path an empty last component, which would match no
  // component of the file's path.
  if (root.filename().empty()) root = root.parent_path();  // a trailing separator
  // Compares whole components, so "/game/content2/a.json" is not taken to be inside
  // "/game/content" as a text prefix test would have it. Reaching the end of the file's path means
  // it resolved to the root itself or to something above it.
  const auto [inRoot, inFile] = std::mismatch(root.begin(), root.end(), out.begin(), out.end());
  if (inRoot != root.end() || inFile == out.end()) {
    error = "content file '" + path + "' leads out of the content folder (to " + out.string() +
            ")";
    return false;
  }
  return true;
}

bool ContentFiles::read(const std::string& path, std::string& text, std::string& error) const {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(root_ / path, ec)) {
    error = "no content file '" + path + "' in " + root_.string();
    return false;
  }
  std::filesystem::path full;
  if (!resolveInside(path, full, error)) return false;
  // No content file comes near this; a bigger one is a mistake, not something to parse.
  constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
  // A failed file_size returns the largest value, so ec has to be checked too; such a file goes on
  // to the open below.
  if (std::filesystem::file_size(full, ec) > kMaxFileBytes && !ec) {
    error = "content file '" + path + "' is larger than 64 MB";
    return false;
  }
  std::ifstream in(full, std::ios::binary);
  if (!in) {
    error = "cannot open content file '" + full.string() + "'";
    return false;
  }
  // An empty file sets the fail bit on buffer, not on in, so it reads as empty text and succeeds.
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) {
    error = "cannot read content file '" + full.string() + "'";
    return false;
  }
  text = std::move(buffer).str();
  return true;
}

}  // namespace rs
