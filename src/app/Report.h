#pragma once
// The JSON report of a headless run. Same seed and same input give the same bytes: keys are
// written in a fixed order and entities in creation order.

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rs {

class World;

struct ReportPref {
  std::string key;
  std::variant<int, float, std::string> value;
};

// A replayed recording that was cut short: its file, the events it played, and the time of
// the last one.
struct ReplaySummary {
  std::string file;
  std::size_t events = 0;
  bool truncated = false;
  double endedAt = 0.0;
};

// One mission the bot played: its level, "won", "lost" or "running", game seconds from START
// to its end, the hull left (0..1).
struct ReportBotLevel {
  int level = 0;
  std::string outcome;
  double seconds = 0.0;
  double hull = 0.0;
};

struct RunSummary {
  std::string scene;
  std::vector<ReportPref> prefs;
  std::optional<ReplaySummary> replay;
  std::optional<std::vector<ReportBotLevel>> bot;  // when the bot played: the "bot" object
};

std::string buildReport(World& world, const RunSummary& summary);
// Writes the report; false (and `error` set) when the file cannot be written.
bool writeReport(const std::string& path, const std::string& report, std::string& error);

}  // namespace rs
