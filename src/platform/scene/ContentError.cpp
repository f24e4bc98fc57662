/*
 * Formats content problems for printing and collects them in the order they are added.
 */
#include "platform/scene/ContentError.h"

namespace rs {

// A problem with a whole file prints its zeros, as in "a.json:0:0: message".
std::string ContentError::text() const {
  return file + ":" + std::to_string(pos.line) + ":" + std::to_string(pos.column) + ": " +
         message;
}

void ContentErrors::add(std::string_view file, SourcePos pos, std::string message) {
  list_.push_back(ContentError{std::string(file), pos, std::move(message)});
}

void ContentErrors::append(const ContentErrors& other) {
  list_.insert(list_.end(), other.list_.begin(), other.list_.end());
}

}  // namespace rs
