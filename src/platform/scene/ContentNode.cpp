/*
 * Turns JSON text into a ContentNode tree in which values carry a line and column, and offers
 * lookup by key over the result. parseContent runs nlohmann's event reader over counting
 * iterators, which tell TreeBuilder how many bytes have been read. The builder works out positions
 * by stepping back from that count. Open lists and objects wait on a stack, and each moves into
 * its parent when it closes; the outermost value becomes the root. A syntax error or too much
 * nesting is added to the errors and stops the reading.
 */
#include "platform/scene/ContentNode.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

namespace rs {

// Scans in file order, so with a repeated key the first one wins: {"a": 1, "a": 2} gives 1. The
// pointer goes into `members` and dies when that vector is changed. A node that is not an object
// has no members and gives null.
const ContentMember* ContentNode::findMember(std::string_view key) const {
  for (const ContentMember& m : members) {
    if (m.key == key) return &m;
  }
  return nullptr;
}

// A null result means the key is absent; a key written with the value null gives a node of kind
// Null instead.
const ContentNode* ContentNode::find(std::string_view key) const {
  const ContentMember* m = findMember(key);
  return m ? &m->value : nullptr;
}

std::string_view describe(const ContentNode& node) {
  switch (node.kind) {
    case ContentNode::Kind::Null: return "null";
    case ContentNode::Kind::Bool: return "a boolean";
    case ContentNode::Kind::Int: return "an integer";
    case ContentNode::Kind::Float: return "a number";
    case ContentNode::Kind::String: return "a string";
    case ContentNode::Kind::Array: return "a list";
    case ContentNode::Kind::Object: return "an object";
  }
  return "a value";
}

namespace {

// Walks the text for nlohmann's reader while noting how far it has read, which is where the
// token just reported ends.
class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  // The count is held by pointer because the reader copies its iterators: all copies must write to
  // the one counter.
  CountingIterator(const char* p, std::size_t* consumed, const char* base)
      : p_(p), consumed_(consumed), base_(base) {}
  reference operator*() const { return *p_; }
  CountingIterator& operator++() {
    ++p_;
    *consumed_ = static_cast<std::size_t>(p_ - base_);
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator old = *this;
    ++*this;
    return old;
  }
  friend bool operator!=(const CountingIterator& a, const CountingIterator& b) {
    return a.p_ != b.p_;
  }

 private:
  const char* p_;
  std::size_t* consumed_;
  const char* base_;
};

class TreeBuilder {
 public:
  using json = nlohmann::json;

  TreeBuilder(std::string_view text, std::string_view file, ContentErrors& errors)
      : text_(text), file_(file), errors_(errors) {
    // Newline offsets are gathered in rising order, which the binary search in at() relies on.
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n') lineEnds_.push_back(i);
    }
  }

  // Offset one past the last byte read. Public so that parseContent can hand its address to the
  // iterators.
  std::size_t consumed = 0;

  bool null() { return scalar(ContentNode{}); }
  bool boolean(bool v) {
    ContentNode n;
    n.kind = ContentNode::Kind::Bool;
    n.boolean = v;
    return scalar(std::move(n));
  }
  // nlohmann sends negative whole numbers here and the others to number_unsigned.
  bool number_integer(json::number_integer_t v) {
    ContentNode n;
    n.kind = ContentNode::Kind::Int;
    n.integer = v;
    n.number = static_cast<double>(v);
    return scalar(std::move(n));
  }
  bool number_unsigned(json::number_unsigned_t v) {
    ContentNode n;
    // 9223372036854775807 still fits and stays an Int; one more becomes a Float, with `integer`
    // left at 0 and the value, rounded to a double, in `number`.
    if (v <= static_cast<json::number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
      n.kind = ContentNode::Kind::Int;
      n.integer = static_cast<std::int64_t>(v);
    } else {
      n.kind = ContentNode::Kind::Float;
    }
    n.number = static_cast<double>(v);
    return scalar(std::move(n));
  }
  bool number_float(json::number_float_t v, const std::string& /*raw*/) {
    ContentNode n;
    n.kind = ContentNode::Kind::Float;
    n.number = v;
    return scalar(std::move(n));
  }
  bool string(std::string& v) {
    ContentNode n;
    n.kind = ContentNode::Kind::String;
    n.text = std::move(v);
    return scalar(std::move(n));
  }
  // Part of the interface nlohmann expects; JSON text has no binary values.
  bool binary(json::binary_t& /*v*/) { return scalar(ContentNode{}); }

  bool start_object(std::size_t /*elements*/) { return open(ContentNode::Kind::Object); }
  bool end_object() { return close(); }
  bool start_array(std::size_t /*elements*/) { return open(ContentNode::Kind::Array); }
  bool end_array() { return close(); }

  bool key(std::string& k) {
    // The reader stands just past the closing quote: step back to the opening one.
    const std::size_t length = k.size() + 2;
    const std::size_t start = consumed >= length ? consumed - length : 0;
    // The member goes in with a Null value, which place() overwrites once the value has been read.
    stack_.back().members.push_back(ContentMember{std::move(k), at(start), ContentNode{}});
    return true;
  }

