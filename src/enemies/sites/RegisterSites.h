#pragma once

namespace rs {

class Registry;
void registerSites(Registry& registry);

}  // namespace rs
