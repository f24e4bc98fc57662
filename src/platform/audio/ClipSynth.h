#pragma once
// The game's sounds, made by code at start-up: no sound files ship with the game. Each clip is
// generated from its own fixed seed, so every run (and every test) hears the same sounds.

#include <array>
#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipBank.h"

namespace rs {

// The clips the game can ask for by name. Those in kLoopingClips loop without a click; the
// others are one-shots.
inline constexpr std::array<std::string_view, 38> kSynthesisedClips{
    "rotor", "jet", "gun", "rocket", "missile", "explosion", "splash", "hit", "beep", "countdown",
    "radio",
    "menu_music",
    // The five helicopter types' engines.
    "engine_light", "engine_medium", "engine_heavy", "engine_gunship", "engine_transport",
    // A target hit by a round, a rocket or missile, a bomb; the player's hull hit.
    "hit_bullet", "hit_warhead", "hit_bomb", "hull_bullet", "hull_rocket",
    // The hangar's display aircraft.
    "jet_fighter", "jet_bomber", "prop_plane",
    "bullet_impact", "fire_crackle", "debris",
    // Ground vehicles and boats.
    "engine_jeep", "engine_diesel", "engine_boat",
    // A supply pickup collected.
    "pickup",
    // The ground turrets' reports.
    "turret_cannon", "turret_launch", "turret_gun", "turret_flak",
    // The missile sites' launches.
    "sam_launch", "arc_launch"};

inline constexpr std::array<std::string_view, 15> kLoopingClips{
    "rotor", "jet", "menu_music", "engine_light", "engine_medium", "engine_heavy",
    "engine_gunship", "engine_transport", "jet_fighter", "jet_bomber", "prop_plane",
    "fire_crackle",
    "engine_jeep", "engine_diesel", "engine_boat"};

// The clip of that name, or nullptr for a name not in the list above.
std::shared_ptr<AudioClip> synthesiseClip(std::string_view name, int sampleRate);
// Every clip of the list above.
ClipBank synthesiseClips(int sampleRate);

}  // namespace rs
