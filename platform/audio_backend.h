#pragma once
// Inside the audio layer: what a backend does with the voices that Audio hands it. Audio keeps
// the bookkeeping (which voice plays what, priorities, emitters); a backend only makes sound.
#include <memory>

#include "platform/audio.h"

namespace plat {

// Everything a backend needs to set on one voice.
struct VoiceParams {
  double gain = 1, pitch = 1;
  bool loop = false;
  bool positional = false;
  double x = 0, y = 0, z = 0;
  double reference = 0, maximum = 1000, factor = 1;
};

struct Audio::Backend {
  virtual ~Backend() = default;
  virtual bool device() const = 0;  // makes real samples (a device or the off-line renderer)
  virtual int rate() const { return 0; }
  // Starts slot `slot` (0 .. kVoices-1) on a sound that lasts `seconds` at pitch 1. `clip` is
  // never null for a backend that makes samples.
  virtual void start(int slot, SoundId sound, const SoundClip* clip, double seconds, const VoiceParams& p) = 0;
  virtual void change(int slot, const VoiceParams& p) = 0;
  virtual void stop(int slot) = 0;
  virtual bool finished(int slot) const = 0;
  virtual void master_gain(double gain) = 0;
  virtual void falloff(Falloff model) = 0;
  virtual void listener(const double position[3], const double at[3], const double up[3]) = 0;
  virtual void update(double seconds) = 0;
  virtual std::vector<float> render(int) { return {}; }
};

// The OpenAL Soft backends; null when OpenAL cannot give one.
std::unique_ptr<Audio::Backend> make_openal_device_backend();
std::unique_ptr<Audio::Backend> make_openal_offline_backend(int rate);

}  // namespace plat
