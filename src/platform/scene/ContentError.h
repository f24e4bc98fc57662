#pragma once
// Problems found in content files, each with the place it was found, printed as
// "FILE:LINE:COLUMN: message" so editors and CI logs can jump to it.

#include <string>
#include <string_view>
#include <vector>

namespace rs {

// 1-based line and column; 0 when the problem concerns the whole file.
struct SourcePos {
  int line = 0;
  int column = 0;
};

struct ContentError {
  std::string file;
  SourcePos pos;
  std::string message;

  std::string text() const;
};

class ContentErrors {
 public:
  void add(std::string_view file, SourcePos pos, std::string message);
  void append(const ContentErrors& other);
  bool empty() const { return list_.empty(); }
  std::size_t size() const { return list_.size(); }
  const std::vector<ContentError>& list() const { return list_; }
  void clear() { list_.clear(); }

 private:
  std::vector<ContentError> list_;
};

}  // namespace rs
