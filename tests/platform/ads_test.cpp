// The ads provider: the order of its answers for every call and format, and the card that
// holds the game still while an ad is shown.
#include "platform/ads.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/game.h"
#include "platform/png.h"
#include "platform/runtime.h"
#include "tests/platform/platform_fixture.h"

namespace {

// Records each answer, counts its own steps, and shows ads from its step as a game would.
struct Listener : plat::Instance {
  static constexpr plat::TypeId kind = 0;
  std::vector<std::string> got;
  int steps = 0;
  int shows = 0;  // shows to ask for in the next step
  plat::AdFormat format = plat::AdFormat::Interstitial;
  void step(Game&) override {
    ++steps;
    for (; shows > 0; --shows) rt().ads->show(format);
  }
  void async(Game&, const plat::AsyncEvent& e) override {
    got.emplace_back(e.type());
  }
};

std::unique_ptr<plat::Instance> make_listener() { return std::make_unique<Listener>(); }

class AdsTest : public ::testing::Test {
 protected:
  AdsTest() : game(GameConfig{}), rt({{"listener", true, false, &make_listener}}, {{"room", 100, 100, nullptr}}) {
    rt.set_host(&game);
    rt.drawing_enabled = false;
    rt.start();
    listener = &rt.create<Listener>(0, 0);
    ads.settings.load_frames = 10;
    ads.settings.card_frames = 20;
  }
  void frames(int n) {
    for (int k = 0; k < n; ++k) rt.run_frame();
  }
  std::vector<std::string> take() {
    auto g = listener->got;
    listener->got.clear();
    return g;
  }

