/*
 * Publishes the main menu's components to the registry: which members can be filled by name and
 * which methods can be called by name. Each add() starts a chain of its own, so the same field
 * name, such as srs, can serve two components. The lookup strings stand apart from the C++
 * identifiers and have to be kept in step by hand.
 */
#include "frontend/menu/RegisterMenu.h"

#include "frontend/menu/MainUI.h"
#include "frontend/menu/UIMNger.h"
#include "frontend/menu/scrolling.h"
#include "frontend/menu/soundsystem.h"
#include "frontend/menu/starting_game.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"

namespace rs {

void registerMenu(Registry& r) {
  // Case matters in these names: "Tilt" and "Joystic" are the button fields, while "tilt" and
  // "joystic" are the operations that choose a control. count and hel are named through HeliRoster
  // because that base class declares them, so the hangar and workshop see the same values. The
  // helicopter models may be listed in any order here, as modelOf() decides which code each one
  // belongs to, whereas the order inside plyer counts: its first entry is the first helicopter
  // code.
  r.add<UIMNger>("UIMNger")
      .field("a", &UIMNger::a)
      .field("b", &UIMNger::b)
      .field("Rander", &UIMNger::Rander)
      .field("joy", &UIMNger::joy)
      .field("tlt", &UIMNger::tlt)
      .field("Tilt", &UIMNger::Tilt)
      .field("Joystic", &UIMNger::Joystic)
      .field("MainPanel", &UIMNger::MainPanel)
      .field("ExitPanel", &UIMNger::ExitPanel)
      .field("MissionPanel", &UIMNger::MissionPanel)
      .field("OpionPanel", &UIMNger::OpionPanel)
      .field("gazzel", &UIMNger::gazzel)
      .field("AttackHeli", &UIMNger::AttackHeli)
      .field("mi", &UIMNger::mi)
      .field("bomer", &UIMNger::bomer)
      .field("cobra", &UIMNger::cobra)
      .field("Apachii", &UIMNger::Apachii)
      .field("warsong", &UIMNger::warsong)
      .field("speed", &UIMNger::speed)
      .field("HP", &UIMNger::HP)
      .field("Trunrate", &UIMNger::Trunrate)
      .field("Desicrption", &UIMNger::Desicrption)
      .field("H_name", &UIMNger::H_name)
      .field("level_name", &UIMNger::level_name)
      .field("level_Desciption", &UIMNger::level_Desciption)
      .field("count", &HeliRoster::count)
      .field("min", &UIMNger::min)
      .field("plyer", &UIMNger::plyer)
      .field("hel", &HeliRoster::hel)
      .field("i", &UIMNger::i)
      .field("cunt", &UIMNger::cunt)
      .field("jet", &UIMNger::jet)
      .field("helisound", &UIMNger::helisound)
      .field("snd", &UIMNger::snd)
      .field("msc", &UIMNger::msc)
      .operation("MessionButton", &UIMNger::MessionButton)
      .operation("OptionButton", &UIMNger::OptionButton)
      .operation("ExitButton", &UIMNger::ExitButton)
      .operation("BackButton", &UIMNger::BackButton)
      .operation("NoButton", &UIMNger::NoButton)
      .operation("YesButton", &UIMNger::YesButton)
      .operation("UP", &UIMNger::UP)
      .operation("DOWN", &UIMNger::DOWN)
      .operation("tilt", &UIMNger::tilt)
      .operation("joystic", &UIMNger::joystic)
      .operation("Sound_Check", &UIMNger::Sound_Check)
      .operation("Music_Check", &UIMNger::Music_Check)
      .operation("chk", &UIMNger::chk)
      .operation("check", &UIMNger::check)
      .operation("hide", &UIMNger::hide)
      .operation("strtcheck", &UIMNger::strtcheck)
      .operation("startRoutine", &UIMNger::startRoutine);
  // aa decides whether Back() shows Main again: only the value 1 does. reward_panel is a template
  // that Rewardvideocallback() copies.
  r.add<MainUI>("MainUI")
      .field("Maincanvas", &MainUI::Maincanvas)
      .field("Main", &MainUI::Main)
      .field("aa", &MainUI::aa)
      .field("reward_panel", &MainUI::reward_panel)
      .operation("mainoff", &MainUI::mainoff)
      .operation("mainon", &MainUI::mainon)
      .operation("Back", &MainUI::Back)
      .operation("Rewardvideocallback", &MainUI::Rewardvideocallback);
  // Fields only: MainUI::mainon() reaches this component through its static instance, not through
  // a named operation.
  r.add<starting_game>("starting_game")
      .field("workhop", &starting_game::workhop)
      .field("store", &starting_game::store)
      .field("option", &starting_game::option)
      .field("mission", &starting_game::mission)
      .field("Glow", &starting_game::Glow);
  // On and off are separate operations here, where UIMNger has a single Sound_Check or Music_Check
  // that takes the new state as a bool.
  r.add<soundsystem>("soundsystem")
      .field("bgsound", &soundsystem::bgsound)
      .field("soundon", &soundsystem::soundon)
      .field("soundoff", &soundsystem::soundoff)
      .field("musicon", &soundsystem::musicon)
      .field("musicoff", &soundsystem::musicoff)
      .field("pages", &soundsystem::pages)
      .operation("soundsystemoff", &soundsystem::soundsystemoff)
      .operation("soundsystemonn", &soundsystem::soundsystemonn)
      .operation("musicsystemoff", &soundsystem::musicsystemoff)
      .operation("musicsystemonn", &soundsystem::musicsystemonn)
      .operation("moreaps", &soundsystem::moreaps)
      .operation("Rateus", &soundsystem::Rateus);
  // Press handling is offered as one operation for each direction, so a button is bound to the one
  // it needs.
  r.add<scrolling>("scrolling")
      .field("srs", &scrolling::srs)
      .field("Mdown", &scrolling::Mdown)
      .field("Bdown", &scrolling::Bdown)
      .field("Bup", &scrolling::Bup)
      .operation("ButtonDownIsPressed", &scrolling::ButtonDownIsPressed)
      .operation("ButtonUpIsPressed", &scrolling::ButtonUpIsPressed);
  // No operation is registered, so this component is set up through its two fields alone.
  r.add<buttonscroll>("buttonscroll")
      .field("srs", &buttonscroll::srs)
      .field("isDownButton", &buttonscroll::isDownButton);
}

}  // namespace rs
