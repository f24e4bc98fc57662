// Opens the renderer's sample scene in a window; with --screenshot FILE writes one frame to a
// PNG and quits. Also takes the desktop options (--size, --fps, --frames, --fullscreen...).
//   render_showcase --screenshot shot.png --size 1280x720
//   render_showcase --models 500

#include <charconv>
#include <cstdio>
#include <string>

#include "platform/app/DesktopApp.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/render/RegisterRender.h"
#include "screenshot/Showcase.h"

int main(int argc, char** argv) {
  rs::DesktopOptions options;
  const rs::ParsedArguments parsed = rs::parseDesktopArguments(argc, argv, options);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "render_showcase: %s\n", parsed.error.c_str());
    return 2;
  }
  rs::ShowcaseOptions scene;
  for (std::size_t i = 0; i < parsed.unused.size(); ++i) {
    const std::string& arg = parsed.unused[i];
    if (arg == "--models" && i + 1 < parsed.unused.size()) {
      const std::string& v = parsed.unused[++i];
      const auto r = std::from_chars(v.data(), v.data() + v.size(), scene.models);
      if (r.ec != std::errc() || r.ptr != v.data() + v.size() || scene.models < 0) {
        std::fprintf(stderr, "render_showcase: --models expects a count, got \"%s\"\n", v.c_str());
        return 2;
      }
    } else {
      std::fprintf(stderr, "render_showcase: unknown option %s\n", arg.c_str());
      return 2;
    }
  }
  rs::Registry registry;
  rs::registerRender(registry);
  rs::World world(registry);
  rs::buildShowcase(world, scene);
  return rs::runDesktop(world, options);
}
