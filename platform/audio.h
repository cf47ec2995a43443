#pragma once
// Sound: effects with gain and pitch, looped music whose pitch may change while it plays, a
// master gain, priorities, a listener and positional emitters under one falloff model for the
// whole game.
//
// Three backends behind one class:
//   Audio::silent()   no sound device (a server, CI, the headless driver). Every call works and
//                     answers as if the sounds played: a sound "is playing" for as long as it
//                     lasts at its pitch, counted in the runtime's frames, so the game behaves
//                     the same with and without speakers, and deterministically.
//   Audio::device()   the default sound device; silent() when there is none.
//   Audio::offline()  renders into memory on demand (render()), for tests that check gain,
//                     pitch and falloff on real samples.
//
// Positions are world px with y down; the listener looks along +y with +z up by default, so a
// sound to the right of the listener on the screen is heard on the right.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/types.h"

namespace plat {

struct VoiceParams;

// The samples of one sound: mono, floating point in [-1, 1].
struct SoundClip {
  int rate = 44100;
  std::vector<float> samples;
  double seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0; }
};

// Where the sounds come from (the game's synthesiser). The length of every sound is known at
// once; the samples may be made later, on another thread.
class SoundLibrary {
 public:
  virtual ~SoundLibrary() = default;
  virtual int size() const = 0;
  virtual double seconds(SoundId id) const = 0;  // at pitch 1
  // Asks for the samples to be made (in the background); a backend that plays calls it.
  virtual void prepare() {}
  // The samples, or null while they are still being made. Callable from the game thread
  // while the maker works; once non-null, a clip never changes.
  virtual const SoundClip* clip(SoundId id) const = 0;
};

using VoiceId = std::uint64_t;    // one playing of a sound; never reused
using EmitterId = std::uint64_t;  // a positional source owned by the game
inline constexpr VoiceId no_voice = 0;
inline constexpr EmitterId no_emitter = 0;

// How positional sound fades with distance d from the listener. LinearClamped:
// gain = 1 - factor * (min(max(d, reference), maximum) - reference) / (maximum - reference),
// never below 0. None: positional sounds are not attenuated.
enum class Falloff { None, LinearClamped };

struct PlayOptions {
  double gain = 1;
  double pitch = 1;  // a playback-rate factor: 2 is an octave up and twice as fast
  bool loop = false;
  int priority = 0;  // when every voice is busy, a sound takes the voice of a lower one
};

// A point in the world with its falloff distances.
struct SoundPlace {
  double x = 0, y = 0, z = 0;
  double reference = 0, maximum = 1000, factor = 1;
};

class Audio {
 public:
  static constexpr int kVoices = 64;  // sounds at once

  static std::unique_ptr<Audio> silent();
  static std::unique_ptr<Audio> device();
  static std::unique_ptr<Audio> offline(int rate = 44100);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // The sounds; until a library is given, and for sounds whose samples are not made yet,
  // plays answer no_voice and nothing plays.
  void set_library(std::shared_ptr<SoundLibrary> library);
  const std::shared_ptr<SoundLibrary>& library() const { return library_; }
  bool has_device() const;  // false for silent()

  // ---- playing ----------------------------------------------------------------------------
  VoiceId play(SoundId sound, const PlayOptions& options = {});  // not positional
  VoiceId play_at(SoundId sound, const SoundPlace& place, const PlayOptions& options = {});
  VoiceId play_on(EmitterId emitter, SoundId sound, const PlayOptions& options = {});

  bool is_playing(SoundId sound) const;  // any voice of it
  bool voice_playing(VoiceId voice) const;
  // What the listener hears of a voice: master gain x its gain x its falloff where it is now
  // (0 when it is not playing). Lets headless tests check positional sound without samples.
  double heard_gain(VoiceId voice) const;
  void stop_voice(VoiceId voice);
  void stop_sound(SoundId sound);  // every voice of it
  void stop_all();

  void voice_gain(VoiceId voice, double gain);
  void voice_pitch(VoiceId voice, double pitch);
  // A pitch factor for every voice of a sound, those playing and those to come (the battle
  // music speeds up as a run goes on).
  void sound_pitch(SoundId sound, double pitch);
  double sound_pitch(SoundId sound) const;

  void set_master_gain(double gain);  // 0 mutes; muted sounds keep playing, unheard
  double master_gain() const { return master_gain_; }

  // ---- the listener and emitters ----------------------------------------------------------
  void set_falloff_model(Falloff model);
  Falloff falloff_model() const { return falloff_; }
  void set_listener(double x, double y, double z = 0);
  void set_listener_orientation(double at_x, double at_y, double at_z, double up_x, double up_y, double up_z);

  EmitterId emitter_create();
  void emitter_free(EmitterId emitter);  // stops its voices
  void emitter_position(EmitterId emitter, double x, double y, double z = 0);
  void emitter_falloff(EmitterId emitter, double reference, double maximum, double factor);
  bool emitter_exists(EmitterId emitter) const;
  int emitter_count() const;

  // ---- time ---------------------------------------------------------------------------------
  // Called by the runtime once per frame: finished voices end, their voices are reused.
  void update(double seconds);

  // offline() only: mixes the next `frames` sample frames, interleaved stereo (left, right).
  std::vector<float> render(int frames);
  int rate() const;

  struct Backend;  // the device, the off-line renderer or nothing

 private:
  struct Voice;
  struct EmitterState;
  explicit Audio(std::unique_ptr<Backend> backend);
  Voice* voice_of(VoiceId id);
  const Voice* voice_of(VoiceId id) const;
  int take_voice(int priority);
  VoiceId start(SoundId sound, const PlayOptions& options, const SoundPlace* place, EmitterId emitter);
  VoiceParams params_of(const Voice& v) const;
  void apply_voice(Voice& v);
  void follow_emitter(const EmitterState& e);
  void end_voice(Voice& v);

  std::unique_ptr<Backend> backend_;
  std::shared_ptr<SoundLibrary> library_;
  std::vector<Voice> voices_;
  std::vector<EmitterState> emitters_;
  std::vector<double> sound_pitch_;
  VoiceId next_voice_ = 1;
  EmitterId next_emitter_ = 1;
  std::uint64_t started_ = 0;  // start counter: the oldest voice is stolen first
  double master_gain_ = 1;
  Falloff falloff_ = Falloff::None;
  double listener_[3] = {0, 0, 0};
};

}  // namespace plat
