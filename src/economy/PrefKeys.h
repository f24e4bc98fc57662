/*
 * Fixes the spelling of the balance, ownership and related entries of the preferences store as
 * compile-time constants, so no PrefKeys object is needed to use them.
 */
#pragma once
// Names of the balance and helicopter-ownership keys of the preferences store.

#include <string_view>

namespace rs {

struct PrefKeys {
  static constexpr std::string_view CURRENCY = "gold";
  // The stored spelling is the key itself: a corrected one would no longer find a value saved
  // under "Doller".
  static constexpr std::string_view CASH = "Doller";
  // h1 to h7 equal numbered(kHeli, 1) to numbered(kHeli, 7) in KeyTable, so the two spellings must
  // stay in step.
  static constexpr std::string_view Heli1 = "h1";
  static constexpr std::string_view Heli2 = "h2";
  static constexpr std::string_view Heli3 = "h3";
  static constexpr std::string_view Heli4 = "h4";
  static constexpr std::string_view Heli5 = "h5";
  static constexpr std::string_view Heli6 = "h6";
  static constexpr std::string_view Heli7 = "h7";
  static constexpr std::string_view F16 = "f16";
  static constexpr std::string_view WW2 = "ww2";
  static constexpr std::string_view Chinook = "chinook";
  static constexpr std::string_view m1 = "m1";
  static constexpr std::string_view m2 = "m2";
  static constexpr std::string_view m3 = "m3";
  static constexpr std::string_view m4 = "m4";
  static constexpr std::string_view m5 = "m5";
  static constexpr std::string_view m6 = "m6";
  static constexpr std::string_view m7 = "m7";
  static constexpr std::string_view m8 = "m8";
  static constexpr std::string_view count = "count";
  static constexpr std::string_view Repair = "Repair";
  static constexpr std::string_view Refill = "Refill";
  static constexpr std::string_view Shield = "Shield";
};

}  // namespace rs
