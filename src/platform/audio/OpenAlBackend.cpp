/*
 * Plays clips through OpenAL, one source per slot, on a real device or on a loopback device whose
 * output render fetches. open and openLoopback build a Device, whose setUp makes the context and
 * sources. start uploads a clip on first use into a buffer cached by clip address, attaches it to
 * the slot's source and plays it. OpenAL acts on the current context, so makeCurrent comes before
 * the AL calls. A pause freezes the whole device where possible, otherwise each playing source.
 */
#include "platform/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace rs {

// Owns the device, context, sources and buffers. After setUp, sources, sourceBuffer and
// startOnResume have the same length and are indexed by slot.
struct OpenAlBackend::Device {
  struct CachedBuffer {
    std::weak_ptr<AudioClip> clip;  // detects a freed clip whose address was reused
    ALuint buffer = 0;
  };

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;
  std::string name = "openal";
  // Device pause (ALC_SOFT_pause_device) freezes every source at once; without it (and on
  // loopback devices, which it does not stop) each source is paused on its own.
  LPALCDEVICEPAUSESOFT devicePause = nullptr;
  LPALCDEVICERESUMESOFT deviceResume = nullptr;
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
  bool paused = false;

  std::vector<ALuint> sources;
  std::vector<ALuint> sourceBuffer;  // buffer attached to each source
  std::vector<bool> startOnResume;   // started while paused
  std::unordered_map<const AudioClip*, CachedBuffer> buffers;

  // Order matters: OpenAL refuses to delete a buffer still attached to a source, and the context
  // must outlive both. After a failed set-up the context may be null, and then only the device is
  // closed.
  ~Device() {
    if (context) {
      alcMakeContextCurrent(context);
      if (!sources.empty()) {
        alSourceStopv(static_cast<ALsizei>(sources.size()), sources.data());
        for (ALuint s : sources) alSourcei(s, AL_BUFFER, 0);
        alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
      }
      for (auto& [clip, cached] : buffers) alDeleteBuffers(1, &cached.buffer);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  void makeCurrent() const {
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
  }

  // Creates the context and up to `voices` sources. Returns an empty string or the reason.
  std::string setUp(const ALCint* attributes, std::size_t voices) {
    context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) return "no OpenAL context";
    // Loudness comes from the mix alone; with no distance model or Doppler, a position only gives
    // direction.
    alDistanceModel(AL_NONE);
    alDopplerFactor(0.0f);
    alGetError();
    // Sources are made one by one so that a smaller device still works: asked for 32 but able to
    // give 20, it leaves 20 slots.
    for (std::size_t i = 0; i < voices; ++i) {
      ALuint s = 0;
      alGenSources(1, &s);
      if (alGetError() != AL_NO_ERROR) break;  // the device has fewer voices than asked
      alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
      alSourcef(s, AL_ROLLOFF_FACTOR, 0.0f);
      sources.push_back(s);
    }
    if (sources.empty()) return "OpenAL gave no sources";
    sourceBuffer.assign(sources.size(), 0);
    startOnResume.assign(sources.size(), false);
    const ALCchar* specifier = alcGetString(device, ALC_DEVICE_SPECIFIER);
    if (specifier) name = std::string("openal: ") + specifier;
    // The wave file writer breaks its file header when paused; pause its sources instead.
    const bool waveWriter = name.find("Wave File Writer") != std::string::npos;
    // Needs the name set above. While the two pointers stay null, setPaused goes source by source.
    if (!loopback && !waveWriter && alcIsExtensionPresent(device, "ALC_SOFT_pause_device")) {
      devicePause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(
          alcGetProcAddress(device, "alcDevicePauseSOFT"));
      deviceResume = reinterpret_cast<LPALCDEVICERESUMESOFT>(
          alcGetProcAddress(device, "alcDeviceResumeSOFT"));
    }
    return {};
  }

  // Deletes the buffers of clips that no longer exist.
  void sweepBuffers() {
    for (auto it = buffers.begin(); it != buffers.end();) {
      if (!it->second.clip.expired()) {
        ++it;
        continue;
      }
      detachBuffer(it->second.buffer);
      alDeleteBuffers(1, &it->second.buffer);
      it = buffers.erase(it);
    }
  }

  // Must run before a buffer is deleted. The source is stopped first because its buffer cannot be
  // changed while it plays.
  void detachBuffer(ALuint buffer) {
    for (std::size_t i = 0; i < sources.size(); ++i) {
      if (sourceBuffer[i] != buffer) continue;
      alSourceStop(sources[i]);
      alSourcei(sources[i], AL_BUFFER, 0);
      sourceBuffer[i] = 0;
    }
  }

  // Returns the clip's cached buffer, or uploads the samples and caches a new one; 0 means the
  // upload failed. Expired clips are swept only when a new buffer is needed.
  ALuint bufferFor(const std::shared_ptr<AudioClip>& clip) {
    auto it = buffers.find(clip.get());
    if (it != buffers.end()) {
      if (!it->second.clip.expired()) return it->second.buffer;
      // Same address, new clip: the old buffer is stale.
      detachBuffer(it->second.buffer);
      alDeleteBuffers(1, &it->second.buffer);
      buffers.erase(it);
    }
    sweepBuffers();
    ALuint buffer = 0;
    // Clears any earlier error, so the check below sees only this upload.
    alGetError();
    alGenBuffers(1, &buffer);
    const auto& pcm = clip->samples();
    // The size is in bytes, two per sample. OpenAL copies the data, so the clip may be freed
    // later.
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip->sampleRate());
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &buffer);
      return 0;
    }
    buffers.emplace(clip.get(), CachedBuffer{clip, buffer});
    return buffer;
  }

  // Expects the context to be current and slot to be below sources.size().
  void applyMix(std::size_t slot, const VoiceMix& mix) const {
    const ALuint s = sources[slot];
    alSourcef(s, AL_GAIN, mix.gain);
    alSourcef(s, AL_PITCH, mix.pitch > 0.0f ? mix.pitch : 0.0f);
    alSource3f(s, AL_POSITION, mix.position.x, mix.position.y, mix.position.z);
    alSourcei(s, AL_LOOPING, mix.loop ? AL_TRUE : AL_FALSE);
  }
};

