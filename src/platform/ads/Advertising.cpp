/*
 * Draws its own full-screen card for rewarded videos and interstitials, and a banner along the
 * bottom, from UI entities built on first request. The Show calls open a card, refuse, or leave an
 * interstitial waiting; update then runs the open card and opens a waiting one. card_ is the state
 * they share: open sets it, close clears it, and the binding lists tell listeners how a card
 * ended. inPlay keeps cards and running play apart, while the banner ignores it.
 */
#include "platform/ads/Advertising.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/prefs/Preferences.h"
#include "platform/ui/Bindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCanvas.h"

namespace rs {

namespace {

constexpr Color kShade{0.01f, 0.02f, 0.03f, 0.8f};
constexpr Color kFrame{0.05f, 0.09f, 0.13f, 0.97f};
constexpr Color kSky{0.32f, 0.55f, 0.78f, 1.0f};
constexpr Color kSea{0.08f, 0.28f, 0.42f, 1.0f};
constexpr Color kCraft{0.94f, 0.65f, 0.19f, 1.0f};
constexpr Color kText{0.95f, 0.96f, 0.98f, 1.0f};
constexpr Color kClose{0.55f, 0.18f, 0.12f, 1.0f};
constexpr Color kBanner{0.11f, 0.23f, 0.36f, 0.96f};

// The picture's helicopter crosses it in this many seconds, its blade turning fast.
constexpr float kCrossingSeconds = 2.5f;
// Half the 560 wide picture less half the 86 wide craft is 237, so at 235 the hull stays inside
// the picture at both ends of its lap.
constexpr float kPictureHalfWidth = 235.0f;
constexpr float kRotorWidth = 130.0f;

RectTransform& rect(Entity& e, Vec2 anchor, Vec2 position, Vec2 size) {
  auto& r = e.addComponent<RectTransform>();
  // With both anchors on one point, size is the plain width and height, and position places the
  // centre relative to that point.
  r.anchorMin = r.anchorMax = anchor;
  r.pivot = Vec2(0.5f);
  r.anchoredPosition = position;
  r.sizeDelta = size;
  return r;
}

Image& image(Entity& e, const Color& color, const std::shared_ptr<Sprite>& sprite) {
  auto& i = e.addComponent<Image>();
  i.color = color;
  i.sprite = sprite;
  return i;
}

Label& label(Entity& e, std::string text, float size) {
  auto& l = e.addComponent<Label>();
  l.text = std::move(text);
  l.fontSize = size;
  l.color = kText;
  return l;
}

}  // namespace

void Advertising::start() { instance = this; }

// Made on the first request: most scenes never show a card.

void Advertising::build() {
  if (root_) return;
  World& w = world();
  const auto panel = makeSprite(SpriteShape::RoundedPanel, 96, 48);

  Entity& root = w.createEntity("Ad Cards", &entity());
  root.addComponent<RectTransform>().fillParent();
  auto& canvas = root.addComponent<UiCanvas>();
  canvas.referenceResolution = Vec2(1280.0f, 720.0f);
  canvas.sortingOrder = kSortingOrder;
  root_ = &root;

  // The card: a shade over the whole screen takes every pointer, so nothing under it reacts.
  Entity& card = w.createEntity("Ad Card", &root);
  card.addComponent<RectTransform>().fillParent();
  image(card, kShade, nullptr);
  card.setActive(false);
  cardEntity_ = &card;

  Entity& frame = w.createEntity("Frame", &card);
  rect(frame, Vec2(0.5f), Vec2(0.0f), Vec2(660.0f, 440.0f));
  image(frame, kFrame, panel);

  Entity& title = w.createEntity("Title", &frame);
  rect(title, Vec2(0.5f, 1.0f), Vec2(0.0f, -48.0f), Vec2(560.0f, 60.0f));
  title_ = &label(title, "VIDEO", 44.0f);

  Entity& picture = w.createEntity("Picture", &frame);
  rect(picture, Vec2(0.5f), Vec2(0.0f, 10.0f), Vec2(560.0f, 180.0f));
  image(picture, kSky, panel);
  Entity& sea = w.createEntity("Sea", &picture);
  rect(sea, Vec2(0.5f, 0.0f), Vec2(0.0f, 24.0f), Vec2(560.0f, 48.0f));
  image(sea, kSea, panel);
  Entity& craft = w.createEntity("Craft", &picture);
  craft_ = &rect(craft, Vec2(0.5f), Vec2(-kPictureHalfWidth, 10.0f), Vec2(86.0f, 34.0f));
  image(craft, kCraft, panel);
  Entity& rotor = w.createEntity("Rotor", &craft);
  rotor_ = &rect(rotor, Vec2(0.5f, 1.0f), Vec2(0.0f, 8.0f), Vec2(kRotorWidth, 6.0f));
  image(rotor, kText, nullptr);

  Entity& caption = w.createEntity("Caption", &frame);
  rect(caption, Vec2(0.5f, 0.0f), Vec2(0.0f, 86.0f), Vec2(600.0f, 44.0f));
  // Left empty here; open and showSecondsLeft write it.
  caption_ = &label(caption, "", 32.0f);

  Entity& bar = w.createEntity("Progress", &frame);
  rect(bar, Vec2(0.5f, 0.0f), Vec2(0.0f, 44.0f), Vec2(560.0f, 14.0f));
  progress_ = &image(bar, kCraft, panel);

  Entity& close = w.createEntity("Close", &frame);
  rect(close, Vec2(1.0f), Vec2(-40.0f, -40.0f), Vec2(60.0f, 60.0f));
  image(close, kClose, panel);
  auto& button = close.addComponent<Button>();
  button.normalColor = kClose;
  button.highlightedColor = Color{0.72f, 0.24f, 0.16f, 1.0f};
  button.pressedColor = Color{0.4f, 0.12f, 0.08f, 1.0f};
  button.key = "escape";
  button.gamepadButton = "b";
  // The operation is bound by its name as text, so renaming CloseCard means changing this string
  // too.
  button.onClick.push_back(OperationBinding{&entity(), "Advertising", "CloseCard", {}});
  Entity& cross = w.createEntity("X", &close);
  cross.addComponent<RectTransform>().fillParent();
  label(cross, "X", 34.0f);

  Entity& banner = w.createEntity("Ad Banner", &root);
  auto& strip = banner.addComponent<RectTransform>();
  // The anchors span the bottom edge, so a width delta of 0 means full width and 56 is the height.
  strip.anchorMin = Vec2(0.0f);
  strip.anchorMax = Vec2(1.0f, 0.0f);
  strip.pivot = Vec2(0.5f, 0.0f);
  strip.sizeDelta = Vec2(0.0f, 56.0f);
  // The strip takes no pointer, so controls beneath it still react.
  image(banner, kBanner, nullptr).raycastTarget = false;
  Entity& line = w.createEntity("Text", &banner);
  line.addComponent<RectTransform>().fillParent();
  label(line, "AD   ROTORSTRIKE  -  new helicopters wait in the hangar", 24.0f);
  banner.setActive(false);
  banner_ = &banner;
}

void Advertising::update() {
  if (!instance) instance = this;
  if (card_ != Card::None && inPlay()) {
    // Play came back under the card (a key on a panel below it): the card gives way.
    log("Advertising: play resumed, the card closes");
    CloseCard();
    return;
  }
  if (card_ == Card::None) {
    if (interstitialWaiting_ && !inPlay()) {
      // Cleared before the setting is read, so a request that was turned off while waiting is
      // dropped, not tried again each frame.
      interstitialWaiting_ = false;
      if (!turnedOff()) open(Card::Interstitial);
    }
    return;
  }
  // Real time: the game's clock may stand still behind the card.
  played_ += time().unscaledDeltaTime();
  animate(played_);
  // An interstitial has no running time: it stays until CloseCard. What follows is for videos.
  if (card_ != Card::Video) return;
  if (progress_) progress_->fillAmount = std::min(1.0f, played_ / videoSeconds);
  showSecondsLeft();
  if (played_ >= videoSeconds) {
    // Closed before the listeners run: they find no card up, may ask for another, and a CloseCard
    // from one of them cannot report this finished video as failed as well.
    close();
    callBindings(*this, "onVideoFinished", onVideoFinished);
  }
}

// The turnedOff setting is not asked here; it holds for interstitials and banners. A refusal
// reports through onVideoFailed, like a video closed early.
void Advertising::ShowRewardedVideo() {
  if (card_ != Card::None) {
    fail("a card is already up");
  } else if (inPlay()) {
    fail("no video during play");
  } else {
    open(Card::Video);
  }
}

void Advertising::ShowInterstitial() {
  if (turnedOff()) {
    log("Advertising: interstitials are turned off");
  } else if (card_ != Card::None || interstitialWaiting_) {
    log("Advertising: a card is already up or waiting");
  } else if (inPlay()) {
    // A mission won in flight takes this path: Complete_panel asks while time still runs, and
    // update opens the card once the end panel has set the time scale to 0.
    interstitialWaiting_ = true;  // shown once play stops
  } else {
    open(Card::Interstitial);
  }
}

void Advertising::ShowBanner() {
  if (turnedOff()) {
    log("Advertising: banners are turned off");
    return;
  }
  build();
  if (Entity* b = banner_.get()) b->setActive(true);
}

void Advertising::HideBanner() {
  if (Entity* b = banner_.get()) b->setActive(false);
}

void Advertising::CloseCard() {
  // Kept because close resets card_, and the kind decides which listeners are called.
  const Card was = card_;
  if (was == Card::None) return;
  close();
  if (was == Card::Video) {
    callBindings(*this, "onVideoFailed", onVideoFailed);
  } else {
    callBindings(*this, "onInterstitialClosed", onInterstitialClosed);
  }
}

bool Advertising::cardShowing() const { return card_ != Card::None; }

bool Advertising::bannerShowing() const { return banner_ && banner_->activeSelf(); }

bool Advertising::inPlay() const {
  // Both must hold: time running and the play HUD active. Without a playHud this is false, so
  // cards may open at any time.
  return world().time().timeScale() > 0.0f && playHud && playHud->activeInHierarchy();
}

void Advertising::open(Card card) {
  build();
  card_ = card;
  played_ = 0.0f;
  // No count of seconds is negative, so -1 makes showSecondsLeft write the caption even if the
  // last video ended on the same figure.
  secondsShown_ = -1;
  const bool video = card == Card::Video;
  if (title_) title_->text = video ? "VIDEO" : "ADVERTISEMENT";
  if (progress_) {
    progress_->entity().setActive(video);
    progress_->fillAmount = 0.0f;
  }
  if (caption_) caption_->text = video ? "" : "Fly every helicopter: visit the hangar";
  if (video) showSecondsLeft();
  animate(0.0f);
  if (Entity* c = cardEntity_.get()) c->setActive(true);
}

// Tells no listener; update and CloseCard each call the list that fits the ending.
void Advertising::close() {
  card_ = Card::None;
  if (Entity* c = cardEntity_.get()) c->setActive(false);
}

void Advertising::fail(std::string_view why) {
  log("Advertising: rewarded video refused: " + std::string(why));
  callBindings(*this, "onVideoFailed", onVideoFailed);
}

bool Advertising::turnedOff() const {
  const Preferences* prefs = services().prefs;
  // Only a stored 1 turns them off; an absent key, or no preferences at all, leaves them on.
  return prefs && prefs->getInt(kSettingKey, 0) == 1;
}

void Advertising::animate(float seconds) {
  if (RectTransform* craft = craft_.get()) {
    // The lap runs from 0 up to 1 and starts over: at 6 seconds the remainder is 1, the lap 0.4,
    // and x is -235 + 470 * 0.4 = -47.
    const float lap = std::fmod(seconds, kCrossingSeconds) / kCrossingSeconds;
    craft->anchoredPosition =
        Vec2(-kPictureHalfWidth + 2.0f * kPictureHalfWidth * lap, 10.0f + 8.0f * std::sin(seconds * 3.0f));
  }
  if (RectTransform* rotor = rotor_.get()) {
    // The blade's width swings between 26 and 130, which reads as a rotor seen from the side.
    rotor->sizeDelta.x = kRotorWidth * (0.2f + 0.8f * std::abs(std::cos(seconds * 22.0f)));
  }
}

void Advertising::showSecondsLeft() {
  // Rounded up, so 0.2 seconds left still shows 1, and 0 appears only when the time is used up.
  const int left = static_cast<int>(std::ceil(std::max(0.0f, videoSeconds - played_)));
  if (left == secondsShown_ || !caption_) return;
  secondsShown_ = left;
  caption_->text = "Reward in " + std::to_string(left);  // short: no heap
}

}  // namespace rs
