// Opens the renderer's sample scene in a window; with --screenshot FILE writes one frame to a
// PNG and quits. Takes the game's window options (--size, --fps, --frames, --fullscreen...).
//   render_showcase --screenshot shot.png --size 1280x720
//   render_showcase --models 500

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/Launcher.h"
#include "platform/app/DesktopApp.h"
#include "platform/core/Entity.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/render/RegisterRender.h"
#include "screenshot/Showcase.h"

int main(int argc, char** argv) {
  rs::ShowcaseOptions scene;
  std::vector<std::string_view> args;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg != "--models") {
      args.push_back(arg);
      continue;
    }
    const std::string_view v = i + 1 < argc ? std::string_view(argv[++i]) : std::string_view();
    const auto r = std::from_chars(v.data(), v.data() + v.size(), scene.models);
    if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size() || scene.models < 0) {
      std::fprintf(stderr, "render_showcase: --models expects a count, got \"%.*s\"\n",
                   static_cast<int>(v.size()), v.data());
      return 2;
    }
  }
  const rs::ParseResult parsed = rs::parseCommandLine(args);
  if (!parsed.ok()) {
    std::fprintf(stderr, "render_showcase: %s\n", parsed.error.c_str());
    return 2;
  }
  rs::Registry registry;
  rs::registerRender(registry);
  rs::World world(registry);
  rs::buildShowcase(world, scene);
  return rs::runDesktop(world, rs::desktopOptionsFrom(parsed.options));
}
