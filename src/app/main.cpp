// rotorstrike: the game's entry point. Parses the command line and launches the game in a
// window or headless, or checks the content.

#include <cstdio>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/Launcher.h"
#include "app/Version.h"
#include "app/ValidateCommand.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  const rs::ParseResult parsed = rs::parseCommandLine(args);
  if (!parsed.ok()) {
    std::fprintf(stderr, "rotorstrike: %s\n\n%s", parsed.error.c_str(), rs::usage().c_str());
    return 2;
  }
  const rs::Options& options = parsed.options;
  if (options.help) {
    std::fputs(rs::usage().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("rotorstrike %s\n", rs::kGameVersion);
    return 0;
  }
  if (options.validateContent) return rs::runContentValidation(*options.validateContent);
  return rs::launch(options);
}
