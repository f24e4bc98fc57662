#pragma once

namespace rs {

class Registry;
void registerAds(Registry& registry);

}  // namespace rs
