#pragma once
// The JSON report of a headless run. Same seed and same input give the same bytes: keys are
// written in a fixed order and entities in creation order.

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
};

std::string buildReport(World& world, const RunSummary& summary);
// With the bot's missions, when the bot played: the report's "bot" object.
std::string buildReport(World& world, const RunSummary& summary,
                        const std::optional<std::vector<ReportBotLevel>>& bot);
// Writes the report; false (and `error` set) when the file cannot be written.
bool writeReport(const std::string& path, const std::string& report, std::string& error);

}  // namespace rs