// Opens the default device. On failure why holds the reason and the result is null; the unique_ptr
// frees whatever was already made.
std::unique_ptr<OpenAlBackend> OpenAlBackend::open(std::size_t voices, std::string& why) {
  auto device = std::make_unique<Device>();
  device->device = alcOpenDevice(nullptr);
  if (!device->device) {
    why = "no sound device could be opened";
    return nullptr;
  }
  const ALCint attributes[] = {ALC_MONO_SOURCES, static_cast<ALCint>(voices), 0};
  why = device->setUp(attributes, voices);
  if (!why.empty()) return nullptr;
  return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(device)));
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::openLoopback(std::size_t voices, int sampleRate,
                                                           std::string& why) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    why = "OpenAL has no loopback devices";
    return nullptr;
  }
  auto openLoop = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto device = std::make_unique<Device>();
  device->loopback = true;
  device->renderSamples =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  device->device = openLoop ? openLoop(nullptr) : nullptr;
  if (!device->device || !device->renderSamples) {
    why = "no OpenAL loopback device";
    return nullptr;
  }
  // Mono 16-bit output must match the array that render fills, one sample per frame.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,     ALC_SHORT_SOFT,
                               ALC_FREQUENCY,            sampleRate,
                               ALC_MONO_SOURCES,         static_cast<ALCint>(voices),
                               0};
  why = device->setUp(attributes, voices);
  if (!why.empty()) return nullptr;
  return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(device)));
}

OpenAlBackend::OpenAlBackend(std::unique_ptr<Device> device) : device_(std::move(device)) {}
// Defaulted here, where Device is complete, as unique_ptr needs that to delete it.
OpenAlBackend::~OpenAlBackend() = default;

std::string_view OpenAlBackend::name() const { return device_->name; }
std::size_t OpenAlBackend::voiceCapacity() const { return device_->sources.size(); }
std::size_t OpenAlBackend::bufferCount() const { return device_->buffers.size(); }

void OpenAlBackend::start(std::size_t slot, const std::shared_ptr<AudioClip>& clip,
                          const VoiceMix& mix) {
  Device& d = *device_;
  d.makeCurrent();
  const ALuint s = d.sources.at(slot);
  // A playing or paused source cannot take another buffer, so it stops first.
  alSourceStop(s);
  const ALuint buffer = d.bufferFor(clip);
  alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
  d.sourceBuffer[slot] = buffer;
  d.applyMix(slot, mix);
  if (buffer == 0) return;
  // Without device pause, a source played now would sound during the pause, so the slot is marked
  // and setPaused starts it later.
  if (d.paused && !d.devicePause) {
    d.startOnResume[slot] = true;
  } else {
    alSourcePlay(s);
  }
}

void OpenAlBackend::setMix(std::size_t slot, const VoiceMix& mix) {
  device_->makeCurrent();
  device_->applyMix(slot, mix);
}

// Leaves the buffer attached, and clears the mark so that resuming does not start the voice.
void OpenAlBackend::stop(std::size_t slot) {
  device_->makeCurrent();
  alSourceStop(device_->sources.at(slot));
  device_->startOnResume[slot] = false;
}

// Unlike stop, lets a playing source run on and drops only a start held back by a pause.
void OpenAlBackend::release(std::size_t slot) {
  // The device voice ends by itself a moment later; let its last samples be heard.
  device_->startOnResume[slot] = false;
}

void OpenAlBackend::setPaused(bool paused) {
  Device& d = *device_;
  if (d.paused == paused) return;
  d.paused = paused;
  d.makeCurrent();
  if (d.devicePause && d.deviceResume) {
    if (paused) {
      d.devicePause(d.device);
    } else {
      d.deviceResume(d.device);
    }
    return;
  }
  for (std::size_t i = 0; i < d.sources.size(); ++i) {
    // Only sources that are playing get paused, so on resume a stopped one stays silent unless
    // startOnResume marks it.
    ALint state = AL_STOPPED;
    alGetSourcei(d.sources[i], AL_SOURCE_STATE, &state);
    if (paused && state == AL_PLAYING) alSourcePause(d.sources[i]);
    if (!paused && (state == AL_PAUSED || d.startOnResume[i])) alSourcePlay(d.sources[i]);
    if (!paused) d.startOnResume[i] = false;
  }
}

// Does nothing, and leaves out untouched, unless this is a loopback device.
void OpenAlBackend::render(std::int16_t* out, std::size_t frames) {
  if (!device_->loopback || !device_->renderSamples) return;
  device_->makeCurrent();
  device_->renderSamples(device_->device, out, static_cast<ALCsizei>(frames));
}

}  // namespace rs
