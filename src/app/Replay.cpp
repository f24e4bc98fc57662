/*
 * Checks a replay against the run it was recorded in, and ties an input recorder to a live
 * session. recordingMismatch compares a recording's header with the options and words the first
 * difference; replayOptions copies from the header what the command line left open, without
 * checking again, so the mismatch test belongs on the options as given. In the other direction,
 * RunRecording::start builds such a header from the options, and the object keeps its recorder
 * attached to the session's input until it is destroyed.
 */
#include "app/Replay.h"

#include <utility>

#include "app/GameSession.h"
#include "app/Version.h"
#include "platform/app/GameFrame.h"
#include "platform/core/NumberText.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputScript.h"
#include "platform/input/ScriptedInput.h"
#include "player/HeliChoice.h"

namespace rs {

namespace {

std::string heliText(const std::optional<int>& heli) {
  return heli ? std::to_string(*heli) : std::string("none");
}

std::string upgradesText(const std::vector<std::string>& names) {
  if (names.empty()) return "none";
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : ",") + n;
  return text;
}

std::string schemeText(const std::optional<int>& scheme) {
  if (!scheme) return "the stored one";
  return *scheme == 1 ? "joystick" : "tilt";
}

}  // namespace

// The first failing test gives the message. An option left unset is no mismatch, since
// replayOptions fills it in; version and seed are compared for every recording, because nothing
// fills them in later.
std::string recordingMismatch(const InputScript& script, const std::string& file,
                              const Options& options) {
  const std::optional<RecordingHeader>& rec = script.recording();
  if (!rec) return {};
  const std::string head = "cannot replay '" + file + "': it was recorded with ";
  if (rec->heli && helicopterType(*rec->heli) == 0) {
    return "cannot replay '" + file + "': its header's \"heli\" " + std::to_string(*rec->heli) +
           " is not a helicopter code from 2 to 8";
  }
  if (rec->version != kGameVersion) {
    return head + "version " + rec->version + ", this is version " + kGameVersion;
  }
  if (rec->seed != options.seed) {
    return head + "--seed " + std::to_string(rec->seed) + ", this run has --seed " +
           std::to_string(options.seed);
  }
  if (options.scene && *options.scene != rec->scene) {
    return head + "--scene " + rec->scene + ", this run has --scene " + *options.scene;
  }
  // Optionals are compared, so a recording without a helicopter differs from any code given and
  // reads as "--heli none".
  if (options.heli && options.heli != rec->heli) {
    return head + "--heli " + heliText(rec->heli) + ", this run has --heli " +
           heliText(options.heli);
  }
  // The lists are compared in order: a,b does not match b,a. An empty list matches a recording
  // without upgrades.
  if (options.upgrades && *options.upgrades != rec->upgrades) {
    return head + "--upgrades " + upgradesText(rec->upgrades) + ", this run has --upgrades " +
           upgradesText(*options.upgrades);
  }
  if (options.scheme && options.scheme != rec->scheme) {
    return head + "--scheme " + schemeText(rec->scheme) + ", this run has --scheme " +
           schemeText(options.scheme);
  }
  if (options.bot) {
    return "cannot replay '" + file + "' with --bot: a replay presses what was recorded" +
           std::string(rec->bot ? " (the bot's own presses)" : "");
  }
  // Another frame time is another run; a window's frames keep their own times anyway.
  if (options.headless && options.dt && rec->dt && *options.dt != *rec->dt) {
    return head + "--dt " + numberText(*rec->dt) + ", this run has --dt " +
           numberText(*options.dt);
  }
  return {};
}

Options replayOptions(const InputScript& script, Options options) {
  const std::optional<RecordingHeader>& rec = script.recording();
  if (!rec) return options;
  if (!options.scene) options.scene = rec->scene;
  if (!options.heli) options.heli = rec->heli;
  if (!options.dt) options.dt = rec->dt;
  // An empty recorded list leaves the option unset instead of setting it to an empty list.
  if (!options.upgrades && !rec->upgrades.empty()) options.upgrades = rec->upgrades;
  if (!options.scheme) options.scheme = rec->scheme;
  options.botWatches = rec->bot;
  return options;
}

std::unique_ptr<RunRecording> RunRecording::start(GameSession& session, const Options& options,
                                                  std::optional<double> dt, std::string& error) {
  RecordingHeader header;
  header.version = kGameVersion;
  header.seed = options.seed;
  // A run without --scene is recorded as scene "0", so the header always names one for a replay to
  // compare and fill in.
  header.scene = options.scene.value_or("0");
  header.heli = options.heli;
  header.dt = dt;
  if (options.upgrades) header.upgrades = *options.upgrades;
  header.scheme = options.scheme;
  header.bot = options.bot;
  // options.record is dereferenced unchecked: call this only when a recording was asked for.
  std::unique_ptr<InputRecorder> recorder =
      InputRecorder::open(*options.record, header, session.input(), error);
  if (!recorder) return nullptr;
  // std::make_unique cannot reach the private constructor.
  return std::unique_ptr<RunRecording>(new RunRecording(session, std::move(recorder)));
}

RunRecording::RunRecording(GameSession& session, std::unique_ptr<InputRecorder> recorder)
    : session_(session), recorder_(std::move(recorder)) {
  session_.frame().input().setRecorder(recorder_.get());
  // A script's calls are input too: a recorded replay makes them again.
  if (ScriptedInput* script = session_.scriptedInput()) script->setRecorder(recorder_.get());
}

RunRecording::~RunRecording() {
  // The session holds raw pointers to the recorder, and recorder_ is freed only after this body,
  // so both are cleared here first. The session must therefore outlive this object.
  session_.frame().input().setRecorder(nullptr);
  if (ScriptedInput* script = session_.scriptedInput()) script->setRecorder(nullptr);
}

// The recorder stays attached afterwards; only the destructor detaches it.
bool RunRecording::finish(std::string& error) { return recorder_->finish(error); }

}  // namespace rs
