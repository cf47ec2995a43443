/*
 * Works out every length in the constructor, then has one background thread make the clips in turn
 * and publish each through an atomic pointer, which clip() reads without waiting. made_ owns the
 * clips and ready_ only points into it, so a slot goes from null to its clip once and then stays
 * put. started_ is a plain bool, so calls of prepare() and finish() must not overlap.
 */
#include "assets/sound_set.h"

#include <algorithm>

#include "assets/names.h"
#include "assets/sounds.h"

namespace sfx {

double sound_seconds(plat::SoundId id) {
  switch (id) {
    case snd::snd_back_game_0: return battle_music_seconds();
    case snd::snd_musician_0: return musician_tune_seconds();
    default: return effect_seconds(id);
  }
}

plat::SoundClip make_sound(plat::SoundId id, std::stop_token stop) {
  switch (id) {
    case snd::snd_back_game_0: return make_battle_music(stop);
    case snd::snd_musician_0: return make_musician_tune(stop);
    default: return make_effect(id);
  }
}

SoundSet::SoundSet()
    : seconds_(static_cast<std::size_t>(snd::count)),
      made_(static_cast<std::size_t>(snd::count)),
      ready_(std::make_unique<std::atomic<const plat::SoundClip*>[]>(static_cast<std::size_t>(snd::count))) {
  for (plat::SoundId id = 0; id < snd::count; ++id) seconds_[static_cast<std::size_t>(id)] = sound_seconds(id);
}

SoundSet::~SoundSet() = default;

double SoundSet::seconds(plat::SoundId id) const {
  return id >= 0 && id < size() ? seconds_[static_cast<std::size_t>(id)] : 0;
}

const plat::SoundClip* SoundSet::clip(plat::SoundId id) const {
  return id >= 0 && id < size() ? ready_[static_cast<std::size_t>(id)].load(std::memory_order_acquire) : nullptr;
}

void SoundSet::prepare() {
  if (started_) return;
  started_ = true;
  // The effects first: they are made in milliseconds; the music takes longest.
  std::vector<plat::SoundId> order;
  for (plat::SoundId id = 0; id < snd::count; ++id) order.push_back(id);
  std::stable_partition(order.begin(), order.end(), [](plat::SoundId id) { return is_effect(id); });
  maker_ = std::jthread([this, order](std::stop_token stop) {
    for (plat::SoundId id : order) {
      if (stop.stop_requested()) return;
      auto clip = std::make_unique<plat::SoundClip>(make_sound(id, stop));
      // A stop during the making of the music yields an empty clip, which must not be published as
      // a finished one.
      if (stop.stop_requested()) return;
      const auto k = static_cast<std::size_t>(id);
      made_[k] = std::move(clip);
      // Stored once made_ owns the clip; the release pairs with the acquire in clip(), so a reader
      // that sees the pointer also sees the samples.
      ready_[k].store(made_[k].get(), std::memory_order_release);
    }
  });
}

void SoundSet::finish() {
  prepare();
  if (maker_.joinable()) maker_.join();
}

}  // namespace sfx
