#pragma once
// The content check behind `rotorstrike --validate-content [DIR]`: builds every scene of the
// scene list, every template and every data asset without running any game code, and lists
// every problem as "FILE:LINE:COLUMN: message".

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/SceneList.h"

namespace rs {

class Registry;
class ContentLibrary;

// Adds one line per problem to `errors`; true when there was none. `addProviders` lets the
// app offer the models, clips and sprites of its libraries, so their names are checked too;
// references to kinds nobody provides are then reported as errors.
bool validateContent(const Registry& registry, const std::string& dir,
                     std::vector<std::string>& errors,
                     const std::function<void(ContentLibrary&)>& addProviders = {});

}  // namespace rs
