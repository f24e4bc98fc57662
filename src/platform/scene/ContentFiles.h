#pragma once
// Reading content files by their path inside the content folder. Paths come from content
// files, so they are checked: no absolute paths, no way out of the folder.

#include <filesystem>
#include <string>
#include <string_view>

namespace rs {

class ContentFiles {
 public:
  explicit ContentFiles(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  // Normalises a path written in content ("templates/Turret.json"); false with a message when
  // it is absolute or leaves the folder.
  static bool normalise(std::string_view path, std::string& out, std::string& error);
  // Reads the whole file at a normalised path; false with a message when it cannot, or when
  // a link on the way leads out of the folder.
  bool read(const std::string& path, std::string& text, std::string& error) const;
  bool exists(const std::string& path) const;

 private:
  // Where the file at a normalised path really is, links followed; false with a message when
  // that is outside the (equally resolved) content folder.
  bool resolveInside(const std::string& path, std::filesystem::path& out,
                     std::string& error) const;

  std::filesystem::path root_;
};

}  // namespace rs
