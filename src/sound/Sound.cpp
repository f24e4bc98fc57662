#include "sound/Sound.h"

#include "sound/LockRadio.h"

namespace rs {

namespace {
constexpr int kRadioClip = 8;
}

void Sound::awake() {
  Instance = this;
  assignGroups();
}

void Sound::assignGroups() {
  // The player's music and radio volumes follow these two; everything else is effects.
  if (AudioSource* m = music.get()) m->group = AudioGroup::Music;
  if (AudioSource* r = radio.get()) r->group = AudioGroup::Radio;
}

bool Sound::radioCallPlaying() const {
  const AudioSource* r = radio.get();
  return r && r->isPlaying() && kRadioClip < static_cast<int>(clip.size()) && clip[kRadioClip] &&
         r->clip == clip[kRadioClip];
}

void Sound::lateUpdate() {
  if (!Instance) Instance = this;
  // Also after awake: a scene may hand the sources over later.
  assignGroups();
  if (LockRadio::radio && rr) {
    rr = false;
    startSequence(RadioCall());
  }
}

void Sound::Play(int num) { playOn(Asound.get(), num); }
void Sound::Eeffct(int numbr) { playOn(enemyhits.get(), numbr); }
void Sound::Radio(int numbr) { playOn(radio.get(), numbr); }

Sequence Sound::RadioCall() {
  playOn(radio.get(), kRadioClip);
  const auto cleared = [] { return !LockRadio::radio; };
  co_await WaitUntil(cleared);
  rr = true;
}

void Sound::playOn(AudioSource* source, int number) {
  if (!source || number < 0 || number >= static_cast<int>(clip.size()) || !clip[number]) return;
  source->clip = clip[number];
  source->play();
}

}  // namespace rs
