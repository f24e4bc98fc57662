// difficulty: the table of what every level asks of the player.
//   difficulty [--content DIR]                  prints the table
//   difficulty [--content DIR] --write FILE     rewrites the table between FILE's markers
//   difficulty [--content DIR] --check FILE     exits 1 when FILE's table is not the content's
//   difficulty [--content DIR] --explain N      what makes up level N's figures
//   difficulty --shooters FILE --heli NAME      the shooters of a scene file, as JSON lines
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "difficulty/DifficultyTable.h"

namespace {

// Returns 2, so a caller can tell a wrong command line from the 1 that stands for a failed run or
// a stale table.
int usage() {
  std::fprintf(stderr,
               "usage: difficulty [--content DIR] [--facts FILE] [--write FILE | --check FILE | --explain LEVEL |\n"
               "                  --shooters SCENE_FILE [--heli NAME]]\n");
  return 2;
}

// Binary mode keeps line endings as they are, which matters because main compares the whole
// document with its updated form. When the file cannot be opened, text is left alone.
bool readAll(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

}  // namespace

// Options are read first, then one mode runs: the shooter listing, the explanation of a level, or
// the table, which is printed, checked or written. The compiled-in content and facts paths apply
// unless an option replaces them.
int main(int argc, char** argv) {
  std::string content = RS_DIFFICULTY_CONTENT_DIR;
  std::string facts = RS_DIFFICULTY_FACTS;
  std::string write, check, shooters, heli = "Cobra";
  int explain = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Every option takes a value, so an option in last place has none and is refused here. This
    // also makes the argv[++i] reads below stay in range.
    if (i + 1 >= argc) return usage();
    if (arg == "--content") {
      content = argv[++i];
    } else if (arg == "--facts") {
      facts = argv[++i];
    } else if (arg == "--write") {
      write = argv[++i];
    } else if (arg == "--check") {
      check = argv[++i];
    } else if (arg == "--shooters") {
      shooters = argv[++i];
    } else if (arg == "--heli") {
      heli = argv[++i];
    } else if (arg == "--explain") {
      explain = std::atoi(argv[++i]);
    } else {
      return usage();
    }
  }
  // Both modes name the target file, and only one of them may change it.
  if (!write.empty() && !check.empty()) return usage();
  try {
    // Handled before the report is built, as the listing needs only the one scene file.
    if (!shooters.empty()) {
      std::fputs(rs::shooterLines(content, facts, shooters, heli).c_str(), stdout);
      return 0;
    }
    const rs::DifficultyReport report = rs::buildDifficulty(content, facts);
    // Problems go to stderr and do not stop the run, so the table on stdout can still be
    // redirected.
    for (const std::string& p : report.problems) std::fprintf(stderr, "difficulty: %s\n", p.c_str());
    if (explain > 0) {
      for (const rs::DifficultyRow& row : report.rows) {
        if (row.level != explain) continue;
        std::printf("level %d with the %s\nkills, in the order flown:\n", row.level, row.helicopter.c_str());
        for (const std::string& k : row.kills) std::printf("  %s\n", k.c_str());
        std::printf("shooters reaching the route (%.1f hull points a second):\n", row.dps);
        for (const std::string& t : row.threats) std::printf("  %s\n", t.c_str());
      }
      return 0;
    }
    const std::string table = rs::formatTable(report.rows);
    // At most one of the two is set, so this is the file to work on, or empty when the table is
    // just printed.
    const std::string target = write.empty() ? check : write;
    if (target.empty()) {
      std::fputs(table.c_str(), stdout);
      return 0;
    }
    std::string document, updated, error;
    if (!readAll(target, document)) {
      std::fprintf(stderr, "difficulty: %s cannot be read\n", target.c_str());
      return 1;
    }
    if (!rs::replaceTable(document, table, updated, error)) {
      std::fprintf(stderr, "difficulty: %s: %s\n", target.c_str(), error.c_str());
      return 1;
    }
    // Checking makes the same replacement as writing but only compares: equal text means the
    // file's table is current.
    if (!check.empty()) {
      if (updated == document) return 0;
      std::fprintf(stderr,
                   "difficulty: the table in %s is not the content's; run difficulty --write %s\n",
                   target.c_str(), target.c_str());
      return 1;
    }
    // A file that already holds this table is not opened for writing, so its modification time
    // stays.
    if (updated != document) {
      std::ofstream out(target, std::ios::binary | std::ios::trunc);
      out << updated;
      if (!out) {
        std::fprintf(stderr, "difficulty: %s cannot be written\n", target.c_str());
        return 1;
      }
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "difficulty: %s\n", e.what());
    return 1;
  }
}
