#pragma once

namespace rs {

class Registry;

// Registers the audio component and asset classes: "AudioSource", "AudioListener",
// "AudioClip". Call once per registry.
void registerAudio(Registry& registry);

}  // namespace rs
