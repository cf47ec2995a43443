// The synthesised sounds: every name has one, each as long as it says, loud enough and never
// clipping, free of clicks at its ends and of a seam at its loop point, the same every time, and
// made in the background only when a sound device asks for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <vector>

#include "assets/names.h"
#include "assets/sound_set.h"
#include "assets/sounds.h"
#include "assets/synth.h"
#include "core/game.h"
#include "platform/audio.h"
#include "platform/runtime.h"
#include "tests/support.h"

namespace {

double peak(const std::vector<float>& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::abs(v));
  return p;
}

// How sharply the signal bends at sample k (its second difference), reading round the loop.
double bend(const std::vector<float>& s, std::size_t k) {
  const std::size_t n = s.size();
  return std::abs(s[k % n] - 2 * s[(k + n - 1) % n] + s[(k + n - 2) % n]);
}

// Share of a sound's energy above `hz`, over 4096-sample windows.
double energy_above(const std::vector<float>& s, double hz) {
  constexpr std::size_t n = 4096;
  double above = 0, total = 0;
  for (std::size_t start = 0; start + n <= s.size() + n / 2; start += n / 2) {
    std::vector<std::complex<double>> a(n);
    for (std::size_t k = 0; k < n; ++k) {
      const double w = 0.5 - 0.5 * std::cos(2 * 3.14159265358979 * static_cast<double>(k) / n);
      a[k] = start + k < s.size() ? s[start + k] * w : 0.0;
    }
    for (std::size_t i = 1, j = 0; i < n; ++i) {  // an in-place radix-2 transform
      std::size_t bit = n >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
      const std::complex<double> step = std::polar(1.0, -2 * 3.14159265358979 / static_cast<double>(len));
      for (std::size_t i = 0; i < n; i += len) {
        std::complex<double> w = 1;
        for (std::size_t j = 0; j < len / 2; ++j, w *= step) {
          const auto u = a[i + j], v = a[i + j + len / 2] * w;
          a[i + j] = u + v;
          a[i + j + len / 2] = u - v;
        }
      }
    }
    for (std::size_t b = 1; b < n / 2; ++b) {
      const double e = std::norm(a[b]);
      total += e;
      if (static_cast<double>(b) * sfx::kRate / n > hz) above += e;
    }
  }
  return total > 0 ? above / total : 0;
}

TEST(Sounds, EveryEffectIsMadeToItsLengthLoudWithoutClippingOrClicks) {
  for (plat::SoundId id = 0; id < snd::count; ++id) {
    if (!sfx::is_effect(id)) continue;
    const plat::SoundClip c = sfx::make_sound(id);
    const char* name = sound_name(id);
    ASSERT_EQ(c.rate, sfx::kRate) << name;
    EXPECT_EQ(c.samples.size(), static_cast<std::size_t>(std::lround(sfx::sound_seconds(id) * sfx::kRate))) << name;
    EXPECT_GT(c.seconds(), 0.05) << name;
    EXPECT_LT(c.seconds(), 3.0) << name;
    EXPECT_TRUE(std::all_of(c.samples.begin(), c.samples.end(), [](float v) { return std::isfinite(v); })) << name;
    EXPECT_GE(peak(c.samples), 0.4) << name;
    EXPECT_LE(peak(c.samples), 0.8) << name << ": room for a few at once";
    double mean = 0;
    for (float v : c.samples) mean += v;
    EXPECT_LT(std::abs(mean / static_cast<double>(c.samples.size())), 0.01) << name << " is off centre";
    EXPECT_LT(std::abs(c.samples.front()), 1e-3) << name << " starts with a click";
    EXPECT_LT(std::abs(c.samples.back()), 1e-3) << name << " ends with a click";
    EXPECT_EQ(sfx::make_sound(id).samples, c.samples) << name << " is made the same every time";
  }
}

// The sounds the game plays far above pitch 1 keep their energy low enough that, sped up, it
// stays within hearing: the heart at 5, the card choice at 2.5.
TEST(Sounds, SoundsPlayedFastAreMadeLow) {
  const struct {
    plat::SoundId id;
    double pitch;
  } fast[] = {{snd::snd_bonus_0_pick_0, 5}, {snd::snd_lvlup_0, 2.5}};
  for (auto f : fast)
    EXPECT_LT(energy_above(sfx::make_sound(f.id).samples, 18000 / f.pitch), 0.005) << sound_name(f.id);
}

// What a battle repeats many times a second (the blows on the crowd, the hero's hurt) stays dull,
// so a crowd thuds instead of hissing: little of it lies above 2 kHz, even at the highest pitch
// it is played at.
TEST(Sounds, SoundsHeardAllTheTimeAreDull) {
  for (plat::SoundId id : {snd::snd_mob_strike_1, snd::snd_mob_strike_2, snd::snd_player_dmg_0})
    EXPECT_LT(energy_above(sfx::make_sound(id).samples, 2000 / 1.2), 0.08) << sound_name(id);
}

