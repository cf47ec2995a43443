// The ads: the manager's consent paths and rewards over the provider's answers, and the
// scheduler's 600 s of unfrozen time with its room-change ad.
#include <gtest/gtest.h>

#include "interface/o_ads.h"
#include "interface/o_ads_manager.h"
#include "platform/ads.h"
#include "tests/interface/battle.h"

namespace {

using plat::AdFormat;

struct Launch {
  explicit Launch(const std::string& dir, const plat::AdsSettings& settings)
      : game(GameConfig{.seed = 1, .save_dir = dir, .headless = true}) {
    game.rt.drawing_enabled = false;
    game.rt.ads->settings = settings;
    game.rt.start();
  }
  void frames(int n) {
    for (int k = 0; k < n; ++k) {
      game.rt.input.begin_frame();
      game.rt.run_frame();
    }
  }
  bool all_loaded() const {
    const plat::Ads& a = *game.rt.ads;
    return a.is_loaded(AdFormat::Interstitial) && a.is_loaded(AdFormat::RewardedVideo) &&
           a.is_loaded(AdFormat::RewardedInterstitial);
  }
  Game game;
};

TEST(AdsManager, EveryConsentPathEndsWithAllThreeFormatsLoaded) {
  struct Case {
    const char* name;
    int status;
    bool fail_update, fail_form_load, fail_form_show;
    bool non_personalised;
    const char* status_text;
  };
  const Case cases[] = {
      {"not required", plat::consent_not_required, false, false, false, false, "NOT_REQUIRED"},
      {"form shown", plat::consent_required, false, false, false, true, "OBTAINED"},  // the form answers so
      {"update failed", plat::consent_required, true, false, false, true, "UNKNOWN"},
      {"form load failed", plat::consent_required, false, true, false, true, "REQUIRED"},
      {"form show failed", plat::consent_required, false, false, true, true, "REQUIRED"},
  };
  for (const Case& c : cases) {
    test::ScratchDir dir;
    plat::AdsSettings s;
    s.load_frames = 5;
    s.consent_status = c.status;
    s.fail_consent_update = c.fail_update;
    s.fail_consent_form_load = c.fail_form_load;
    s.fail_consent_form_show = c.fail_form_show;
    Launch l(dir.str(), s);
    l.frames(30);
    EXPECT_TRUE(l.all_loaded()) << c.name;
    EXPECT_EQ(l.game.rt.ads->non_personalised(), c.non_personalised) << c.name;
    EXPECT_EQ(l.game.rt.first<o_ads_manager>()->status, c.status_text) << c.name;
  }
}

TEST(AdsManager, RewardsPayGoldAndShowTheLastAmountAndDismissalsReload) {
  test::ScratchDir dir;
  test::Battle b(dir.str());
  Game& g = b.g();
  o_ads_manager& m = *g.rt.first<o_ads_manager>();
  const double gold = g._gold;
  m.async(g, plat::AsyncEvent{}.set("type", plat::ad_event_type(AdFormat::RewardedVideo, plat::AdAnswer::Reward)));
  m.async(g, plat::AsyncEvent{}.set("type",
                                    plat::ad_event_type(AdFormat::RewardedInterstitial, plat::AdAnswer::Reward)));
  EXPECT_EQ(g._gold, gold + 30);
  EXPECT_EQ(g._ads_gold_plus, 10);
  m.async(g, plat::AsyncEvent{}.set("reward", "1"));  // no type: dropped
  EXPECT_EQ(g._gold, gold + 30);
  // The notice holds the world until a tap closes it.
  b.frames(1);
  EXPECT_EQ(g.game_speed, 0);
  b.tap(100, 100);
  EXPECT_EQ(g._ads_gold_plus, 0);
  b.frames(1);
  EXPECT_EQ(g.game_speed, 1);

  // The revive's interstitial, shown and dismissed, is asked for again.
  b.frames(90);
  ASSERT_TRUE(g.rt.ads->is_loaded(AdFormat::Interstitial));
  g.rt.ads->show(AdFormat::Interstitial);
  EXPECT_FALSE(g.rt.ads->is_loaded(AdFormat::Interstitial));
  b.frames(g.rt.ads->settings.card_frames + g.rt.ads->settings.load_frames + 10);
  EXPECT_TRUE(g.rt.ads->is_loaded(AdFormat::Interstitial));

  EXPECT_EQ(ads_event_json(plat::AsyncEvent{}.set("type", "a\"b").set("n", "1")), R"({"type":"a\"b","n":"1"})");
}

