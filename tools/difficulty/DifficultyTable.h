#pragma once
// The difficulty of every level as one table: what each asks of the player and with which
// helicopter he can have come to it. The game's README keeps it between two marker lines.

#include <filesystem>
#include <string>
#include <vector>

namespace rs {

struct DifficultyRow {
  int level = 0;
  std::string map;
  std::string mission;  // "kill", "escort" or "free"
  int killTarget = 0;
  int killsHeld = 0;    // kill-counting units the level holds, spawned ones included
  std::string enemies;  // "nest 2, SAM 1, wave 4"
  double enemyHealth = 0.0;
  double dps = 0.0;     // hull points a second from the shooters that reach the route
  int pickups = 0;
  long long levelBonus = 0;
  long long balance = 0;  // dollars at the start of the level
  std::string helicopter;
  double hull = 0.0;
  double firepower = 0.0;    // against this level's cheapest kill set, points a second
  double hullSeconds = 0.0;  // infinite when nothing reaches the route
  double workSeconds = 0.0;  // infinite when nothing the helicopter fires hurts a target
  std::vector<std::string> threats;  // each shooter counted in `dps`: what, where, how much
  std::vector<std::string> kills;    // the cheapest kill set, in the order flown
};

struct DifficultyReport {
  std::vector<DifficultyRow> rows;
  std::vector<std::string> problems;
};

// Surveys levels 1..`lastLevel` of the content's scene list. Throws std::runtime_error when
// the facts file or the scene list cannot be read.
DifficultyReport buildDifficulty(const std::filesystem::path& contentDir,
                                 const std::filesystem::path& factsFile, int lastLevel = 30);

// Every shooter of a scene `file` that fires at the player, as JSON lines (class, position,
// reach, interval, projectile tag and what one hit costs the helicopter `heli`), for the
// crossings that measure how much of the enemy's fire lands.
std::string shooterLines(const std::filesystem::path& contentDir,
                         const std::filesystem::path& factsFile, const std::string& file,
                         const std::string& heli);

struct Facts;
struct LevelSurvey;
struct Helicopter;

// The hull points a second that land at the route's worst point: the route walked in short
// steps, each counting the shooters that reach it, less those whose placement the player has
// already shot down; each shooter's share of hits from the facts. `threats` gets a line for
// each shooter counted there.
double routeDps(const Facts& facts, const LevelSurvey& survey, const Helicopter& heli,
                std::vector<std::string>& threats);
// Seconds of firing the helicopter needs for the cheapest kill set, the guided missiles spent
// first on the toughest of it; `health` gets the set's hit points. Infinite when nothing the
// helicopter fires hurts one of the kills.
double workSeconds(const LevelSurvey& survey, const Helicopter& heli, double& health);

// The Markdown table, header included, one line per row.
std::string formatTable(const std::vector<DifficultyRow>& rows);

// The score the curve is judged on: the hull points the work costs at the level's fire.
double difficultyScore(const DifficultyRow& row);

// The rules of the curve: each a line naming the level and the rule it breaks.
struct CurveRules {
  double maxRise = 1.6;     // a level's score at most this times the one before
  double minRatio = 0.75;   // and not below this times it
  double hullMargin = 1.5;  // hull seconds at least this times the work seconds
};
std::vector<std::string> curveProblems(const std::vector<DifficultyRow>& rows,
                                       const CurveRules& rules = {});

extern const char* const kTableBegin;
extern const char* const kTableEnd;
// `document` with the text between the marker lines replaced by `table`; false with a
// message when the markers are missing or out of order.
bool replaceTable(const std::string& document, const std::string& table, std::string& out,
                  std::string& error);

}  // namespace rs