// Both loops are made round the loop: what rings past the end sounds at the start, so the
// signal runs on from the last sample into the first as smoothly as over the last 10 ms.
TEST(Sounds, TheMusicLoopsWithoutASeam) {
  const struct {
    plat::SoundId id;
    double least_seconds;
  } loops[] = {{snd::snd_back_game_0, 60}, {snd::snd_musician_0, 5}};
  for (auto l : loops) {
    const plat::SoundClip c = sfx::make_sound(l.id);
    const char* name = sound_name(l.id);
    ASSERT_FALSE(c.samples.empty()) << name;
    EXPECT_EQ(c.samples.size(), static_cast<std::size_t>(std::lround(sfx::sound_seconds(l.id) * sfx::kRate))) << name;
    EXPECT_GE(c.seconds(), l.least_seconds) << name;
    EXPECT_LE(peak(c.samples), 0.9) << name;
    EXPECT_GE(peak(c.samples), 0.5) << name;
    const std::size_t n = c.samples.size();
    double before = 0;
    for (std::size_t k = n - 441; k < n; ++k) before = std::max(before, bend(c.samples, k));
    EXPECT_LE(bend(c.samples, n), before) << name;
  }
}

TEST(Sounds, AStopRequestCutsTheMusicShort) {
  std::stop_source stop;
  stop.request_stop();
  EXPECT_TRUE(sfx::make_sound(snd::snd_back_game_0, stop.get_token()).samples.empty());
}

TEST(SoundSet, LengthsAtOnceSamplesInTheBackgroundOnlyWhenAsked) {
  sfx::SoundSet set;
  ASSERT_EQ(set.size(), static_cast<int>(snd::count));
  for (plat::SoundId id = 0; id < snd::count; ++id) {
    EXPECT_GT(set.seconds(id), 0) << sound_name(id);
    EXPECT_EQ(set.clip(id), nullptr) << "nothing is made before a device asks";
  }
  EXPECT_EQ(set.clip(-1), nullptr);
  EXPECT_EQ(set.clip(snd::count), nullptr);
  EXPECT_EQ(set.seconds(snd::count), 0);

  set.finish();
  const plat::SoundClip* gold = set.clip(snd::snd_gold_pick_0);
  for (plat::SoundId id = 0; id < snd::count; ++id) {
    ASSERT_NE(set.clip(id), nullptr) << sound_name(id);
    EXPECT_DOUBLE_EQ(set.clip(id)->seconds(), set.seconds(id)) << sound_name(id);
  }
  set.prepare();  // a later device: the clips stay as they are, one may be playing
  EXPECT_EQ(set.clip(snd::snd_gold_pick_0), gold);
}

// A headless game knows every sound's length, plays them silently for that long, and never
// starts the maker.
TEST(SoundSet, AGameWithoutADeviceNeedsOnlyTheLengths) {
  test::ScratchDir saves;
  Game game(GameConfig{.save_dir = saves.str(), .headless = true});
  plat::Audio& audio = *game.rt.audio;
  ASSERT_NE(audio.library(), nullptr);
  EXPECT_EQ(audio.library()->size(), static_cast<int>(snd::count));
  const plat::VoiceId v = audio.play(snd::snd_chest_0);
  ASSERT_NE(v, plat::no_voice);
  const int frames = static_cast<int>(std::ceil(sfx::sound_seconds(snd::snd_chest_0) * 30));
  for (int f = 0; f < frames - 1; ++f) audio.update(1.0 / 30);
  EXPECT_TRUE(audio.voice_playing(v));
  audio.update(2.0 / 30);
  EXPECT_FALSE(audio.voice_playing(v));
  EXPECT_EQ(audio.library()->clip(snd::snd_chest_0), nullptr);
}

// Through OpenAL Soft's loopback device: the sounds are made once it asks, then they play.
TEST(SoundSet, ARealRendererPlaysTheMadeSounds) {
  auto set = std::make_shared<sfx::SoundSet>();
  auto audio = plat::Audio::offline(sfx::kRate);
  ASSERT_TRUE(audio->has_device());
  audio->set_library(set);
  set->finish();
  const plat::VoiceId music = audio->play(snd::snd_back_game_0, {.gain = 0.5, .loop = true});
  audio->sound_pitch(snd::snd_back_game_0, 2.6);
  ASSERT_NE(music, plat::no_voice);
  audio->play(snd::snd_gold_pick_0);
  const std::vector<float> out = audio->render(sfx::kRate / 2);
  EXPECT_GT(peak(out), 0.1);
  EXPECT_LE(peak(out), 1.0);
}

}  // namespace
