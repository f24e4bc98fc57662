#pragma once
// A parsed content file: JSON (comments allowed) kept as a tree whose every value and key
// remembers its line and column, so later checks can point at the exact place.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ContentError.h"

namespace rs {

struct ContentMember;

class ContentNode {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Int, Float, String, Array, Object };

  Kind kind = Kind::Null;
  SourcePos pos;
  bool boolean = false;
  std::int64_t integer = 0;
  double number = 0.0;  // also set for Int
  std::string text;
  std::vector<ContentNode> items;       // Array
  std::vector<ContentMember> members;   // Object, in file order

  bool isNumber() const { return kind == Kind::Int || kind == Kind::Float; }
  bool isObject() const { return kind == Kind::Object; }
  bool isArray() const { return kind == Kind::Array; }
  bool isString() const { return kind == Kind::String; }
  // The member named `key` of an object, or null.
  const ContentNode* find(std::string_view key) const;
  const ContentMember* findMember(std::string_view key) const;
};

struct ContentMember {
  std::string key;
  SourcePos keyPos;
  ContentNode value;
};

// "object", "number"... for messages that say what was found.
std::string_view describe(const ContentNode& node);

// Deeper nesting than this is refused: no content needs it and it keeps the reader safe.
constexpr int kMaxContentDepth = 64;

// Parses `text` of the file `file`. On a syntax error the error is added and false returned.
bool parseContent(std::string_view text, std::string_view file, ContentNode& out,
                  ContentErrors& errors);

}  // namespace rs
