#pragma once
// The game's sounds, made by code at start-up: no sound files ship with the game. Each clip is
// generated from its own fixed seed, so every run (and every test) hears the same sounds.

#include <array>
#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipBank.h"

namespace rs {

// "rotor", "jet" and "menu_music" loop without a click; the others are one-shots.
inline constexpr std::array<std::string_view, 11> kSynthesisedClips{
    "rotor", "jet", "gun", "rocket", "missile", "explosion",
    "splash", "hit", "beep", "radio", "menu_music"};

// The clip of that name, or nullptr for a name not in the list above.
std::shared_ptr<AudioClip> synthesiseClip(std::string_view name, int sampleRate);
// Every clip of the list above.
ClipBank synthesiseClips(int sampleRate);

}  // namespace rs
