#pragma once

namespace rs {

class Registry;
void registerTurrets(Registry& registry);

}  // namespace rs
