// The sound device and the off-line renderer, both over OpenAL Soft. Every call first makes
// this backend's context current, so several (a test's renderers, a game's device) can live in
// one process.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/audio_backend.h"
#include "platform/debug.h"

namespace plat {
namespace {


class OpenAlBackend final : public Audio::Backend {
 public:
  OpenAlBackend(ALCdevice* device, ALCcontext* context, int rate, bool offline)
      : device_(device), context_(context), rate_(rate), offline_(offline) {
    current();
    alGenSources(Audio::kVoices, sources_);
    float_samples_ = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;
    alDistanceModel(AL_NONE);
    // Sounds are played up to five times faster: a windowed-sinc resampler filters what would
    // rise past hearing, where the default linear one folds it back as a hiss.
    const ALint resampler = sinc_resampler();
    if (resampler >= 0)
      for (ALuint s : sources_) alSourcei(s, AL_SOURCE_RESAMPLER_SOFT, resampler);
  }

  ~OpenAlBackend() override {
    current();
    for (ALuint s : sources_) alSourceStop(s);
    alDeleteSources(Audio::kVoices, sources_);
    for (ALuint b : buffers_)
      if (b) alDeleteBuffers(1, &b);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  bool device() const override { return true; }
  int rate() const override { return rate_; }

  void start(int slot, SoundId sound, const SoundClip* clip, double, const VoiceParams& p) override {
    current();
    const ALuint buffer = buffer_for(sound, *clip);
    if (!buffer) return;
    const ALuint s = sources_[slot];
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
    set(s, p);
    alSourcePlay(s);
  }

  void change(int slot, const VoiceParams& p) override {
    current();
    set(sources_[slot], p);
  }

  void stop(int slot) override {
    current();
    alSourceStop(sources_[slot]);
    alSourcei(sources_[slot], AL_BUFFER, 0);
  }

  bool finished(int slot) const override {
    current();
    ALint state = AL_STOPPED;
    alGetSourcei(sources_[slot], AL_SOURCE_STATE, &state);
    return state != AL_PLAYING && state != AL_PAUSED;
  }

  void master_gain(double gain) override {
    current();
    alListenerf(AL_GAIN, static_cast<ALfloat>(gain));
  }

  void falloff(Falloff model) override {
    current();
    alDistanceModel(model == Falloff::LinearClamped ? AL_LINEAR_DISTANCE_CLAMPED : AL_NONE);
  }

  void listener(const double position[3], const double at[3], const double up[3]) override {
    current();
    alListener3f(AL_POSITION, f(position[0]), f(position[1]), f(position[2]));
    if (at && up) {
      const ALfloat o[6] = {f(at[0]), f(at[1]), f(at[2]), f(up[0]), f(up[1]), f(up[2])};
      alListenerfv(AL_ORIENTATION, o);
    }
  }

  void update(double) override {}

  std::vector<float> render(int frames) override {
    std::vector<float> out;
    if (!offline_ || frames <= 0) return out;
    current();
    out.resize(static_cast<std::size_t>(frames) * 2);
    auto render_samples =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device_, "alcRenderSamplesSOFT"));
    if (render_samples) render_samples(device_, out.data(), frames);
    return out;
  }

 private:
  static ALfloat f(double v) { return static_cast<ALfloat>(v); }

  static ALint sinc_resampler() {
    if (alIsExtensionPresent("AL_SOFT_source_resampler") != AL_TRUE) return -1;
    auto name_of = reinterpret_cast<LPALGETSTRINGISOFT>(alGetProcAddress("alGetStringiSOFT"));
    if (!name_of) return -1;
    const ALint n = alGetInteger(AL_NUM_RESAMPLERS_SOFT);
    for (ALint k = 0; k < n; ++k) {
      const ALchar* name = name_of(AL_RESAMPLER_NAME_SOFT, k);
      if (name && std::strstr(name, "Sinc")) return k;  // the first is the cheaper one
    }
    return -1;
  }

  void current() const {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
  }

  // A sound's buffer is made the first time it plays.
  ALuint buffer_for(SoundId sound, const SoundClip& clip) {
    if (sound >= static_cast<SoundId>(buffers_.size())) buffers_.resize(static_cast<std::size_t>(sound) + 1, 0);
    ALuint& b = buffers_[static_cast<std::size_t>(sound)];
    if (b) return b;
    alGenBuffers(1, &b);
    const auto n = static_cast<ALsizei>(clip.samples.size());
    if (float_samples_) {
      alBufferData(b, AL_FORMAT_MONO_FLOAT32, clip.samples.data(), n * static_cast<ALsizei>(sizeof(float)), clip.rate);
    } else {
      std::vector<ALshort> pcm(clip.samples.size());
      for (std::size_t k = 0; k < pcm.size(); ++k)
        pcm[k] = static_cast<ALshort>(std::lround(std::clamp(clip.samples[k], -1.0f, 1.0f) * 32767.0f));
      alBufferData(b, AL_FORMAT_MONO16, pcm.data(), n * static_cast<ALsizei>(sizeof(ALshort)), clip.rate);
    }
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &b);
      b = 0;
    }
    return b;
  }

  void set(ALuint s, const VoiceParams& p) {
    alSourcef(s, AL_GAIN, f(p.gain));
    alSourcef(s, AL_PITCH, f(p.pitch));
    alSourcei(s, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
    if (p.positional) {
      alSourcei(s, AL_SOURCE_RELATIVE, AL_FALSE);
      alSource3f(s, AL_POSITION, f(p.x), f(p.y), f(p.z));
      alSourcef(s, AL_REFERENCE_DISTANCE, f(std::max(0.0, p.reference)));
      alSourcef(s, AL_MAX_DISTANCE, f(std::max(p.reference, p.maximum)));
      alSourcef(s, AL_ROLLOFF_FACTOR, f(std::max(0.0, p.factor)));
    } else {
      // At the listener and never attenuated.
      alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
      alSource3f(s, AL_POSITION, 0, 0, 0);
      alSourcef(s, AL_ROLLOFF_FACTOR, 0);
    }
  }

  ALCdevice* device_;
  ALCcontext* context_;
  int rate_;
  bool offline_;
  bool float_samples_ = false;
  ALuint sources_[Audio::kVoices] = {};
  std::vector<ALuint> buffers_;  // by SoundId, 0 until first played
};

// Plain stereo panning without head-related filtering: what a top-down game wants. The output
// limiter turns a crowd of loud sounds down smoothly instead of clipping them.
std::unique_ptr<Audio::Backend> make_backend(ALCdevice* device, const ALCint* attributes, int rate, bool offline) {
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  alGetError();
  auto backend = std::make_unique<OpenAlBackend>(device, context, rate, offline);
  if (alGetError() != AL_NO_ERROR) backend.reset();  // could not make the voices
  return backend;
}

}  // namespace

std::unique_ptr<Audio::Backend> make_openal_device_backend() {
  // Opening the device probes every sound system the library knows, and each one it does not
  // find complains on stderr: keep that off the terminal unless asked for.
  ALCdevice* device = nullptr;
  {
    const QuietStderr quiet(!debug_output());
    device = alcOpenDevice(nullptr);
  }
  if (!device) return nullptr;
  const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  return make_backend(device, attributes, 0, false);
}

std::unique_ptr<Audio::Backend> make_openal_offline_backend(int rate) {
  if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) return nullptr;
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  if (!open) return nullptr;
  ALCdevice* device = open(nullptr);
  if (!device) return nullptr;
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                               ALC_FREQUENCY, rate, ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  return make_backend(device, attributes, rate, true);
}

}  // namespace plat
