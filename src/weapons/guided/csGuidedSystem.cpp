/*
 * Rebuilds the locks from the tagged entities on every update, drops those that fail a second
 * test, and in lateUpdate moves pooled marks onto the rest. A button press starts a coroutine that
 * checks ammunition and delay once, then launches one missile or a timed salvo, each missile
 * reading the locks as they stand at its own launch. m_count counts launches up while misilecount
 * counts the label down, so both must change together. start has to accept the setup first:
 * otherwise broken_ stops the frame methods and the button, and the code behind them relies on
 * that when it uses M_data unchecked.
 */
#include "weapons/guided/csGuidedSystem.h"

#include <algorithm>
#include <utility>

#include "economy/Dbonus_Acast.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/LockBracket.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenAnchor.h"
#include "player/FlightHud.h"
#include "weapons/TargetScan.h"
#include "weapons/guided/HomingMissile.h"
#include "weapons/guided/csGuidedCheck.h"

namespace rs {

namespace {
// Marks made for a multi launcher at most, however many targets it may lock.
constexpr int kMostMarks = 32;

// Without a HUD nothing counts as paused, so marks still show.
bool hudPaused() {
  const FlightHud* hud = FlightHud::instance.get();
  return hud && hud->ison;
}
}  // namespace

// Returns the first problem found. The order matters: the template and the data are tested for
// null before anything is read from them.
std::string guidedLauncherProblem(const csGuidedSystem& launcher) {
  if (launcher.FirePort.empty()) return "no launch ports: FirePort is empty";
  for (std::size_t i = 0; i < launcher.FirePort.size(); ++i) {
    if (!launcher.FirePort[i]) return "FirePort " + std::to_string(i) + " is not set";
  }
  const Entity* missile = launcher.Missile.get();
  if (!missile) return "no missile template: Missile is not set";
  if (!missile->getComponent<HomingMissile>()) {
    return "the Missile template '" + missile->name() + "' has no csGuidedMissile or ML";
  }
  const Messile_Sobject* data = launcher.M_data.get();
  if (!data) return "no missile data: M_data is not set";
  // isCandidate wants a distance strictly below Range, so a Range of 0 could never lock anything.
  if (data->Range <= 0) return "missile data '" + data->assetName + "' has a Range below 1";
  // Written as a negated comparison so that NaN is refused along with zero and negative speeds.
  if (!(data->M_U_Speed > 0.0f)) {
    return "missile data '" + data->assetName + "' has no M_U_Speed above 0";
  }
  return {};
}

// A refused setup returns before the mark pool is built and before the shared instance is claimed,
// leaving that place free for a working launcher.
void csGuidedSystem::start() {
  if (std::string problem = guidedLauncherProblem(*this); !problem.empty()) {
    broken_ = true;
    log("Missile launcher " + entity().name() + " disabled: " + problem);
    return;
  }
  m_count = 0;
  misilecount = M_data->Megsize;
  showCount();
  if (!cam) cam = Camera::main(world());
  buildMarks();
  if (!GuidedLauncher::instance) GuidedLauncher::instance = this;
}

// The locks are rebuilt before they are checked, so the check works on this frame's positions. The
// camera and the shared instance are looked up again whenever they are empty, not only on start.
void csGuidedSystem::update() {
  if (broken_) return;
  NowFireDelayTime += time().deltaTime();
  Guided();
  CheckLockedObjectState();
  if (!cam) cam = Camera::main(world());
  if (!GuidedLauncher::instance) GuidedLauncher::instance = this;
}

void csGuidedSystem::lateUpdate() {
  if (broken_) return;
  DisplayTargetTexture();
}

// Apart from this, only DisplayTargetTexture hides marks, so without it the last ones shown would
// stay up.
void csGuidedSystem::onDisable() { hideMarksFrom(0); }

float csGuidedSystem::distanceTo(const Entity& e) const {
  return glm::length(e.transform().position() - transform().position());
}

// The cone's edge counts as inside, the range limit as outside: with a Range of 500, an entity at
// exactly 500 is no candidate.
bool csGuidedSystem::isCandidate(const Entity& e) const {
  Vec3 direction;
  const float angle = AngleValue(e.transform(), transform(), direction);
  return angle <= LockedObjectAngle && distanceTo(e) < static_cast<float>(M_data->Range);
}

void csGuidedSystem::sortCandidates() {
  // A plain bubble sort: one pass per entry; equal distances keep their order.
  const std::size_t n = candidates_.size();
  for (std::size_t pass = 0; pass < n; ++pass) {
    // Written as j + 1 < n because n is unsigned and n - 1 would wrap around on an empty list.
    for (std::size_t j = 0; j + 1 < n; ++j) {
      const float here = distanceTo(*candidates_[j]);
      const float next = distanceTo(*candidates_[j + 1]);
      // Descending puts the nearest first: distances 300, 120, 200 become 120, 200, 300, and
      // Ascending gives 300, 200, 120. The order decides who becomes the single target and who
      // gets the limited multi locks.
      const bool swap = SortOrderType == SortOrderState::Descending ? next < here : next > here;
      if (swap) std::swap(candidates_[j], candidates_[j + 1]);
    }
  }
}

void csGuidedSystem::Guided() {
  // The flags are lowered before the list is cleared, since afterwards nothing here remembers
  // which entities were locked.
  for (const Ref<Entity>& locked : MultiTarget) {
    if (const Entity* e = locked.get()) {
      if (auto* check = e->getComponent<csGuidedCheck>()) check->isLocked = false;
    }
  }
  MultiTarget.clear();
  SingleTarget = nullptr;
  candidates_.clear();
  int lockedNow = 0;

  // candidates_ keeps growing from tag to tag, so each sort covers all tags so far. In multi mode
  // earlier tags still get their locks first: with a limit of 3, two candidates of the first tag
  // take two places and the best new one of the second tag takes the last.
  for (const std::string& tag : TargetTag) {
    world().findAllWithTag(tag, found_);
    for (Entity* e : found_) {
      if (isCandidate(*e)) candidates_.push_back(e);
    }
    if (candidates_.size() >= 2) sortCandidates();
    for (Entity* e : candidates_) {
      if (!isCandidate(*e)) continue;
      if (TargettingType == TargettingState::Multi) {
        // A candidate of an earlier tag is walked again with each later tag: lock it once.
        const bool already = std::find(MultiTarget.begin(), MultiTarget.end(), e) != MultiTarget.end();
        if (lockedNow < MaxMultiTargetNumber && !already) {
          MultiTarget.emplace_back(e);
          ++lockedNow;
        }
      } else {
        // Later tags overwrite this, so the final value is the front of the list sorted over all
        // tags.
        SingleTarget = candidates_.front();
      }
    }
  }
}

void csGuidedSystem::CheckLockedObjectState() {
  if (TargettingType == TargettingState::Single) {
    if (Entity* target = SingleTarget.get()) CheckTargetAngle(*target, transform());
    return;
  }
  // By index: an entry dropped here lets the next one slip past this frame's check.
  for (std::size_t i = 0; i < MultiTarget.size(); ++i) {
    if (Entity* target = MultiTarget[i].get()) {
      CheckTargetAngle(*target, transform());
    } else {
      MultiTarget.erase(MultiTarget.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void csGuidedSystem::CheckTargetAngle(Entity& target, const Transform& own) {
  const float angle = AngleValue(target.transform(), own, direction_);
  const float d = glm::length(target.transform().position() - own.position());
  // The limits mirror isCandidate's: here the range is inclusive and the angle strict, so an
  // entity at exactly LockedObjectAngle is a candidate but fails this test.
  if (d <= static_cast<float>(M_data->Range) && angle < LockedObjectAngle) {
    radio = true;
    return;
  }
  dropTarget(target);
}

// Does nothing if the target isn't locked. Erasing keeps the order of the other locks, which
// salvoTarget walks by index.
void csGuidedSystem::dropTarget(Entity& target) {
  if (TargettingType == TargettingState::Multi) {
    const auto it = std::find(MultiTarget.begin(), MultiTarget.end(), &target);
    if (it != MultiTarget.end()) MultiTarget.erase(it);
  } else if (SingleTarget == &target) {
    SingleTarget = nullptr;
  }
}

void csGuidedSystem::fireing() {
  if (broken_) return;
  startSequence(Firing());
}

// The counters and the delay are settled before the first wait, so a second press during a salvo
// already meets the new values. With the defaults the fifth missile leaves about 0.5 seconds after
// the press, just as the delay runs out; a longer M_D_time lets salvos overlap.
Sequence csGuidedSystem::Firing() {
  if (m_count >= M_data->Megsize || NowFireDelayTime <= MaxFireDelayTime) co_return;
  m_count += 1;
  misilecount -= 1;
  showCount();
  NowFireDelayTime = 0.0f;
  if (TargettingType == TargettingState::Single) {
    Fire();
    co_return;
  }
  // A whole salvo counts as one missile.
  for (int i = 0; i < messilekit; ++i) {
    co_await WaitSeconds(M_D_time);
    Fire();
  }
}

// Runs once per missile, so a default salvo adds 5 * 30 = 150 to the tally although m_count rises
// by 1.
void csGuidedSystem::Fire() {
  if (AudioSource* sound = messile.get()) sound->play();
  if (Dbonus_Acast* tally = Dbonus_Acast::instance.get()) tally->Ammo_Cast += Ammo_cast;
  if (FirePort.empty()) return;
  const Entity* port = FirePort[static_cast<std::size_t>(FirePortCheck())].get();
  const Entity* source = Missile.get();
  // The port and the template are read afresh at each launch; if either is null, no missile is
  // made.
  if (!port || !source) return;

  Entity& copy =
      world().instantiate(*source, port->transform().position(), port->transform().rotation());
  copy.setActive(true);  // templates wait hidden
  auto* homing = copy.getComponent<HomingMissile>();
  if (!homing) return;
  // A missile template without data of its own flies with this launcher's.
  if (!homing->M_data) homing->M_data = M_data;
  // The target is handed over once, at launch. It may be null, and the missile then leaves without
  // one.
  homing->Guided = MissileGuided;
  if (TargettingType == TargettingState::Single) {
    homing->Target = SingleTarget;
  } else {
    homing->Target = salvoTarget();
  }
}

// In order mode the index moves on before it is used: from -1 with three locks it gives 0, 1, 2,
// 0. If the locks shrink from three to two while it stands at 2, it returns to 0 instead of
// pointing past the end.
Entity* csGuidedSystem::salvoTarget() {
  const int locked = static_cast<int>(MultiTarget.size());
  if (MultiMissileFireType == MissileFireState::OrderAttack) {
    // The locks in turn, salvo after salvo.
    MultiMissileNumber = MultiMissileNumber >= locked - 1 ? 0 : MultiMissileNumber + 1;
    return locked > 0 ? MultiTarget[static_cast<std::size_t>(MultiMissileNumber)].get() : nullptr;
  }
  if (locked == 0) return nullptr;
  return MultiTarget[static_cast<std::size_t>(random().range(0, locked))].get();
}

int csGuidedSystem::FirePortCheck() {
  const int ports = static_cast<int>(FirePort.size());
  if (PortType == PortOrder::Random) return random().range(0, ports);
  // Covers an index set by content, or ports removed since the last launch. With three ports,
  // index 2 is returned and 0 stored for next time.
  if (PortNumber < 0 || PortNumber >= ports) PortNumber = 0;
  const int port = PortNumber;
  PortNumber = port + 1 >= ports ? 0 : port + 1;
  return port;
}

// With a Megsize of 10, six launched and four left, a refill of 3 gives seven left and m_count 3;
// a refill of 20 stops at ten left and m_count 0. The inner max keeps a falling label from raising
// m_count.
void csGuidedSystem::Refilling(std::int32_t amount) {
  if (!M_data) return;
  const int before = misilecount;
  misilecount = std::min(misilecount + amount, M_data->Megsize);
  // The missiles the label gains can be fired too.
  m_count = std::max(0, m_count - std::max(0, misilecount - before));
  showCount();
}

void csGuidedSystem::Data_reload() {
  if (!M_data) return;
  m_count = 0;
  misilecount = M_data->Megsize;
  showCount();
}

void csGuidedSystem::showCount() {
  if (Label* label = mcount_text.get()) label->text = std::to_string(misilecount);
}

// Marks are handed out from the front of the pool and the unused tail is hidden at the end. With
// no missiles left none is handed out, so all disappear.
void csGuidedSystem::DisplayTargetTexture() {
  marksShown_ = 0;
  if (misilecount >= 1) {
    const bool paused = hudPaused();
    bool pass = true;
    for (const std::string& tag : TargetTag) {
      if (!pass) break;
      world().findAllWithTag(tag, found_);
      for (Entity* e : found_) {
        auto* check = e->getComponent<csGuidedCheck>();
        if (!check) {
          pass = false;  // the pass ends at the first tagged entity without one
          break;
        }
        if (TargettingType == TargettingState::Multi) {
          // A match ends the loop with the flag set; the third of three locks goes false, false,
          // true. With no locks the loop doesn't run and the flag stays as Guided left it.
          for (const Ref<Entity>& locked : MultiTarget) {
            if (locked.get() == e) {
              check->isLocked = true;
              break;
            }
            radio = false;
            check->isLocked = false;
          }
        } else {
          check->isLocked = SingleTarget.get() == e;
          if (!check->isLocked) radio = false;
        }
        if (check->isLocked && !paused) DisplayObjects(*e, LockedTexture, true, kMarkScale);
      }
    }
  }
  hideMarksFrom(marksShown_);
}

void csGuidedSystem::DisplayObjects(Entity& Target, const std::shared_ptr<Sprite>& texture,
                                    bool /*Locked*/, float TextureScale) {
  if (distanceTo(Target) > static_cast<float>(M_data->Range)) return;
  // Locks beyond the pool's size stay locked but get no mark.
  if (marksShown_ >= marks_.size()) return;
  ScreenAnchor* anchor = marks_[marksShown_].get();
  if (!anchor) return;
  ++marksShown_;
  anchor->target = &Target;
  anchor->camera = cam;
  // A picture 70 pixels wide is drawn 40 wide at a scale of 1.75.
  if (auto* rect = anchor->entity().getComponent<RectTransform>(); rect && texture) {
    rect->sizeDelta = Vec2(static_cast<float>(texture->width), static_cast<float>(texture->height)) /
                      TextureScale;
  }
  if (!anchor->entity().activeSelf()) anchor->entity().setActive(true);
}

void csGuidedSystem::hideMarksFrom(std::size_t first) {
  for (std::size_t i = first; i < marks_.size(); ++i) {
    ScreenAnchor* anchor = marks_[i].get();
    if (!anchor) continue;
    anchor->target = nullptr;
    if (anchor->entity().activeSelf()) anchor->entity().setActive(false);
  }
}

ScreenAnchor* csGuidedSystem::mark(std::size_t index) const {
  return index < marks_.size() ? marks_[index].get() : nullptr;
}

void csGuidedSystem::buildMarks() {
  if (!LockedTexture) LockedTexture = makeLockBracket();
  const Entity* prototype = LockMark.get();
  if (!prototype) return;
  // The pool is sized once: a limit of 0 still gives one mark, 40 gives 32, and raising the limit
  // or switching to multi mode later adds none.
  const int wanted = TargettingType == TargettingState::Multi
                         ? std::clamp(MaxMultiTargetNumber, 1, kMostMarks)
                         : 1;
  marks_.reserve(static_cast<std::size_t>(wanted));
  for (int i = 0; i < wanted; ++i) {
    Entity& copy = world().instantiate(*prototype, prototype->parent());
    copy.setActive(false);
    auto* anchor = copy.getComponent<ScreenAnchor>();
    if (!anchor) return;
    if (Entity* content = anchor->content.get()) {
      if (auto* image = content->getComponent<Image>()) image->sprite = LockedTexture;
      content->setActive(false);  // the anchor shows it once the point is on screen
    }
    marks_.emplace_back(anchor);
  }
}

}  // namespace rs
