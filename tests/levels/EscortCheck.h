#pragma once
// Whether an escort can arrive at all, in a level that has been loaded and run one frame: its
// way ends inside the mission area and nothing solid stands across a leg of it. Returns one
// line per problem.

#include <string>
#include <vector>

namespace rs {

class GameSession;
struct LevelSurvey;

std::vector<std::string> escortProblems(GameSession& session, const LevelSurvey& survey);

}  // namespace rs
