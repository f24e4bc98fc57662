/*
 * Turns the argument list into options or an error text. One pass reads the arguments from left to
 * right; an option with a value takes the following argument through a shared helper that moves
 * the index on, and the number parsers accept a text only when the whole of it is a number. Rules
 * that tie two options together are tested after the pass, so the order on the line does not
 * matter to them. The first error ends the work. Options are only recorded here, and the help text
 * is built separately.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "app/WorkshopUpgrades.h"
#include "platform/input/InputSettings.h"
#include "player/HeliChoice.h"

namespace rs {

namespace {

// Reaching the end of the text is part of the test: from_chars stops at the first character that
// does not fit, so "12x" would otherwise pass as 12. Empty text, a leading space or plus sign and
// numbers too big for 64 bits fail as well. After a failure out may still have been written, as
// with "12x", so use it only when this returns true.
bool parseInt(std::string_view text, std::int64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end;
}

// Covers the full unsigned 64-bit range, whose upper half parseInt would refuse as too large. A
// minus sign is refused, not wrapped round to a huge number.
bool parseUnsigned(std::string_view text, std::uint64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end && !text.empty() && text[0] != '-';
}

// from_chars also reads "inf" and "nan", hence the finite test. Without it a NaN would slip
// through range checks such as dt <= 0.0 || dt > 1.0, because both comparisons are false for it.
bool parseSeconds(std::string_view text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end && std::isfinite(out);
}

}  // namespace

// The text is written by hand. Limits such as 2..8 for --heli are typed out here and not taken
// from the constants parseCommandLine tests against, so a changed limit or a new option has to be
// carried over.
std::string usage() {
  return "usage: rotorstrike [--headless] [--scene NAME|INDEX] [--frames N] [--dt SECONDS]\n"
         "                   [--seed N] [--input FILE] [--data-dir DIR] [--report FILE]\n"
         "                   [--screenshot FILE] [--windowed|--fullscreen]\n"
         "                   [--heli CODE] [--scheme tilt|joystick] [--tilt-sensitivity X]\n"
         "                   [--size WxH] [--fps N] [--no-vsync] [--hidden] [--gles]\n"
         "                   [--screenshot-frame N] [--validate-content [DIR]] [--help]\n"
         "                   [--record FILE] [--version]\n"
         "                   [--bot] [--bot-missions N] [--upgrades LIST]\n"
         "\n"
         "  --headless          run without a window or sound device\n"
         "  --scene NAME|INDEX  the scene to start in (default: the main menu)\n"
         "  --frames N          stop after N frames (headless default: 600)\n"
         "  --dt SECONDS        frame time of headless frames (default: 1/60)\n"
         "  --seed N            seed of the random source (default: 1)\n"
         "  --input FILE        scripted input: a JSON file of timed events\n"
         "  --data-dir DIR      where the preferences store lives\n"
         "  --report FILE       write a JSON report of the run at exit\n"
         "  --screenshot FILE   write a PNG of the last frame and quit\n"
         "  --screenshot-frame N       the frame --screenshot shows (default: --frames, or 60)\n"
         "  --windowed, --fullscreen   window mode\n"
         "  --size WxH          window size in pixels (64..16384 each; default 1280x720)\n"
         "  --fps N             frame limit, 0 to 1000 (0: as fast as vsync allows)\n"
         "  --no-vsync          do not wait for the display between frames\n"
         "  --hidden            no visible window (screenshots)\n"
         "  --gles              draw with OpenGL ES 3\n"
         "  --heli CODE         the helicopter to fly, 2..8 (Gazzel, Warsong, Bomer, Cobra,\n"
         "                      MI17, Attack, Apachi)\n"
         "  --scheme tilt|joystick     the control scheme (kept in the preferences)\n"
         "  --tilt-sensitivity X       how far keys, mouse and stick tilt (0.1..5, kept)\n"
         "  --validate-content [DIR]   check every content file and exit\n"
         "  --record FILE       write the input the run applied, for --input to replay\n"
         "  --version           print the game's version and exit\n"
         "  --bot               the bot plays: it flies the missions through the input\n"
         "  --bot-missions N    headless: stop once the bot has ended N missions\n"
         "  --upgrades LIST     workshop upgrades bought for the --heli helicopter at the\n"
         "                      start, comma-separated (e.g. MG1,R1,M1), or 'none'\n";
}

// Expects the arguments without the program's name, since the first entry is already read as an
// option. When an option is repeated, the last value wins. On failure the options hold whatever
// was read before the error, so look at error first. --help and --version do not stop the pass: a
// bad argument after them is still an error.
ParseResult parseCommandLine(const std::vector<std::string_view>& args) {
  ParseResult result;
  Options& o = result.options;
  std::size_t i = 0;
  // Stores the message and returns a copy of the result, so a caller can leave with a single
  // return statement.
  auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };
  // Takes the value of an option; an option given last with no value is an error.
  auto value = [&](std::string_view option, std::string_view& out) {
    // A following option is not swallowed as a value: "--scene --frames 5" reports that --scene
    // needs a value. A single dash does pass, so "--frames -5" reaches the range check and its
    // clearer message. An empty argument passes too, so options that cannot use one test for it
    // themselves.
    if (i + 1 >= args.size() || (args[i + 1].size() > 1 && args[i + 1].starts_with("--"))) {
      result.error = std::string(option) + " needs a value";
      return false;
    }
    // Moves the loop's own index onto the value, and the loop's step then goes past it. With
    // "--frames 5 --bot" the index goes from 0 to 1 here, and the next round starts at 2.
    out = args[++i];
    return true;
  };
  for (; i < args.size(); ++i) {
    const std::string_view a = args[i];
    std::string_view v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--windowed") {
      o.windowed = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--scene") {
      if (!value(a, v)) return result;
      if (v.empty()) return fail("--scene needs a scene name or index");
      o.scene = std::string(v);
    } else if (a == "--frames") {
      if (!value(a, v)) return result;
      std::int64_t n = 0;
      if (!parseInt(v, n) || n < 0) {
        return fail("--frames needs a whole number of frames (0 or more), not '" + std::string(v) +
                    "'");
      }
      o.frames = n;
    } else if (a == "--dt") {
      if (!value(a, v)) return result;
      double dt = 0;
      if (!parseSeconds(v, dt) || dt <= 0.0 || dt > 1.0) {
        return fail("--dt needs a frame time in seconds above 0 and at most 1, not '" +
                    std::string(v) + "'");
      }
      o.dt = dt;
    } else if (a == "--seed") {
      if (!value(a, v)) return result;
      // Parsed straight into the options; a partly read number does no harm because the error is
      // returned with it.
      if (!parseUnsigned(v, o.seed)) {
        return fail("--seed needs a whole number (0 or more), not '" + std::string(v) + "'");
      }
    } else if (a == "--input") {
      if (!value(a, v)) return result;
      o.input = std::string(v);
    } else if (a == "--data-dir") {
      if (!value(a, v)) return result;
      o.dataDir = std::string(v);
    } else if (a == "--report") {
      if (!value(a, v)) return result;
      o.report = std::string(v);
    } else if (a == "--screenshot") {
      if (!value(a, v)) return result;
      if (v.empty()) return fail("--screenshot expects a file name");
      o.screenshot = std::string(v);
    } else if (a == "--screenshot-frame") {
      if (!value(a, v)) return result;
      std::int64_t n = 0;
      // The upper limit also keeps the number well inside an int for the cast below.
      if (!parseInt(v, n) || n < 1 || n > 1000000) {
        return fail("--screenshot-frame expects a frame number from 1, got \"" + std::string(v) +
                    "\"");
      }
      o.screenshotFrame = static_cast<int>(n);
    } else if (a == "--size") {
      if (!value(a, v)) return result;
      // "1280x720" splits at index 4 into 1280 and 720. The test for a missing x must come first:
      // npos + 1 wraps to 0, so both substr calls would give the whole text and "800" would pass
      // as 800 by 800. A second x fails in parseInt, as "720x2" is not a number.
      const auto x = v.find('x');
      std::int64_t w = 0;
      std::int64_t h = 0;
      if (x == std::string_view::npos || !parseInt(v.substr(0, x), w) ||
          !parseInt(v.substr(x + 1), h) || w < 64 || h < 64 || w > 16384 || h > 16384) {
        return fail("--size expects WIDTHxHEIGHT between 64 and 16384, got \"" + std::string(v) +
                    "\"");
      }
      o.size = Options::Size{static_cast<int>(w), static_cast<int>(h)};
    } else if (a == "--fps") {
      if (!value(a, v)) return result;
      std::int64_t n = 0;
      if (!parseInt(v, n) || n < 0 || n > 1000) {
        return fail("--fps expects 0 to 1000, got \"" + std::string(v) + "\"");
      }
      o.fps = static_cast<int>(n);
    } else if (a == "--no-vsync") {
      o.noVsync = true;
    } else if (a == "--hidden") {
      o.hidden = true;
    } else if (a == "--gles") {
      o.gles = true;
    } else if (a == "--heli") {
      if (!value(a, v)) return result;
      std::int64_t code = 0;
      // The limits come from HeliChoice, while the message below spells them out as 2 to 8; change
      // them together.
      if (!parseInt(v, code) || code < HeliChoice::kFirstCode || code > HeliChoice::kLastCode) {
        return fail("--heli needs a helicopter code from 2 to 8, not '" + std::string(v) + "'");
      }
      o.heli = static_cast<int>(code);
    } else if (a == "--scheme") {
      if (!value(a, v)) return result;
      if (v == "tilt") {
        o.scheme = 0;
      } else if (v == "joystick") {
        o.scheme = 1;
      } else {
        return fail("--scheme is 'tilt' or 'joystick', not '" + std::string(v) + "'");
      }
    } else if (a == "--tilt-sensitivity") {
      if (!value(a, v)) return result;
      // Read as a double, then bounded by 1e3 before the casts, because converting a double
      // outside float's range is undefined. Comparing as floats matters at the edges: the float
      // nearest 0.1 is slightly above the double 0.1, so a typed 0.1 could fall below a float
      // minimum of 0.1.
      double x = 0;
      // Compared as the float it is kept as, once it is known to fit one.
      if (!parseSeconds(v, x) || std::abs(x) > 1e3 || static_cast<float>(x) < kMinTiltSensitivity ||
          static_cast<float>(x) > kMaxTiltSensitivity) {
        return fail("--tilt-sensitivity needs a number from 0.1 to 5, not '" + std::string(v) +
                    "'");
      }
      o.tiltSensitivity = static_cast<float>(x);
    } else if (a == "--record") {
      if (!value(a, v)) return result;
      if (v.empty()) return fail("--record needs a file name");
      o.record = std::string(v);
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--bot") {
      o.bot = true;
    } else if (a == "--bot-missions") {
      if (!value(a, v)) return result;
      std::int64_t n = 0;
      if (!parseInt(v, n) || n < 1) {
        return fail("--bot-missions needs a number of missions from 1, not '" + std::string(v) +
                    "'");
      }
      o.botMissions = n;
    } else if (a == "--upgrades") {
      if (!value(a, v)) return result;
      std::string error;
      // Only the list itself is read here. Whether it suits the helicopter waits until after the
      // loop, as --heli may still follow.
      auto names = parseUpgradeList(v, error);
      if (!names) return fail("--upgrades: " + error);
      o.upgrades = std::move(*names);
    } else if (a == "--validate-content") {
      // The folder is optional: the game's own content when absent.
      if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
        // Takes the next argument only when it is not another option, so in "--validate-content
        // --headless" the second word is left for the next round.
        o.validateContent = std::string(args[++i]);
      } else {
        o.validateContent = std::string();
      }
    } else {
      // Names must match exactly, so "--frames=10" ends here, as does a stray value after a plain
      // switch: "--headless 5" complains about '5'.
      return fail("unknown argument '" + std::string(a) + "'");
    }
  }
  if (o.windowed && o.fullscreen) return fail("--windowed and --fullscreen exclude each other");
  if (o.upgrades) {
    std::string error;
    // Without --heli the list is judged against the helicopter HeliChoice::code holds at this
    // moment.
    if (!upgradesFitHelicopter(*o.upgrades, o.heli.value_or(HeliChoice::code), error)) {
      return fail("--upgrades: " + error);
    }
  }
  // --bot is not switched on by asking for a number of missions; both must be given, in either
  // order.
  if (o.botMissions && !o.bot) return fail("--bot-missions needs --bot");
  // Without a window nothing is drawn: a picture asked for could only be missing.
  if (o.headless && (o.screenshot || o.screenshotFrame)) {
    return fail(
        "--screenshot needs a window; leave out --headless (add --hidden to keep it off screen)");
  }
  // Each failure has already returned, so error is still as it was at the start.
  return result;
}

}  // namespace rs
