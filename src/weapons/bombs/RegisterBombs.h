#pragma once

namespace rs {

class Registry;

// The bomb bay, the stand-alone bomb and the keyboard bomb tester.
void registerBombs(Registry& registry);

}  // namespace rs
