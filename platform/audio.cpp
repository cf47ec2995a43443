/*
 * Keeps the books for a fixed pool of voices and tells a backend how each should sound. A play
 * goes through start, which checks the sound, claims a slot with take_voice, fills in the Voice
 * and hands its parameters to the backend. Index k in voices_ is also the backend's slot k, and a
 * slot whose id is no_voice is free. Later changes alter the stored Voice first, then push it out
 * through apply_voice. Regular calls to update free the slots whose sounds have ended. The silent
 * backend stands in for real playback by counting time alone.
 */
#include "platform/audio.h"

#include <algorithm>
#include <cmath>

#include "platform/audio_backend.h"

namespace plat {

struct Audio::Voice {
  VoiceId id = no_voice;  // no_voice: the slot is free
  SoundId sound = -1;
  int priority = 0;
  std::uint64_t order = 0;
  double gain = 1, pitch = 1;
  bool loop = false;
  bool positional = false;
  EmitterId emitter = no_emitter;
  // A copy, not a link: follow_emitter has to refresh it whenever the emitter changes.
  SoundPlace place;
};

struct Audio::EmitterState {
  EmitterId id = no_emitter;
  SoundPlace place;
};

namespace {

// Pitches outside this range are not sounds any more; OpenAL also refuses 0.
double clamp_pitch(double p) { return std::clamp(std::isfinite(p) ? p : 1.0, 1.0 / 64, 64.0); }
// NaN and infinity become silence. There is no upper limit here; heard_gain caps the final product
// at 1.
double clamp_gain(double g) { return std::isfinite(g) ? std::max(0.0, g) : 0.0; }

double falloff_gain(Falloff model, double distance, double reference, double maximum, double factor) {
  if (model == Falloff::None) return 1;
  // An empty range would divide by zero below, so it becomes a step: full gain up to reference, 1
  // - factor beyond it.
  if (maximum <= reference) return distance <= reference ? 1 : std::max(0.0, 1 - factor);
  const double d = std::clamp(distance, reference, maximum);
  // With reference 100, maximum 500 and factor 1, a distance of 200 gives 1 - 100 / 400 = 0.75.
  return std::max(0.0, 1 - factor * (d - reference) / (maximum - reference));
}

// No device: the voices advance in the runtime's time, so "is playing" answers as it would
// with speakers.
struct SilentBackend final : Audio::Backend {
  struct Slot {
    bool on = false, loop = false;
    // Both length and at are in seconds of the sound at pitch 1, so pitch scales the time added: a
    // 2 s sound at pitch 2 ends after 1 s of updates.
    double length = 0, at = 0, pitch = 1;
  };
  Slot slots[Audio::kVoices];

