/*
 * Shows ads only at a room start: step runs the countdown, which stays run out until an ad is
 * shown.
 */
#include "interface/o_ads.h"

#include "core/game.h"
#include "core/rooms.h"
#include "platform/ads.h"

void o_ads::create(Game&) {
  _alarm_max[0] = kPause;
  _alarm[0] = _alarm_max[0];
}

void o_ads::step(Game& g) {
  scr_alarm_count(g, _alarm);
  if (_alarm.ran_out(0)) g.ads_loaded = 1;
}

void o_ads::room_start(Game& g) {
  if (!_alarm.ran_out(0) || g.rt.room() == room::r_preloader) return;
  plat::Ads& ads = *g.rt.ads;
  if (ads.is_loaded(plat::AdFormat::RewardedInterstitial)) {
    // Rearmed only when an ad is ready; the other branch leaves the countdown run out.
    _alarm[0] = _alarm_max[0];
    ads.show(plat::AdFormat::RewardedInterstitial);
  } else {
    ads.load(plat::AdFormat::RewardedInterstitial);  // due again at the next room start
  }
}
