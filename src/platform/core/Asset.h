#pragma once
// Shared data objects referenced by components (helicopter data, weapon data, models, clips).
// One instance is shared by every holder, so a value written at run time is seen by all of
// them until the game quits.

#include <memory>
#include <string>

namespace rs {

class Asset {
 public:
  Asset() = default;
  Asset(const Asset&) = default;
  Asset& operator=(const Asset&) = default;
  virtual ~Asset() = default;

  std::string assetName;
};

template <class T>
using AssetRef = std::shared_ptr<T>;

}  // namespace rs
