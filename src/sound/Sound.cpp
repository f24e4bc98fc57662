#include "sound/Sound.h"

#include "sound/LockRadio.h"

namespace rs {

namespace {
constexpr int kRadioClip = 8;
}

void Sound::awake() { Instance = this; }

void Sound::lateUpdate() {
  if (!Instance) Instance = this;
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