  bool device() const override { return false; }
  void start(int slot, SoundId, const SoundClip*, double seconds, const VoiceParams& p) override {
    slots[slot] = Slot{true, p.loop, seconds, 0, p.pitch};
  }
  void change(int slot, const VoiceParams& p) override {
    slots[slot].loop = p.loop;
    // The position is left alone, so a new pitch affects only the time still to come.
    slots[slot].pitch = p.pitch;
  }
  void stop(int slot) override { slots[slot].on = false; }
  bool finished(int slot) const override { return !slots[slot].on; }
  void master_gain(double) override {}
  void falloff(Falloff) override {}
  void listener(const double*, const double*, const double*) override {}
  void update(double seconds) override {
    for (Slot& s : slots) {
      if (!s.on) continue;
      s.at += seconds * s.pitch;
      if (s.at >= s.length - 1e-9) {  // whole frames add up to the length exactly
        // The overshoot carries into the next round: a 1 s loop that reaches 1.1 goes on from 0.1,
        // so loops keep time.
        if (s.loop && s.length > 0)
          s.at = std::fmod(s.at, s.length);
        else
          s.on = false;
      }
    }
  }
};

}  // namespace

// The pool gets its full size here and must not be resized, since slot numbers are worked out from
// addresses inside it. The backend is told the starting listener and falloff so that both sides
// agree from the first play.
Audio::Audio(std::unique_ptr<Backend> backend) : backend_(std::move(backend)), voices_(kVoices) {
  const double at[3] = {0, 1, 0}, up[3] = {0, 0, 1};
  backend_->listener(listener_, at, up);
  backend_->falloff(falloff_);
}

// Defined here because the header only declares Voice, EmitterState and Backend, and destroying
// the members needs the complete types.
Audio::~Audio() = default;

// The constructor is private, so std::make_unique cannot call it.
std::unique_ptr<Audio> Audio::silent() { return std::unique_ptr<Audio>(new Audio(std::make_unique<SilentBackend>())); }

std::unique_ptr<Audio> Audio::device() {
  auto b = make_openal_device_backend();
  if (!b) return silent();
  return std::unique_ptr<Audio>(new Audio(std::move(b)));
}

std::unique_ptr<Audio> Audio::offline(int rate) {
  auto b = make_openal_offline_backend(rate);
  if (!b) return silent();
  return std::unique_ptr<Audio>(new Audio(std::move(b)));
}

// Also true for the off-line renderer: it means that real samples are made, not that there are
// speakers.
bool Audio::has_device() const { return backend_->device(); }
int Audio::rate() const { return backend_->rate(); }

void Audio::set_library(std::shared_ptr<SoundLibrary> library) {
  // Playing voices hold sound numbers of the old library, which index sound_pitch_; they must be
  // gone before that table is rebuilt. Pitch factors set earlier return to 1.
  stop_all();
  library_ = std::move(library);
  sound_pitch_.assign(library_ ? static_cast<std::size_t>(library_->size()) : 0, 1.0);
  // The silent backend needs only the lengths, so it never asks for samples.
  if (library_ && backend_->device()) library_->prepare();
}

// ---- voices ------------------------------------------------------------------------------------

Audio::Voice* Audio::voice_of(VoiceId id) {
  // Free slots carry no_voice as their id, so without this test the search would return a free
  // slot as if it were playing.
  if (id == no_voice) return nullptr;
  for (Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

const Audio::Voice* Audio::voice_of(VoiceId id) const { return const_cast<Audio*>(this)->voice_of(id); }

// Returns a slot that is ready to be filled, or -1 when no voice may give way. A free slot is
// preferred to cutting off a sound.
int Audio::take_voice(int priority) {
  int victim = -1;
  for (int k = 0; k < kVoices; ++k) {
    Voice& v = voices_[static_cast<std::size_t>(k)];
    if (v.id == no_voice || backend_->finished(k)) {
      // This sound ended but update has not swept it yet, so its record is cleared here.
      if (v.id != no_voice) end_voice(v);
      return k;
    }
  }
  // Every voice is busy: the lowest priority below ours goes first, the oldest of it; at our
  // own priority only a sound that ends by itself gives way, so loops are never cut short.
  for (int k = 0; k < kVoices; ++k) {
    const Voice& v = voices_[static_cast<std::size_t>(k)];
    const bool may = v.priority < priority || (v.priority == priority && !v.loop);
    if (!may) continue;
    if (victim < 0) {
      victim = k;
      continue;
    }
    const Voice& w = voices_[static_cast<std::size_t>(victim)];
    // For a request of priority 5 among voices of priority 3 started 7th, priority 3 started 4th
    // and a one-shot of priority 5, the one started 4th goes.
    if (v.priority < w.priority || (v.priority == w.priority && v.order < w.order)) victim = k;
  }
  if (victim >= 0) {
    backend_->stop(victim);
    end_voice(voices_[static_cast<std::size_t>(victim)]);
  }
  return victim;
}

// Clears the record only. A voice that still sounds must be stopped in the backend first, or it
// would play on with no id to reach it.
void Audio::end_voice(Voice& v) { v = Voice{}; }

VoiceId Audio::start(SoundId sound, const PlayOptions& o, const SoundPlace* place, EmitterId emitter) {
  if (!library_ || sound < 0 || sound >= library_->size()) return no_voice;
  const double seconds = library_->seconds(sound);
  // Written this way round so that a NaN length is refused too.
  if (!(seconds > 0)) return no_voice;
  const SoundClip* clip = nullptr;
  if (backend_->device()) {
    clip = library_->clip(sound);
    if (!clip || clip->samples.empty()) return no_voice;  // still being made
  }
  // Comes after every check on the sound, because it may cut off another voice, and a refused play
  // must not cost one.
  const int slot = take_voice(o.priority);
  if (slot < 0) return no_voice;
  Voice& v = voices_[static_cast<std::size_t>(slot)];
  v.id = next_voice_++;
  v.sound = sound;
  v.priority = o.priority;
  v.order = ++started_;
  v.gain = clamp_gain(o.gain);
  v.pitch = clamp_pitch(o.pitch);
  v.loop = o.loop;
  v.positional = place != nullptr;
  v.emitter = emitter;
  if (place) v.place = *place;

  backend_->start(slot, sound, clip, seconds, params_of(v));
  return v.id;
}

VoiceParams Audio::params_of(const Voice& v) const {
  VoiceParams p;
  p.gain = v.gain;
  // The voice's own pitch times the factor for its sound: 1.5 with a factor of 2 plays at 3. The
  // product is clamped again because two valid pitches can leave the range, as 64 x 2 does.
  p.pitch = clamp_pitch(v.pitch * sound_pitch_[static_cast<std::size_t>(v.sound)]);
  p.loop = v.loop;
  p.positional = v.positional;
  p.x = v.place.x, p.y = v.place.y, p.z = v.place.z;
  p.reference = v.place.reference, p.maximum = v.place.maximum, p.factor = v.place.factor;
  return p;
}

// The slot number is the distance from the start of voices_, so v must be an element of it, never
// a copy.
void Audio::apply_voice(Voice& v) { backend_->change(static_cast<int>(&v - voices_.data()), params_of(v)); }

VoiceId Audio::play(SoundId sound, const PlayOptions& options) { return start(sound, options, nullptr, no_emitter); }

VoiceId Audio::play_at(SoundId sound, const SoundPlace& place, const PlayOptions& options) {
  return start(sound, options, &place, no_emitter);
}

VoiceId Audio::play_on(EmitterId emitter, SoundId sound, const PlayOptions& options) {
  // An unknown or freed emitter plays nothing. Emitter ids start at 1, so no_emitter does not
  // match either.
  for (const EmitterState& e : emitters_)
    if (e.id == emitter) return start(sound, options, &e.place, emitter);
  return no_voice;
}

bool Audio::voice_playing(VoiceId id) const {
  const Voice* v = voice_of(id);
  // The backend is asked as well, since a sound may have ended while its record waits for the next
  // update.
  return v && !backend_->finished(static_cast<int>(v - voices_.data()));
}

bool Audio::is_playing(SoundId sound) const {
  for (int k = 0; k < kVoices; ++k) {
    const Voice& v = voices_[static_cast<std::size_t>(k)];
    if (v.id != no_voice && v.sound == sound && !backend_->finished(k)) return true;
  }
  return false;
}

double Audio::heard_gain(VoiceId id) const {
  const Voice* v = voice_of(id);
  if (!v || !voice_playing(id)) return 0;
  double g = master_gain_ * v->gain;
  if (v->positional) {
    const double d = std::sqrt((v->place.x - listener_[0]) * (v->place.x - listener_[0]) +
                               (v->place.y - listener_[1]) * (v->place.y - listener_[1]) +
                               (v->place.z - listener_[2]) * (v->place.z - listener_[2]));
    g *= falloff_gain(falloff_, d, v->place.reference, v->place.maximum, v->place.factor);
  }
  // Master gain 0.5, voice gain 0.8 and falloff 0.75 give 0.3.
  return std::min(g, 1.0);
}

void Audio::stop_voice(VoiceId id) {
  if (Voice* v = voice_of(id)) {
    backend_->stop(static_cast<int>(v - voices_.data()));
    end_voice(*v);
  }
}

void Audio::stop_sound(SoundId sound) {
  for (int k = 0; k < kVoices; ++k) {
    Voice& v = voices_[static_cast<std::size_t>(k)];
    if (v.id != no_voice && v.sound == sound) {
      backend_->stop(k);
      end_voice(v);
    }
  }
}

void Audio::stop_all() {
  for (int k = 0; k < kVoices; ++k) {
    Voice& v = voices_[static_cast<std::size_t>(k)];
    if (v.id != no_voice) {
      backend_->stop(k);
      end_voice(v);
    }
  }
}

void Audio::voice_gain(VoiceId id, double gain) {
  if (Voice* v = voice_of(id)) {
    v->gain = clamp_gain(gain);
    apply_voice(*v);
  }
}

void Audio::voice_pitch(VoiceId id, double pitch) {
  if (Voice* v = voice_of(id)) {
    v->pitch = clamp_pitch(pitch);
    apply_voice(*v);
  }
}

void Audio::sound_pitch(SoundId sound, double pitch) {
  if (sound < 0 || sound >= static_cast<SoundId>(sound_pitch_.size())) return;
  sound_pitch_[static_cast<std::size_t>(sound)] = clamp_pitch(pitch);
  // The factor is already stored, so params_of picks it up for these voices now and for new ones
  // when they start.
  for (Voice& v : voices_)
    if (v.id != no_voice && v.sound == sound) apply_voice(v);
}

double Audio::sound_pitch(SoundId sound) const {
  if (sound < 0 || sound >= static_cast<SoundId>(sound_pitch_.size())) return 1;
  return sound_pitch_[static_cast<std::size_t>(sound)];
}

void Audio::set_master_gain(double gain) {
  master_gain_ = clamp_gain(gain);
  backend_->master_gain(master_gain_);
}

// ---- listener and emitters ---------------------------------------------------------------------

void Audio::set_falloff_model(Falloff model) {
  falloff_ = model;
  // The backend applies the model to real samples, while the stored copy serves heard_gain.
  backend_->falloff(model);
}

void Audio::set_listener(double x, double y, double z) {
  listener_[0] = x, listener_[1] = y, listener_[2] = z;
  // Null vectors leave the orientation as it was.
  backend_->listener(listener_, nullptr, nullptr);
}

void Audio::set_listener_orientation(double ax, double ay, double az, double ux, double uy, double uz) {
  const double at[3] = {ax, ay, az}, up[3] = {ux, uy, uz};
  // The orientation is not stored, as heard_gain depends on distance alone.
  backend_->listener(listener_, at, up);
}

EmitterId Audio::emitter_create() {
  // Starts at the origin with the default falloff distances of SoundPlace until the game sets its
  // own.
  EmitterState e;
  e.id = next_emitter_++;
  emitters_.push_back(e);
  return e.id;
}

void Audio::emitter_free(EmitterId emitter) {
  // Voices go before the emitter does; a loop left behind would play on at its last place with
  // nothing to move it.
  for (int k = 0; k < kVoices; ++k) {
    Voice& v = voices_[static_cast<std::size_t>(k)];
    if (v.id != no_voice && v.emitter == emitter) {
      backend_->stop(k);
      end_voice(v);
    }
  }
  std::erase_if(emitters_, [&](const EmitterState& e) { return e.id == emitter; });
}

bool Audio::emitter_exists(EmitterId emitter) const {
  return std::any_of(emitters_.begin(), emitters_.end(), [&](const EmitterState& e) { return e.id == emitter; });
}

int Audio::emitter_count() const { return static_cast<int>(emitters_.size()); }

// The voices on an emitter move and fade with it.
void Audio::follow_emitter(const EmitterState& e) {
  for (Voice& v : voices_)
    if (v.id != no_voice && v.emitter == e.id) {
      v.place = e.place;
      apply_voice(v);
    }
}

void Audio::emitter_position(EmitterId emitter, double x, double y, double z) {
  for (EmitterState& e : emitters_) {
    if (e.id != emitter) continue;
    e.place.x = x, e.place.y = y, e.place.z = z;
    follow_emitter(e);
  }
}

void Audio::emitter_falloff(EmitterId emitter, double reference, double maximum, double factor) {
  for (EmitterState& e : emitters_) {
    if (e.id != emitter) continue;
    e.place.reference = reference, e.place.maximum = maximum, e.place.factor = factor;
    follow_emitter(e);
  }
}

// ---- time --------------------------------------------------------------------------------------

void Audio::update(double seconds) {
  // Time advances before the sweep, so a sound that ends in this step frees its slot in the same
  // call.
  backend_->update(seconds);
  for (int k = 0; k < kVoices; ++k) {
    Voice& v = voices_[static_cast<std::size_t>(k)];
    if (v.id != no_voice && backend_->finished(k)) end_voice(v);
  }
}

// Empty unless the backend is the off-line renderer.
std::vector<float> Audio::render(int frames) { return backend_->render(frames); }

}  // namespace plat
