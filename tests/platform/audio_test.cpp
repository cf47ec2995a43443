// Sound through OpenAL Soft's off-line renderer (gain, pitch, falloff on real samples) and
// without a device (voices still end on time, nothing fails).
#include "platform/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kRate = 48000;

// Test sounds at full scale: 0 a 1 s sine at 440 Hz, 1 a 0.5 s sine at 1000 Hz, 2 a 4 s sine
// at 440 Hz, 3 a 1 s sine at 15 kHz.
class ToneLibrary : public plat::SoundLibrary {
 public:
  ToneLibrary() {
    clips_.push_back(tone(440, 1.0));
    clips_.push_back(tone(1000, 0.5));
    clips_.push_back(tone(440, 4.0));
    clips_.push_back(tone(15000, 1.0));
  }
  int size() const override { return static_cast<int>(clips_.size()); }
  double seconds(plat::SoundId id) const override { return clips_[static_cast<std::size_t>(id)].seconds(); }
  const plat::SoundClip* clip(plat::SoundId id) const override { return &clips_[static_cast<std::size_t>(id)]; }

 private:
  static plat::SoundClip tone(double hz, double seconds) {
    plat::SoundClip c;
    c.rate = kRate;
    c.samples.resize(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t k = 0; k < c.samples.size(); ++k)
      c.samples[k] = static_cast<float>(std::sin(2 * 3.14159265358979 * hz * static_cast<double>(k) / kRate));
    return c;
  }
  std::vector<plat::SoundClip> clips_;
};

std::unique_ptr<plat::Audio> offline() {
  auto a = plat::Audio::offline(kRate);
  a->set_library(std::make_shared<ToneLibrary>());
  return a;
}

struct Stereo {
  double left = 0, right = 0;  // RMS per channel
};

Stereo rms(const std::vector<float>& interleaved) {
  double l = 0, r = 0;
  const std::size_t n = interleaved.size() / 2;
  for (std::size_t k = 0; k < n; ++k) {
    l += interleaved[2 * k] * interleaved[2 * k];
    r += interleaved[2 * k + 1] * interleaved[2 * k + 1];
  }
  return {std::sqrt(l / static_cast<double>(n)), std::sqrt(r / static_cast<double>(n))};
}

// Zero crossings per second of the left channel: twice the frequency of a pure tone.
double frequency(const std::vector<float>& interleaved) {
  int crossings = 0;
  const std::size_t n = interleaved.size() / 2;
  for (std::size_t k = 1; k < n; ++k)
    if ((interleaved[2 * k - 2] < 0) != (interleaved[2 * k] < 0)) ++crossings;
  return crossings / 2.0 / (static_cast<double>(n) / kRate);
}

TEST(AudioOffline, LoopbackRendererIsAvailable) {
  auto a = plat::Audio::offline(kRate);
  ASSERT_TRUE(a->has_device()) << "OpenAL Soft's loopback device is missing";
  EXPECT_EQ(a->rate(), kRate);
}

TEST(AudioOffline, GainScalesTheSamplesAndMasterGainMutesWithoutStopping) {
  auto a = offline();
  a->play(0, {.gain = 1});
  a->render(2400);  // past the start
  const Stereo full = rms(a->render(4800));
  ASSERT_GT(full.left, 0.05);
  EXPECT_NEAR(full.left, full.right, full.left * 0.02) << "a sound that is not positional is centred";

  auto b = offline();
  b->play(0, {.gain = 0.3});
  b->render(2400);
  EXPECT_NEAR(rms(b->render(4800)).left / full.left, 0.3, 0.01);

  // Changes reach the mix within a few milliseconds.
  b->set_master_gain(0);
  b->render(2400);
  EXPECT_LT(rms(b->render(4800)).left, 1e-4);
  EXPECT_TRUE(b->is_playing(0));
  b->set_master_gain(1);
  b->render(2400);
  EXPECT_NEAR(rms(b->render(4800)).left / full.left, 0.3, 0.01);
}

TEST(AudioOffline, PitchChangesTheRenderedFrequencyAndTheLength) {
  for (double pitch : {0.7, 1.0, 2.6, 5.0}) {
    auto a = offline();
    a->play(2, {.pitch = pitch});
    a->render(480);
    EXPECT_NEAR(frequency(a->render(9600)), 440 * pitch, 440 * pitch * 0.02) << "pitch " << pitch;
    // The 1 s sound lasts 1 / pitch seconds.
    const plat::VoiceId v = a->play(0, {.pitch = pitch});
    a->render(static_cast<int>(kRate / pitch * 0.95));
    EXPECT_TRUE(a->voice_playing(v)) << "pitch " << pitch;
    a->render(static_cast<int>(kRate / pitch * 0.1));
    EXPECT_FALSE(a->voice_playing(v)) << "pitch " << pitch;
  }
}

