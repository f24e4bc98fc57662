/*
 * Turns command-line arguments into changes to a DesktopOptions the caller has already filled, so
 * options not mentioned keep their values. Unknown arguments are handed back in order instead of
 * being treated as errors. Changes made by valid arguments remain even when another one fails.
 */
#include "platform/app/DesktopOptions.h"

#include <charconv>
#include <string_view>

namespace rs {
namespace {

// The entire text must be a number: "12x" stops early and fails, as do an empty string, a leading
// plus or space, and a value too large for long.
bool parseInt(std::string_view s, long& out) {
  const auto* end = s.data() + s.size();
  const auto r = std::from_chars(s.data(), end, out);
  return r.ec == std::errc() && r.ptr == end;
}

}  // namespace

ParsedArguments parseDesktopArguments(int argc, const char* const* argv, DesktopOptions& options) {
  ParsedArguments result;
  // Keeps the first error only; parsing goes on after a bad value.
  auto fail = [&](std::string message) {
    if (result.error.empty()) result.error = std::move(message);
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) {
        fail(std::string(arg) + " needs a value");
        return false;
      }
      // Takes the next argument whatever it looks like, so "--size --hidden" reads "--hidden" as
      // the size and reports it.
      out = argv[++i];
      return true;
    };
    std::string_view v;
    long n = 0;
    if (arg == "--fullscreen") {
      options.window.fullscreen = true;
    } else if (arg == "--windowed") {
      options.window.fullscreen = false;
    } else if (arg == "--no-vsync") {
      options.window.vsync = false;
    } else if (arg == "--gles") {
      options.window.gles = true;
    } else if (arg == "--hidden") {
      options.window.hidden = true;
    } else if (arg == "--size") {
      if (!value(v)) break;
      const auto x = v.find('x');
      long w = 0;
      long h = 0;
      // Splits at the first x: "1280x720" gives 1280 and 720, while "1280x" and "1x2x3" fail in
      // the second half. Nothing is stored unless both numbers pass.
      if (x == std::string_view::npos || !parseInt(v.substr(0, x), w) || !parseInt(v.substr(x + 1), h) ||
          w < 64 || h < 64 || w > 16384 || h > 16384) {
        fail("--size expects WIDTHxHEIGHT between 64 and 16384, got \"" + std::string(v) + "\"");
      } else {
        options.window.width = static_cast<int>(w);
        options.window.height = static_cast<int>(h);
      }
    } else if (arg == "--fps") {
      if (!value(v)) break;
      if (!parseInt(v, n) || n < 0 || n > 1000) fail("--fps expects 0 to 1000, got \"" + std::string(v) + "\"");
      else options.frameLimit = static_cast<int>(n);
    } else if (arg == "--screenshot") {
      if (!value(v)) break;
      if (v.empty()) fail("--screenshot expects a file name");
      else options.screenshotPath = std::string(v);
    } else if (arg == "--screenshot-frame") {
      if (!value(v)) break;
      if (!parseInt(v, n) || n < 1 || n > 1000000) {
        fail("--screenshot-frame expects a frame number from 1, got \"" + std::string(v) + "\"");
      } else {
        options.screenshotFrame = static_cast<int>(n);
      }
    } else if (arg == "--frames") {
      if (!value(v)) break;
      if (!parseInt(v, n) || n < 1) fail("--frames expects a positive count, got \"" + std::string(v) + "\"");
      else options.maxFrames = n;
    } else {
      result.unused.emplace_back(arg);
    }
  }
  return result;
}

}  // namespace rs
