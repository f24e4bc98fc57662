#pragma once
// The clip synthesiser's families of sounds, each in its own file. Audio-internal.

#include <string_view>

#include "platform/audio/SynthTools.h"

namespace rs::synth {

using Generator = Buffer (*)(int sampleRate);

// Helicopter engines and the hangar's display aircraft, all loops (EngineClips.cpp).
Generator engineClip(std::string_view name);
// Hits on targets and on the hull, impacts, debris and fire (ImpactClips.cpp).
Generator impactClip(std::string_view name);
// Jeeps, trucks, tanks and boats, all loops (VehicleClips.cpp).
Generator vehicleClip(std::string_view name);
// The ground turrets' reports (TurretClips.cpp).
Generator turretClip(std::string_view name);
// The missile sites' launches (SiteClips.cpp).
Generator siteClip(std::string_view name);

}  // namespace rs::synth
