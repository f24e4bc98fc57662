#pragma once
// The mission HUD as the player's parts see it. The HUD (`UIGameController`) sits in the
// mission folder above the player and derives from this class: what the flight, the
// alternative controller, the radar camera and the hull read from it, and the flight buttons
// it shares with the flight, are declared here, so the player reaches the HUD only through
// this header.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"

namespace rs {

class FlightHud : public Component {
 public:
  static inline std::int32_t speed = 0;  // boost speed of the current helicopter type
  bool ison = false;                     // the pause or abort panel is up
  std::int32_t max = 60;                 // the level's height ceiling and floor
  std::int32_t min = 20;
  Ref<Image> hit_image;                  // the hit flash, shown for a moment on each hit

  static inline Ref<FlightHud> instance;  // the current HUD

  // Sets the boost speed and duration for the current helicopter type; the flight asks for
  // it again when it starts.
  virtual void Boster_data() = 0;
  // Spawns the mission's failure screen. The caller stops time itself where it must.
  virtual void Failed_panel() = 0;

  // The flight buttons: each sets the flight's movement state.
  void Down();
  void FUp();
  void Ddown();
  void BUp();
  void JoyDend();
};

}  // namespace rs
