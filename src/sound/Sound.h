#pragma once
// The shared sound bank: one general source, the music, the player-hit, enemy-hit and radio
// sources, and the list of clips everyone plays by number. Clips 0 to 4 are the helicopter
// engines, 5 to 7 the enemy hits, 8 the radio call, 9 to 11 the hangar's display aircraft.

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace rs {

class Sound : public Component {
 public:
  static inline Ref<Sound> Instance;

  Ref<AudioSource> Asound;     // general source: engines, menu clips
  Ref<AudioSource> music;
  Ref<AudioSource> pbhit;      // the player hull hit by bullets and shells
  Ref<AudioSource> prhit;      // the player hull hit by rockets
  Ref<AudioSource> enemyhits;  // a target hit by the player's fire
  Ref<AudioSource> radio;
  std::vector<AssetRef<AudioClip>> clip;
  bool rr = true;              // the radio is ready for the next lock report

  void awake() override;
  void lateUpdate() override;

  // The lock call (clip 8) is on the radio now.
  bool radioCallPlaying() const;

  void Play(int num);
  void Eeffct(int numbr);
  void Radio(int numbr);

 private:
  void assignGroups();
  // The radio call on a lock report; ready again once the report is cleared.
  Sequence RadioCall();
  // Gives `source` clip `number` and plays it; a missing source or clip plays nothing.
  void playOn(AudioSource* source, int number);
};

}  // namespace rs
