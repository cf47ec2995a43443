#pragma once
// The synthesised sounds of one Game, keyed by the names of sound_names.def. Their lengths are
// known at once (a game without a sound device needs nothing else); their samples are made on
// a background thread when a device asks for them, during the splash, the short effects first
// and the battle music last. Until a sound is made, playing it plays nothing.
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "platform/audio.h"

namespace sfx {

class SoundSet final : public plat::SoundLibrary {
 public:
  SoundSet();
  ~SoundSet() override;  // stops the maker and waits for it
  SoundSet(const SoundSet&) = delete;
  SoundSet& operator=(const SoundSet&) = delete;

  int size() const override { return static_cast<int>(seconds_.size()); }
  double seconds(plat::SoundId id) const override;
  void prepare() override;  // starts the maker once
  const plat::SoundClip* clip(plat::SoundId id) const override;

  // Waits until every sound is made (starting the maker if need be): for tools and tests.
  void finish();

 private:
  std::vector<double> seconds_;
  std::vector<std::unique_ptr<plat::SoundClip>> made_;  // written only by the maker
  std::unique_ptr<std::atomic<const plat::SoundClip*>[]> ready_;
  bool started_ = false;  // a made clip is never made again: the game may be playing it
  std::jthread maker_;  // last: it stops and joins before the clips go
};

}  // namespace sfx