// A 15 kHz tone sped up 2.6 times would be 39 kHz: above hearing, so nothing is heard (a
// resampler that folded it back would sound a 9 kHz whistle).
TEST(AudioOffline, SpeedingUpPastHearingFiltersInsteadOfFolding) {
  auto plain = offline();
  plain->play(3);
  plain->render(2400);
  const double level = rms(plain->render(4800)).left;
  ASSERT_GT(level, 0.3);
  auto fast = offline();
  fast->play(3, {.pitch = 2.6});
  fast->render(2400);
  EXPECT_LT(rms(fast->render(4800)).left, level * 0.05);
}

TEST(AudioOffline, LoopedMusicChangesPitchWhilePlaying) {
  auto a = offline();
  a->play(1, {.loop = true});
  a->render(kRate);  // twice its length: still playing
  EXPECT_TRUE(a->is_playing(1));
  EXPECT_NEAR(frequency(a->render(9600)), 1000, 20);
  a->sound_pitch(1, 2.6);
  a->render(480);
  EXPECT_NEAR(frequency(a->render(9600)), 2600, 52);
  // A voice started later takes the sound's pitch too.
  a->stop_sound(1);
  EXPECT_FALSE(a->is_playing(1));
  a->play(1, {.loop = true});
  a->render(480);
  EXPECT_NEAR(frequency(a->render(9600)), 2600, 52);
}

// The listener looks along +y: a sound straight below it on the screen is centred, so its
// level is the falloff alone.
TEST(AudioOffline, LinearClampedFalloffAtATableOfDistances) {
  auto reference = offline();
  reference->play(0);
  reference->render(2400);
  const double full = rms(reference->render(4800)).left;

  const struct {
    double distance, reference, maximum, factor, gain;
  } cases[] = {
      {0, 0, 300, 1, 1.0},  {150, 0, 300, 1, 0.5},   {270, 0, 300, 1, 0.1},   {300, 0, 300, 1, 0.0},
      {500, 0, 300, 1, 0.0}, {70, 0, 700, 3, 0.7},   {140, 0, 700, 3, 0.4},   {233, 0, 700, 3, 1 / 700.0},
      {400, 0, 700, 3, 0.0}, {50, 100, 500, 1, 1.0}, {300, 100, 500, 1, 0.5},
  };
  for (auto c : cases) {
    auto a = offline();
    a->set_falloff_model(plat::Falloff::LinearClamped);
    a->set_listener(1000, 1000);
    const plat::VoiceId v = a->play_at(0, {.x = 1000, .y = 1000 + c.distance, .reference = c.reference,
                                           .maximum = c.maximum, .factor = c.factor});
    a->render(2400);
    const Stereo s = rms(a->render(4800));
    EXPECT_NEAR(s.left / full, c.gain, 0.01) << "distance " << c.distance << " max " << c.maximum;
    EXPECT_NEAR(a->heard_gain(v), c.gain, 1e-9) << "distance " << c.distance;
  }
}

TEST(AudioOffline, EmittersPanFadeAndFree) {
  auto a = offline();
  a->set_falloff_model(plat::Falloff::LinearClamped);
  a->set_listener(0, 0);
  const plat::EmitterId e = a->emitter_create();
  a->emitter_falloff(e, 0, 300, 1);
  a->emitter_position(e, 100, 0);  // to the right on the screen
  a->play_on(e, 0, {.loop = true});
  a->render(2400);
  Stereo s = rms(a->render(4800));
  EXPECT_GT(s.right, s.left * 1.5) << "a sound to the right is heard on the right";

  a->emitter_position(e, 0, 400);  // beyond the maximum distance
  a->render(2400);
  EXPECT_LT(rms(a->render(4800)).right, 1e-4);
  EXPECT_TRUE(a->is_playing(0));

  a->emitter_free(e);
  EXPECT_FALSE(a->is_playing(0));
  EXPECT_FALSE(a->emitter_exists(e));
  EXPECT_EQ(a->play_on(e, 0), plat::no_voice);
}

TEST(AudioOffline, ManyLoudSoundsAtOnceAreLimitedNotClipped) {
  auto a = offline();
  for (int k = 0; k < 8; ++k) a->play(k % 2 == 0 ? 0 : 2);  // eight full-scale tones in step
  a->render(2400);
  const std::vector<float> out = a->render(9600);
  float peak = 0;
  for (float v : out) peak = std::max(peak, std::abs(v));
  EXPECT_LE(peak, 1.0f);
  EXPECT_GT(rms(out).left, 0.3) << "still loud";
}