  Game game;
  plat::Runtime rt;
  plat::Ads& ads = *rt.ads;
  Listener* listener = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(AdsTest, ConsentPathsAnswerInTheirOrder) {
  ads.start();
  frames(1);
  EXPECT_EQ(take(), Strings{"ads_started"});
  ads.consent_update(3);
  frames(1);
  EXPECT_EQ(take(), Strings{"consent_info_updated"});
  EXPECT_EQ(ads.consent_status(), plat::consent_not_required);

  ads.settings.consent_status = plat::consent_required;
  ads.consent_update(3);
  frames(1);
  EXPECT_EQ(ads.consent_status(), plat::consent_required);
  ads.consent_form_show();  // not loaded yet
  ads.consent_form_load();
  frames(1);
  EXPECT_EQ(take(), (Strings{"consent_info_updated", "consent_form_show_failed", "consent_form_loaded"}));
  ads.consent_form_show();
  frames(1);
  EXPECT_EQ(take(), Strings{"consent_form_shown"});
  EXPECT_EQ(ads.consent_type(), plat::consent_non_personalised);

  ads.settings.fail_consent_update = true;
  ads.settings.fail_consent_form_load = true;
  ads.consent_update(3);
  ads.consent_form_load();
  ads.consent_form_show();
  frames(1);
  EXPECT_EQ(take(), (Strings{"consent_info_update_failed", "consent_form_load_failed", "consent_form_show_failed"}));
}

TEST_F(AdsTest, ALoadAnswersAfterItsTimeAndRepeatedLoadsAnswerOnce) {
  ads.load(plat::AdFormat::Interstitial);
  frames(9);
  EXPECT_FALSE(ads.is_loaded(plat::AdFormat::Interstitial));
  ads.load(plat::AdFormat::Interstitial);  // already on its way
  frames(1);
  EXPECT_TRUE(ads.is_loaded(plat::AdFormat::Interstitial));
  EXPECT_EQ(take(), Strings{"interstitial_loaded"});
  frames(20);
  EXPECT_EQ(take(), Strings{});

  ads.load(plat::AdFormat::Interstitial);  // a fresh one; the loaded one stays meanwhile
  EXPECT_TRUE(ads.is_loaded(plat::AdFormat::Interstitial));
  frames(10);
  EXPECT_EQ(take(), Strings{"interstitial_loaded"});

  ads.settings.fail_load[static_cast<int>(plat::AdFormat::RewardedVideo)] = true;
  ads.load(plat::AdFormat::RewardedVideo);
  frames(10);
  EXPECT_EQ(take(), Strings{"rewarded_video_load_failed"});
  EXPECT_FALSE(ads.is_loaded(plat::AdFormat::RewardedVideo));
}

TEST_F(AdsTest, ShowingAnAdThatIsNotLoadedFails) {
  ads.show(plat::AdFormat::RewardedInterstitial);
  frames(1);
  EXPECT_EQ(take(), Strings{"rewarded_interstitial_show_failed"});
  EXPECT_FALSE(ads.card_up());
}

// Each format: shown at once, the card holds the game for its frames, then the reward of the
// rewarded formats and the dismissal arrive in the first frame that runs again.
TEST_F(AdsTest, EachFormatShowsItsCardThenRewardsAndDismisses) {
  const struct {
    plat::AdFormat format;
    Strings after;
  } cases[] = {
      {plat::AdFormat::Interstitial, {"interstitial_dismissed"}},
      {plat::AdFormat::RewardedVideo, {"rewarded_video_reward", "rewarded_video_dismissed"}},
      {plat::AdFormat::RewardedInterstitial, {"rewarded_interstitial_reward", "rewarded_interstitial_dismissed"}},
  };
  for (const auto& c : cases) {
    ads.load(c.format);
    frames(10);
    take();
    listener->format = c.format;
    listener->shows = 2;  // a second show while the card is up fails
    const std::uint64_t frame = rt.frame() + 1;
    frames(1);  // the frame that asks ends as usual: the answers to the shows arrive in it
    EXPECT_FALSE(ads.is_loaded(c.format));
    EXPECT_TRUE(ads.card_up());
    EXPECT_EQ(take(), (Strings{plat::ad_event_type(c.format, plat::AdAnswer::Shown),
                               plat::ad_event_type(c.format, plat::AdAnswer::ShowFailed)}));
    const int steps = listener->steps;
    frames(20);  // the card
    EXPECT_EQ(rt.frame(), frame) << "the game stands still under the card";
    EXPECT_EQ(listener->steps, steps);
    EXPECT_FALSE(ads.card_up());
    EXPECT_EQ(take(), Strings{});
    frames(1);
    EXPECT_EQ(take(), c.after) << plat::ad_format_name(c.format);
  }
}

TEST_F(AdsTest, TheCardTakesThePointers) {
  ads.load(plat::AdFormat::Interstitial);
  frames(10);
  listener->shows = 1;
  frames(1);
  ASSERT_TRUE(ads.card_up());
  rt.input.begin_frame();
  rt.input.pointer_down(0, 50, 50);  // a tap on the card, held until after it
  frames(20);
  ASSERT_FALSE(ads.card_up());
  rt.input.begin_frame();
  rt.input.pointer_up(0, 50, 50);
  EXPECT_FALSE(rt.input.pointer(0).released) << "the game never sees the card's tap";
  EXPECT_FALSE(rt.input.pointer(0).held);
}

}  // namespace

namespace {

using AdCard = test::PlatformTest;

// The card covers the whole screen with its panel and words, whatever the game drew before.
TEST_F(AdCard, TheAdCardCoversTheScreen) {
  const auto red = solid_sprite(400, 400, plat::Rgba{255, 0, 0, 255});
  auto& p = rt.create<test::Painter>(0, 0);
  p.on_gui = [&](test::Painter&) { rt.canvas->sprite(red, 0, 160, 90); };
  rt.ads->settings.load_frames = 1;
  rt.ads->load(plat::AdFormat::RewardedVideo);
  rt.run_frame();
  rt.ads->show(plat::AdFormat::RewardedVideo);
  rt.run_frame();
  const plat::Image shot = rt.canvas->screenshot();
  int red_points = 0, bright = 0;
  for (const plat::Rgba& px : shot.px) {
    red_points += px == plat::Rgba{255, 0, 0, 255};
    bright += px.r > 180 && px.g > 180 && px.b > 180;
  }
  EXPECT_EQ(red_points, 0);
  EXPECT_GT(bright, 20) << "the word is written";
  if (const char* dir = std::getenv("GRIMVALE_SHOTS")) plat::write_png(shot, std::string(dir) + "/ad_card.png");
}

}  // namespace
