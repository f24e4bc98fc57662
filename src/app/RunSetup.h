#pragma once
// What both runners take from the command line before they start a session.

#include <optional>

#include "app/GameSession.h"
#include "app/ScriptedInput.h"

namespace rs {

struct Options;

SessionSetup sessionSetupFrom(const Options& options, bool headless);
// Reads --input when given. False (the reason printed) when the file is bad.
bool loadScriptedInput(const Options& options, std::optional<ScriptedInput>& script);

}  // namespace rs
