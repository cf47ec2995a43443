/*
 * Checks the residents of the world: how they are laid out, what a touch by the character sets,
 * and how the trader, the musician and the tardis behave over time. Each test starts its own quiet
 * battle, and the touch, trader, musician and tardis tests clear the spawner's own instance and
 * make one at a chosen distance from the character. They then step frames, 30 to a second, and
 * read the outcome from the game's run flags, the instance or the audio. Run flags stay set once
 * raised, so the touch test needs a fresh battle for every type.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "assets/names.h"
#include "platform/audio.h"
#include "platform/math.h"
#include "tests/world/battle_fixture.h"
#include "world/o_amogus.h"
#include "world/o_astrolog.h"
#include "world/o_guide.h"
#include "world/o_musician.h"
#include "world/o_no_money.h"
#include "world/o_photographer.h"
#include "world/o_programmer.h"
#include "world/o_rocky.h"
#include "world/o_sponge.h"
#include "world/o_tardis.h"
#include "world/o_trader.h"
#include "world/o_velna.h"

namespace {

using test::QuietBattle;

TEST(Residents, StandWhereTheSpawnerLaidThemWithTheirLooksDepthsAndRates) {
  QuietBattle b;
  struct Case {
    plat::TypeId type;
    plat::SpriteId look;
    bool has_code;  // animates at 0.25 and lies at -y
  } cases[] = {
      {obj::o_trader, spr::s_trader_0, true},       {obj::o_musician, spr::s_musician_0, true},
      {obj::o_rocky, spr::s_rocky_0, true},         {obj::o_tardis, spr::s_tardis_0, true},
      {obj::o_velna, spr::s_velna_0, false},        {obj::o_programmer, spr::s_programmer_0, false},
      {obj::o_photographer, spr::s_photographer_0, false}, {obj::o_guide, spr::s_guide_0, false},
      {obj::o_sponge, spr::s_sponge_0, false},      {obj::o_amogus, spr::s_amogus_0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(b.g.rt.type_info(c.type).name);
    // Exactly one of each has to be there, which also makes `first` below unambiguous.
    ASSERT_EQ(b.g.rt.count(c.type), 1);
    const plat::Instance& i = *b.g.rt.first(c.type);
    EXPECT_EQ(i.sprite_index, c.look);
    EXPECT_EQ(i.image_speed, c.has_code ? 0.25 : 1);
    EXPECT_EQ(i.depth, c.has_code ? -i.y : 0);
  }
  const o_no_money& patch = *b.g.rt.first<o_no_money>();
  EXPECT_EQ(patch.depth, 16777210) << "under every other thing of the world";
  EXPECT_EQ(patch.sprite_index, spr::s_no_money_0);
  // An astrologer made later has its look too.
  EXPECT_EQ(b.g.rt.create<o_astrolog>(900, 0).sprite_index, spr::s_astrolog_0);
}

TEST(Residents, AreLaidClearOfWalls) {
  QuietBattle b;
  o_wall& wall = b.g.rt.create<o_wall>(300, 300);
  wall.sprite_index = spr::s_wall_0_0;
  // The wall got its sprite after it was created, so the collision data must be refreshed before
  // the rock looks for a free place.
  b.g.rt.collision->moved(wall);
  const o_rocky& rock = b.g.rt.create<o_rocky>(300, 300);
  EXPECT_FALSE(b.g.rt.collision->meeting(rock, rock.x, rock.y, obj::o_wall));
  EXPECT_GT(plat::point_distance(rock.x, rock.y, 300, 300), 0) << "made on the wall, it moved off";
  EXPECT_LE(plat::point_distance(rock.x, rock.y, 300, 300), 128 + 1e-9);
  // The depth has to match the place the rock ended up in, not the point it was created at.
  EXPECT_EQ(rock.depth, -rock.y);
}

TEST(Touches, EveryNpcSetsItsRunFlagAndOnlyTheAstrologerGoes) {
  struct Case {
    plat::TypeId type;
    // A pointer to member lets one loop read every flag, both that of the type under test and
    // those that must stay untouched.
    double WorldGlobals::*flag;
    bool goes;
  } cases[] = {
      {obj::o_trader, &WorldGlobals::_trade, false},         {obj::o_astrolog, &WorldGlobals::_astrolog, true},
      {obj::o_musician, &WorldGlobals::_musician, false},    {obj::o_velna, &WorldGlobals::_velna, false},
      {obj::o_programmer, &WorldGlobals::_programmer, false}, {obj::o_photographer, &WorldGlobals::_photographer, false},
      {obj::o_guide, &WorldGlobals::_guide, false},
  };
  for (const Case& c : cases) {
    QuietBattle b;
    SCOPED_TRACE(b.g.rt.type_info(c.type).name);
    b.clear(c.type);  // the spawner's, far away
    o_player& hero = b.hero();
    b.frames(2);
    // Proves that nothing was touched before the resident is put under the character, so a flag
    // raised later comes from that one.
    for (const Case& other : cases) EXPECT_EQ(b.g.*other.flag, 0);
    // Keeps the id and not a reference, because the astrologer is gone after the touch.
    const plat::InstanceId npc = b.g.rt.instance_create(hero.x, hero.y, 0, c.type).id;
    b.frames(1);
    // Reads all the flags again, so a type that raised another's flag would fail too.
    for (const Case& other : cases) EXPECT_EQ(b.g.*other.flag, other.type == c.type ? 1 : 0);
    EXPECT_EQ(b.g.rt.exists(npc), !c.goes);
    b.frames(40);
    EXPECT_EQ(b.g.*c.flag, 1) << "the flag holds for the rest of the run";
  }
}

TEST(TraderRest, LastsOneSecondOfWorldTimeAfterATouch) {
  QuietBattle b;
  b.g.weapon_array_active[64].unlock_state = 2;  // met in an earlier run: no unlock popup holds the world
  b.clear(obj::o_trader);
  o_player& hero = b.hero();
  o_trader& trader = b.g.rt.create<o_trader>(hero.x, hero.y);
  b.frames(1);
  ASSERT_EQ(b.g._trade, 1);
  // The trader's own `_trade` is its readiness: 0 while it rests, 1 when it can trade again. The
  // game's `_trade` is the flag raised by the touch.
  EXPECT_EQ(trader._trade, 0);
  b.g._trade = 0;  // the window was closed
  // A frozen world holds the rest.
  b.freeze(true);
  // Twice the length of the rest, so a timer that ran on in a frozen world would have ended by
  // now.
  b.frames(60);
  EXPECT_EQ(b.g._trade, 0);
  EXPECT_EQ(trader._trade, 0);
  b.freeze(false);
  // The second is 30 frames: after 28 the trader still rests, and after 31 it has traded again.
  b.frames(28);
  EXPECT_EQ(b.g._trade, 0) << "still resting";
  b.frames(3);
  EXPECT_EQ(b.g._trade, 1) << "a character still standing on it trades again";

  // One that walks off within the second does not.
  b.g._trade = 0;
  // The second trade began a new rest; the trader is moved away 10 frames in, well before it ends.
  b.frames(10);
  trader.x += 200;
  b.g.rt.collision->moved(trader);
  b.frames(90);
  EXPECT_EQ(b.g._trade, 0);
  // Ready again after its rest, yet the game's flag stayed 0 because nobody stood on it.
  EXPECT_EQ(trader._trade, 1);
}

TEST(Musician, TheTuneIsHeardLouderNearItAndSilentFrom300Px) {
  QuietBattle b;
  plat::Audio& audio = *b.g.rt.audio;
  b.clear(obj::o_musician);
  o_player& hero = b.hero();
  struct Case {
    double distance, gain;
  } cases[] = {{0, 1}, {30, 0.9}, {75, 0.75}, {150, 0.5}, {270, 0.1}, {300, 0}, {600, 0}};
  // The gain falls in a straight line, 1 - distance / 300: 75 px gives 0.75 and 270 px gives 0.1.
  // At 600 px it stays at 0, while the voice itself still plays.
  for (const Case& c : cases) {
    o_musician& m = b.g.rt.create<o_musician>(hero.x + c.distance, hero.y);
    b.frames(1);
    EXPECT_TRUE(audio.voice_playing(m._tune)) << c.distance;
    EXPECT_NEAR(audio.heard_gain(m._tune), c.gain, 1e-6) << c.distance;
    // Releases this musician's sound before removing it, so each case listens to a single
    // musician.
    scr_audio_free_emit(b.g, m);
    b.g.rt.remove(m);
    b.frames(1);
  }
}

TEST(Musician, FallsSilentWithTheCharactersDeathAndPlaysAgainAfterARevive) {
  QuietBattle b;
  plat::Audio& audio = *b.g.rt.audio;
  b.clear(obj::o_musician);
  o_musician& m = b.g.rt.create<o_musician>(b.hero().x + 50, b.hero().y);
  b.frames(1);
  ASSERT_TRUE(audio.is_playing(snd::snd_musician_0));
  b.g._gameover = 1;
  audio.stop_all();  // as the death does
  // A whole second with the game over flag up: the musician must not start its tune again by
  // itself.
  b.frames(30);
  EXPECT_FALSE(audio.is_playing(snd::snd_musician_0));
  b.g._gameover = 0;
  b.frames(1);
  EXPECT_TRUE(audio.is_playing(snd::snd_musician_0));
  // At 50 px the gain is 1 - 50 / 300, about 0.83. `_tune` must therefore name the newly started
  // voice, not the one that was stopped.
  EXPECT_GT(audio.heard_gain(m._tune), 0.8);
}

TEST(Tardis, BlinksOutFiveTimesOverTenSecondsOnceTheCharacterCameNear) {
  QuietBattle b;
  b.clear(obj::o_tardis);
  o_player& hero = b.hero();
  o_tardis& t = b.g.rt.create<o_tardis>(hero.x + 97, hero.y);
  const plat::InstanceId id = t.id;
  b.frames(20);
  EXPECT_EQ(t._active, 0) << "97 px is not near enough";
  // 97 px did nothing and 95 px starts the blinking, which puts the limit between the two.
  t.x = hero.x + 95;
  b.frames(1);  // the first frame of blinking
  ASSERT_EQ(t._active, 1);
  EXPECT_TRUE(b.g.rt.audio->is_playing(snd::snd_tardis_0));
  t.x = hero.x + 1000;  // walking away does not stop it
  b.freeze(true);       // nor does a frozen world
  struct Case {
    int frame;  // of blinking
    double alpha;
  } cases[] = {{30, 1}, {45, 0.3 + 0.7 * std::sin(135 * M_PI / 180)}, {60, 0.1}, {90, 0.8}, {150, 0.6}, {270, 0.2}};
  // One frame of blinking has already run, so each case steps only the difference to its own
  // frame.
  int at = 1;
  for (const Case& c : cases) {
    b.frames(c.frame - at);
    at = c.frame;
    EXPECT_NEAR(t.image_alpha, c.alpha, 1e-9) << c.frame;
  }
  // Frame 299 is the last one it lives through; the 300th completes ten seconds and removes it.
  b.frames(299 - at);
  EXPECT_TRUE(b.g.rt.exists(id));
  b.frames(1);
  EXPECT_FALSE(b.g.rt.exists(id)) << "gone after ten seconds";
}

}  // namespace
