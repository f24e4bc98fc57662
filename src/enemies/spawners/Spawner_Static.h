#pragma once
// A spawn point group: it copies its vehicle templates onto their spawn points on start and
// again in later waves, on a timer or when something tagged `Tag1` drives into its trigger,
// and removes itself and its templates once the wave count is reached. The count includes
// the wave that would come in the frame it is reached, which never arrives: `spwan_count`
// n gives n - 1 waves, the start wave among them.

#include <string>
#include <vector>

#include "enemies/WaveCounter.h"
#include "platform/core/Component.h"

namespace rs {

class Spawner_Static : public WaveCounter {
 public:
  std::vector<Ref<Entity>> Obj_tospwan;      // templates, one per spawn point; empty slots skipped
  std::vector<Ref<Entity>> Spwan_transform;  // spawn points, in the order of Obj_tospwan
  int spwan_count = 0;                       // wave limit
  std::string Tag1;                          // who starts a wave by entering the trigger
  float time = 0.0f;                         // seconds since the last timed wave
  float delytime = 0.0f;                     // seconds between timed waves
  bool istimespwan = false;                  // timed waves (or trigger waves only)
  std::string tag;                           // waypoint loop handed to every copy's drive

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  // Starts a wave 0.1 s from now.
  void Respawn();

  // What is wrong with the lists, or "" when every template has its spawn point.
  std::string setupProblem() const;

 private:
  Sequence respawnAfterDelay();
  void makeWave();
  void removeSelf();
  // True when the entity holds nothing but the spawner and its body (colliders, rigid body,
  // marker model): only then does the entity go with it.
  bool ownsEntity() const;

  bool broken_ = false;
  bool removed_ = false;
};

}  // namespace rs
