/*
 * Starts xdg-open, except in Emscripten builds, for addresses that pass the URL policy, and keeps
 * the process ids of started openers. Each call first collects finished children without blocking,
 * then checks the address, then spawns. A refusal or failed start returns false, with a line to
 * the log if there is one.
 */
#include "platform/app/UrlOpener.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#if !defined(__EMSCRIPTEN__)
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#endif

#include "platform/app/UrlPolicy.h"

#if !defined(__EMSCRIPTEN__)
extern char** environ;
#endif

namespace rs {

std::string refusedUrlLine(std::string_view url) {
  constexpr std::size_t kShown = 120;
  std::string shown(url.substr(0, kShown));
  for (char& c : shown) {
    // Where char is signed, bytes from 0x80 up would be negative and pass for control characters.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) c = '?';
  }
  if (url.size() > kShown) shown += "...";
  return "refused to open \"" + shown + "\": only https addresses are opened";
}

UrlOpener::~UrlOpener() { reap(); }

void UrlOpener::reap() {
#if !defined(__EMSCRIPTEN__)
  std::erase_if(children_, [](int pid) {
    int status = 0;
    // WNOHANG gives 0 for a child still running, which therefore stays listed.
    return ::waitpid(pid, &status, WNOHANG) != 0;  // finished, or no longer ours
  });
#endif
}

bool UrlOpener::open(std::string_view url, const UrlLog& log) {
  reap();
  if (!isOpenableUrl(url)) {
    if (log) log(refusedUrlLine(url));
    return false;
  }
#if defined(__EMSCRIPTEN__)
  if (log) log("opening web addresses is not available here");
  return false;
#else
  std::string program = "xdg-open";
  // A string_view need not end in a null and argv wants writable strings, hence the copies.
  std::string address(url);
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    if (log) log("could not start xdg-open: " + std::string(std::strerror(error)));
    return false;
  }
  children_.push_back(static_cast<int>(pid));
  return true;
#endif
}

}  // namespace rs
