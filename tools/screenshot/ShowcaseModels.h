#pragma once
// The showcase's low-poly helicopter and tank, composed of primitive parts.

#include <memory>

namespace rs {

class Model;

std::shared_ptr<Model> makeHelicopterModel();
std::shared_ptr<Model> makeTankModel();

}  // namespace rs