TEST(Ads, EnabledAfter600SecondsOfUnfrozenTimeThenAtMostOneRoomChangeAdPer600Seconds) {
  test::ScratchDir dir;
  test::Battle b(dir.str());
  Game& g = b.g();
  o_ads& ads = *g.rt.first<o_ads>();
  b.all_unlocked();
  // Frozen time does not count: a paused battle.
  b.enter(room::r_game);
  b.hud()._paused = true;
  b.frames(2);
  const double left = ads._alarm[0];
  b.frames(300);
  EXPECT_EQ(ads._alarm[0], left);
  EXPECT_EQ(g.ads_loaded, 0);
  b.enter(room::r_menu);

  // Just before the 600 s run out, a room change shows nothing.
  ads._alarm[0] = 3;
  b.enter(room::r_options);
  EXPECT_EQ(g.ads_loaded, 0);
  EXPECT_FALSE(g.rt.ads->card_up());
  b.frames(5);
  EXPECT_EQ(g.ads_loaded, 1);

  // The next room change shows the rewarded interstitial: +10 gold, and 600 s to the next.
  const double gold = g._gold;
  ASSERT_TRUE(g.rt.ads->is_loaded(AdFormat::RewardedInterstitial));
  b.enter(room::r_menu);
  EXPECT_TRUE(g.rt.ads->card_up());
  EXPECT_NEAR(ads._alarm[0], o_ads::kPause, 1);
  b.frames(g.rt.ads->settings.card_frames + 5);
  EXPECT_EQ(g._gold, gold + 10);
  EXPECT_EQ(g._ads_gold_plus, 10);
  b.tap(100, 100);
  b.frames(g.rt.ads->settings.load_frames + 5);
  ASSERT_TRUE(g.rt.ads->is_loaded(AdFormat::RewardedInterstitial));
  b.enter(room::r_collection);
  EXPECT_FALSE(g.rt.ads->card_up());

  // Due, but none ready: one is asked for and the following room change shows it.
  ads._alarm[0] = 0;
  g.rt.ads->show(AdFormat::RewardedInterstitial);  // spends the loaded one
  b.frames(g.rt.ads->settings.card_frames + 5);
  b.tap(100, 100);
  g.rt.ads->settings.load_frames = 100000;
  b.frames(2);
  ads._alarm[0] = 0;
  EXPECT_FALSE(g.rt.ads->is_loaded(AdFormat::RewardedInterstitial));
  b.enter(room::r_menu);
  EXPECT_FALSE(g.rt.ads->card_up());
  EXPECT_TRUE(ads._alarm.ran_out(0));
}

// With ads on, a room change makes the rewarded-video button available; its reward is 20 gold.
TEST(Ads, TheRewardedVideoButtonPaysTwentyGold) {
  test::ScratchDir dir;
  test::Battle b(dir.str());
  Game& g = b.g();
  g.ads_loaded = 1;
  b.frames(90);
  b.enter(room::r_options);
  ASSERT_TRUE(b.hud()._ads_rew_vid_active);
  const double gold = g._gold;
  // The button: on the gold row, 0.05 H beyond the number "0".
  b.tap(14.4 + 36 + 10 + 36 + 14, 50);
  EXPECT_FALSE(b.hud()._ads_rew_vid_active);
  EXPECT_TRUE(g.rt.ads->card_up());
  b.frames(g.rt.ads->settings.card_frames + 5);
  EXPECT_EQ(g._gold, gold + 20);
  EXPECT_EQ(g._ads_gold_plus, 20);
}

}  // namespace
