/*
 * Drops the alpha channel of an RGBA picture and writes the rest as an RGB PNG, reporting failure
 * as text.
 */
#include "platform/app/Screenshot.h"

#include <stb_image_write.h>

namespace rs {

std::string writePng(const std::string& path, int width, int height,
                     const std::vector<std::uint8_t>& rgba) {
  // Widening before multiplying keeps large sizes from overflowing int. A 2x2 picture needs 16
  // bytes; surplus bytes are ignored.
  if (width <= 0 || height <= 0 ||
      rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    return "no picture to write to " + path;
  }
  // Opaque PNG: the alpha the GL picture holds is blending leftovers, not transparency.
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  for (std::size_t i = 0, j = 0; j < rgb.size(); i += 4, j += 3) {
    rgb[j] = rgba[i];
    rgb[j + 1] = rgba[i + 1];
    rgb[j + 2] = rgba[i + 2];
  }
  if (!stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3)) {
    return "cannot write the screenshot " + path;
  }
  return {};
}

}  // namespace rs
