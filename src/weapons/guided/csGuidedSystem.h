#pragma once
// The player's lock-on missile launcher. Every frame it locks the enemies inside a cone
// ahead and within the missile range (one in single mode, several in multi mode), marks the
// locks on screen, and on each press of the missile button launches one missile or a salvo
// from its ports. Each launch adds its ammunition cost to the mission's tally.
//
// The marks are a small pool of copies of `LockMark` (a hidden widget in the launcher's HUD
// with a ScreenAnchor and an Image child), made once on start and moved onto the locked
// targets every frame.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "sound/LockRadio.h"
#include "weapons/Magazines.h"
#include "weapons/WeaponData.h"
#include "weapons/guided/GuidedTypes.h"

namespace rs {

class ScreenAnchor;

class csGuidedSystem : public GuidedLauncher, public LockRadio {
 public:
  AssetRef<Messile_Sobject> M_data;
  float M_D_time = 0.1f;  // seconds between the missiles of a salvo
  Ref<Label> mcount_text;
  Ref<Camera> cam;        // places the lock marks; the main camera when unset
  int messilekit = 5;     // missiles per salvo
  int misilecount = 0;    // missiles the label shows as left
  std::vector<std::string> TargetTag;
  Ref<Entity> SingleTarget;
  std::vector<Ref<Entity>> MultiTarget;
  int MaxMultiTargetNumber = 3;
  TargettingState TargettingType = TargettingState::Single;
  float LockedObjectAngle = 15.0f;  // half-angle of the lock cone, degrees
  float AbleToLockDistance = 500.0f;  // kept for the editor; the missile data's range rules
  std::vector<Ref<Entity>> FirePort;
  PortOrder PortType = PortOrder::Order;
  int PortNumber = 0;
  Ref<Entity> Missile;      // template with a csGuidedMissile or ML
  bool MissileGuided = true;
  float MaxFireDelayTime = 0.5f;  // least seconds between two launches
  float NowFireDelayTime = 0.0f;
  MissileFireState MultiMissileFireType = MissileFireState::OrderAttack;
  int MultiMissileNumber = -1;
  SortOrderState SortOrderType = SortOrderState::Descending;
  std::shared_ptr<Sprite> LockedTexture;  // the lock mark; a bright bracket when unset
  Ref<AudioSource> messile;
  int Ammo_cast = 30;
  Ref<Entity> LockMark;  // hidden mark widget the pool is copied from

  // The size the mark's picture is drawn at: its pixels divided by this.
  static constexpr float kMarkScale = 1.75f;

  void start() override;
  void update() override;
  void lateUpdate() override;
  void onDisable() override;

  // The missile button.
  void fireing();
  void Refilling(std::int32_t amount) override;
  void Data_reload() override;

  void Guided();
  void CheckLockedObjectState();
  void CheckTargetAngle(Entity& target, const Transform& own);
  void Fire();
  int FirePortCheck();
  void DisplayTargetTexture();
  void DisplayObjects(Entity& Target, const std::shared_ptr<Sprite>& texture, bool Locked,
                      float TextureScale);

  // Whether the launcher found its setup unusable on start and does nothing.
  bool broken() const { return broken_; }
  // The marks made on start and how many are shown this frame.
  std::size_t markCount() const { return marks_.size(); }
  ScreenAnchor* mark(std::size_t index) const;

 private:
  Sequence Firing();
  bool isCandidate(const Entity& e) const;
  float distanceTo(const Entity& e) const;
  void sortCandidates();
  void dropTarget(Entity& target);
  Entity* salvoTarget();
  void showCount();
  void buildMarks();
  void hideMarksFrom(std::size_t first);

  std::vector<Entity*> found_;
  std::vector<Entity*> candidates_;
  std::vector<Ref<ScreenAnchor>> marks_;
  std::size_t marksShown_ = 0;
  Vec3 direction_{0.0f};
  bool broken_ = false;
};

// What makes a launcher unusable, or "" when it can fly: no ports, a port or the missile
// template unset, a template without a homing missile, no missile data or data that cannot
// lock or fly.
std::string guidedLauncherProblem(const csGuidedSystem& launcher);

}  // namespace rs
