#pragma once
// What a run of the real executable left: its exit status, and the files it wrote.

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace rs::test {

// std::system's result as the game's exit status; -1 when it did not exit (a signal).
inline int exitStatus(int systemResult) {
  return WIFEXITED(systemResult) ? WEXITSTATUS(systemResult) : -1;
}

inline std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace rs::test