TEST(AudioOffline, FalloffModelNoneLeavesPositionalSoundsWhole) {
  auto a = offline();
  const plat::VoiceId v = a->play_at(0, {.x = 0, .y = 5000, .maximum = 300});
  a->render(2400);
  EXPECT_GT(rms(a->render(4800)).left, 0.3);
  EXPECT_DOUBLE_EQ(a->heard_gain(v), 1);
}

TEST(AudioSilent, VoicesLastTheirLengthAtTheirPitchInRuntimeTime) {
  auto a = plat::Audio::silent();
  EXPECT_FALSE(a->has_device());
  EXPECT_EQ(a->play(0), plat::no_voice) << "no library yet";
  a->set_library(std::make_shared<ToneLibrary>());
  const plat::VoiceId once = a->play(0, {.pitch = 2});  // lasts 0.5 s
  const plat::VoiceId loop = a->play(1, {.loop = true});
  for (int f = 0; f < 14; ++f) a->update(1.0 / 30);
  EXPECT_TRUE(a->voice_playing(once));
  a->update(1.0 / 30);
  EXPECT_FALSE(a->voice_playing(once));
  EXPECT_FALSE(a->is_playing(0));
  for (int f = 0; f < 300; ++f) a->update(1.0 / 30);
  EXPECT_TRUE(a->voice_playing(loop));
  a->stop_all();
  EXPECT_FALSE(a->is_playing(1));
  EXPECT_EQ(a->render(100).size(), 0u);
}

// A machine without a sound device (here OpenAL Soft is given no driver) gets silent sound that
// answers like a real one: no failure, no wait.
TEST(AudioSilent, NoDeviceMeansSilenceNotFailure) {
  ::setenv("ALSOFT_DRIVERS", "none", 1);
  auto a = plat::Audio::device();
  ::unsetenv("ALSOFT_DRIVERS");
  if (a->has_device()) GTEST_SKIP() << "OpenAL Soft was set up before the driver list was emptied";
  a->set_library(std::make_shared<ToneLibrary>());
  const plat::VoiceId v = a->play(1);
  EXPECT_TRUE(a->voice_playing(v));
  for (int f = 0; f < 16; ++f) a->update(1.0 / 30);
  EXPECT_FALSE(a->voice_playing(v)) << "the 0.5 s sound ended on time";
  EXPECT_TRUE(a->render(100).empty());
}

TEST(AudioSilent, HeardGainFollowsListenerAndMaster) {
  auto a = plat::Audio::silent();
  a->set_library(std::make_shared<ToneLibrary>());
  a->set_falloff_model(plat::Falloff::LinearClamped);
  const plat::VoiceId v = a->play_at(0, {.x = 0, .y = 0, .maximum = 300}, {.gain = 0.5, .loop = true});
  a->set_listener(150, 0);
  EXPECT_DOUBLE_EQ(a->heard_gain(v), 0.25);
  a->set_master_gain(0);
  EXPECT_DOUBLE_EQ(a->heard_gain(v), 0);
}

// With every voice busy a new sound takes the oldest voice of a lower priority, or of its own
// when that one would end by itself; loops of its own priority are kept.
TEST(AudioSilent, PriorityDecidesWhoGetsAVoiceWhenAllAreBusy) {
  auto a = plat::Audio::silent();
  a->set_library(std::make_shared<ToneLibrary>());
  std::vector<plat::VoiceId> low;
  for (int k = 0; k < plat::Audio::kVoices; ++k) low.push_back(a->play(0, {.loop = true, .priority = 0}));
  const plat::VoiceId high = a->play(1, {.priority = 1});
  ASSERT_NE(high, plat::no_voice);
  EXPECT_FALSE(a->voice_playing(low[0])) << "the oldest low voice gave way";
  EXPECT_TRUE(a->voice_playing(low[1]));
  EXPECT_EQ(a->play(1, {.priority = 0}), plat::no_voice) << "loops of the same priority are kept";
  EXPECT_EQ(a->play(1, {.priority = -1}), plat::no_voice);
}

TEST(AudioSilent, UnknownSoundsAndVoicesAreHarmless) {
  auto a = plat::Audio::silent();
  a->set_library(std::make_shared<ToneLibrary>());
  EXPECT_EQ(a->play(-1), plat::no_voice);
  EXPECT_EQ(a->play(99), plat::no_voice);
  a->stop_voice(12345);
  a->voice_pitch(12345, 2);
  a->sound_pitch(99, 2);
  a->emitter_free(777);
  EXPECT_FALSE(a->voice_playing(plat::no_voice));
  const plat::VoiceId v = a->play(0, {.gain = NAN, .pitch = 0});
  EXPECT_TRUE(a->voice_playing(v));
}

}  // namespace
