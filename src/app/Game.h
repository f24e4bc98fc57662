#pragma once
// What every way of running the game shares: the registry of every component class, and
// the content's sound clips.

namespace rs {

class AudioSystem;
class ContentLibrary;
class Registry;

void registerGame(Registry& registry);
// Content names sound clips that no data file holds: the audio library makes them.
void addSoundClips(ContentLibrary& library, const AudioSystem& audio);

}  // namespace rs