  bool parse_error(std::size_t position, const std::string& /*token*/,
                   const nlohmann::detail::exception& ex) {
    std::string message = ex.what();
    // Drop nlohmann's own "[json.exception...] parse error at line 1, column 2: " prefix;
    // the position is ours.
    if (auto col = message.find("column "); col != std::string::npos) {
      if (auto colon = message.find(": ", col); colon != std::string::npos) {
        message = message.substr(colon + 2);
      }
    } else if (auto bracket = message.find("] "); bracket != std::string::npos) {
      message = message.substr(bracket + 2);
    }
    // `position` counts from one and offsets from zero; the test keeps a zero from wrapping round.
    errors_.add(file_, at(position > 0 ? position - 1 : 0), "malformed file: " + message);
    return false;
  }

  bool tooDeep() const { return tooDeep_; }
  ContentNode& root() { return root_; }

 private:
  SourcePos at(std::size_t offset) const {
    auto it = std::lower_bound(lineEnds_.begin(), lineEnds_.end(), offset);
    const std::size_t line = static_cast<std::size_t>(it - lineEnds_.begin());
    const std::size_t lineStart = line == 0 ? 0 : lineEnds_[line - 1] + 1;
    return SourcePos{static_cast<int>(line + 1), static_cast<int>(offset - lineStart + 1)};
  }
  // Where the token that was just read began (the reader is one past its end, or two for
  // numbers, which need a look-ahead character).
  SourcePos here() const { return at(consumed > 0 ? consumed - 1 : 0); }

  bool open(ContentNode::Kind kind) {
    // The stack holds the containers still open, so 64 may be nested and the 65th is refused.
    // Returning false makes the reader stop.
    if (static_cast<int>(stack_.size()) >= kMaxContentDepth) {
      errors_.add(file_, here(),
                  "malformed file: nesting deeper than " + std::to_string(kMaxContentDepth) +
                      " levels");
      tooDeep_ = true;
      return false;
    }
    ContentNode n;
    n.kind = kind;
    n.pos = here();
    stack_.push_back(std::move(n));
    return true;
  }

  // The finished node must leave the stack before place() runs, since place() takes the top of the
  // stack as the parent.
  bool close() {
    ContentNode done = std::move(stack_.back());
    stack_.pop_back();
    return place(std::move(done));
  }

  bool scalar(ContentNode n) {
    n.pos = at(scalarStart(n));
    return place(std::move(n));
  }

  // Where the scalar just read begins, found back from its end, so values are reported at
  // their first character. The reader stands one past a string's closing quote or a literal's
  // last letter; past a number it has also read the character that ended it (unless the text
  // ended there).
  std::size_t scalarStart(const ContentNode& n) const {
    const auto isNumberChar = [](char c) {
      return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    };
    const std::size_t end = std::min(consumed, text_.size());
    // Clamped at 0, as the offsets are unsigned and would wrap.
    const auto back = [end](std::size_t length) { return end >= length ? end - length : 0; };
    switch (n.kind) {
      case ContentNode::Kind::Int:
      case ContentNode::Kind::Float: {
        std::size_t start = end;
        // Steps over the look-ahead character, except when the text ends with the number itself.
        // For 12 in "[12, 3]" the reader stands at 4, past the comma: this gives 3, and the loop
        // below walks back over both digits to 1.
        if (start > 0 && !(start == text_.size() && isNumberChar(text_[start - 1]))) --start;
        while (start > 0 && isNumberChar(text_[start - 1])) --start;
        return start;
      }
      case ContentNode::Kind::String:
        // Back from the closing quote to the first quote that is not escaped.
        for (std::size_t i = back(2); i > 0; --i) {
          if (text_[i] != '"') continue;
          // A quote after an odd number of backslashes is escaped and part of the string; after an
          // even number the backslashes pair up and the quote is the opening one.
          std::size_t slashes = 0;
          while (slashes < i && text_[i - 1 - slashes] == '\\') ++slashes;
          if (slashes % 2 == 0) return i;
        }
        // The loop stops before offset 0, so a string that opens the text ends up here.
        return 0;
      case ContentNode::Kind::Bool: return back(n.boolean ? 4 : 5);
      default: return back(4);  // null
    }
  }

  // With no container open, the value is the whole document. Otherwise it joins the list on top of
  // the stack, or fills the member that key() added last.
  bool place(ContentNode n) {
    if (stack_.empty()) {
      root_ = std::move(n);
      return true;
    }
    ContentNode& parent = stack_.back();
    if (parent.kind == ContentNode::Kind::Array) {
      parent.items.push_back(std::move(n));
    } else if (!parent.members.empty()) {
      parent.members.back().value = std::move(n);
    }
    return true;
  }

  // Views, not copies: the text and file name must outlive the builder.
  std::string_view text_;
  std::string_view file_;
  ContentErrors& errors_;
  std::vector<std::size_t> lineEnds_;
  std::vector<ContentNode> stack_;
  ContentNode root_;
  bool tooDeep_ = false;
};

}  // namespace

bool parseContent(std::string_view text, std::string_view file, ContentNode& out,
                  ContentErrors& errors) {
  TreeBuilder builder(text, file, errors);
  const char* base = text.data();
  CountingIterator first(base, &builder.consumed, base);
  CountingIterator last(base + text.size(), &builder.consumed, base);
  // The `true` before the comment flag is strict mode: anything but blanks and comments after the
  // first value is an error.
  const bool ok = nlohmann::json::sax_parse(first, last, &builder, nlohmann::json::input_format_t::json,
                                            true, /*ignore_comments=*/true);
  if (!ok || builder.tooDeep()) return false;
  // `out` is assigned on success alone; after a failure it keeps what it held.
  out = std::move(builder.root());
  return true;
}

}  // namespace rs
