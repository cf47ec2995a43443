// The battle music and its pitch, the master volume, and positional emitters that never
// outlive a battle.
#include "core/o_sound.h"

#include <gtest/gtest.h>

#include <memory>

#include "assets/names.h"
#include "core/all_objects.h"
#include "platform/audio.h"
#include "tests/core/launch.h"

namespace {

// Every sound a quiet 100 s clip: long enough to be still playing throughout a test.
class QuietLibrary : public plat::SoundLibrary {
 public:
  QuietLibrary() {
    clip_.rate = 100;
    // 10,000 samples at 100 a second make the 100 s; the low rate keeps the clip small.
    clip_.samples.assign(100 * 100, 0.0f);
  }
  int size() const override { return snd::count; }
  double seconds(plat::SoundId) const override { return clip_.seconds(); }
  // The pointer leads into this object, so it is valid only while the library lives; the fixture
  // hands the library over as a shared pointer.
  const plat::SoundClip* clip(plat::SoundId) const override { return &clip_; }

 private:
  plat::SoundClip clip_;
};

struct Music : ::testing::Test {
  test::ScratchDir dir;
  test::Launch launch{dir.str()};
  // The members depend on each other in this order: the launch needs the folder, and both
  // references need the launched game.
  Game& g = launch.g();
  plat::Audio& audio = *g.rt.audio;
  // The library is swapped in before a test enters a room. Its clips outlast the tests, so music
  // that falls silent was stopped and did not just run out.
  void SetUp() override { audio.set_library(std::make_shared<QuietLibrary>()); }
  bool music() const { return audio.is_playing(snd::snd_back_game_0); }
};

TEST_F(Music, PlaysThroughTheBattleStopsAtDeathAndRestartsAfterARevive) {
  launch.enter(room::r_menu);
  EXPECT_FALSE(music());
  launch.enter(room::r_game);
  EXPECT_TRUE(music());
  g._gameover = 1;
  // Changing a flag does nothing by itself; a frame has to run before the music follows it.
  launch.frames(1);
  EXPECT_FALSE(music());
  g._gameover = 0;  // revived
  launch.frames(1);
  EXPECT_TRUE(music());
  g.option_sound = 0;  // muted: plays on, unheard
  launch.frames(1);
  EXPECT_TRUE(music());
  EXPECT_EQ(audio.master_gain(), 0);
  g.option_sound = 1;
  launch.frames(1);
  EXPECT_EQ(audio.master_gain(), 1);
  launch.enter(room::r_menu);
  EXPECT_FALSE(music());
}

TEST_F(Music, PitchRisesByFourPercentPerMinuteOfTheRun) {
  launch.enter(room::r_game);
  struct Case {
    double minutes, pitch;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 1.04}, Case{10, 1.4}, Case{40, 2.6}}) {
    // The minutes are written straight into the spawner instead of being played through. The pitch
    // is 1 + 0.04 x minutes, so 10 minutes give 1.4 and 40 give 2.6.
    g.rt.first<o_spawner>()->_speed_up = c.minutes;
    launch.frames(1);
    EXPECT_DOUBLE_EQ(audio.sound_pitch(snd::snd_back_game_0), c.pitch) << c.minutes;
  }
}

TEST_F(Music, AMusiciansEmitterFallsOffLinearlyAndGoesWithTheBattle) {
  launch.enter(room::r_game);
  o_musician& musician = g.rt.create<o_musician>(120, 40);
  scr_audio_create_emit(g, musician, 0, musician.x, musician.y, 0, 300);
  ASSERT_EQ(musician.audio_emit.size(), 1u);
  EXPECT_TRUE(audio.emitter_exists(musician.audio_emit[0]));
  EXPECT_EQ(audio.falloff_model(), plat::Falloff::LinearClamped);
  // A looping sound never ends by itself, so its silence at the end of the test must come from
  // leaving the battle.
  audio.play_on(musician.audio_emit[0], snd::snd_musician_0, {.loop = true});
  EXPECT_TRUE(audio.is_playing(snd::snd_musician_0));
  launch.enter(room::r_menu);
  EXPECT_EQ(audio.emitter_count(), 0);
  EXPECT_FALSE(audio.is_playing(snd::snd_musician_0));
}

}  // namespace
