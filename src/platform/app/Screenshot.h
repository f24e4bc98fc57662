#pragma once
// Writing the screen to a PNG file.

#include <cstdint>
#include <string>
#include <vector>

namespace rs {

// RGBA rows, top row first. Returns an empty string, or what went wrong naming the file.
std::string writePng(const std::string& path, int width, int height,
                     const std::vector<std::uint8_t>& rgba);

}  // namespace rs
