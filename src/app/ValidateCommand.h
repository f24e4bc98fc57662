#pragma once

#include <string>

namespace rs {

// `--validate-content [DIR]`: lists every problem as FILE:LINE:COLUMN: message; returns the
// exit status (1 when there was any, 0 otherwise).
int runContentValidation(const std::string& dir);

}  // namespace rs
