#include "platform/ads.h"

#include <algorithm>

#include "platform/runtime.h"

namespace plat {

const char* ad_format_name(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::RewardedVideo: return "rewarded_video";
    case AdFormat::RewardedInterstitial: return "rewarded_interstitial";
  }
  return "";
}

std::string ad_event_type(AdFormat format, AdAnswer answer) {
  const char* what = "";
  switch (answer) {
    case AdAnswer::Loaded: what = "_loaded"; break;
    case AdAnswer::LoadFailed: what = "_load_failed"; break;
    case AdAnswer::Shown: what = "_shown"; break;
    case AdAnswer::ShowFailed: what = "_show_failed"; break;
    case AdAnswer::Dismissed: what = "_dismissed"; break;
    case AdAnswer::Reward: what = "_reward"; break;
  }
  return std::string(ad_format_name(format)) + what;
}

void Ads::post(const std::string& type) { rt_.post_async(AsyncEvent{}.set("type", type)); }

void Ads::answer_later(const char* type) {
  pending_.push_back({std::max(0, settings.answer_frames), AsyncEvent{}.set("type", type)});
}

// ---- start and consent -----------------------------------------------------------------------

void Ads::start() { answer_later(ads_event::started); }

void Ads::consent_update(int) {
  if (settings.fail_consent_update) {
    answer_later(ads_event::consent_update_failed);
    return;
  }
  consent_status_ = settings.consent_status;
  answer_later(ads_event::consent_updated);
}

void Ads::consent_form_load() {
  consent_form_ready_ = !settings.fail_consent_form_load;
  answer_later(consent_form_ready_ ? ads_event::consent_form_loaded : ads_event::consent_form_load_failed);
}

// The form asks nothing of the player: nothing personal is collected, so the answer is always
// non-personalised ads.
void Ads::consent_form_show() {
  if (!consent_form_ready_ || settings.fail_consent_form_show) {
    answer_later(ads_event::consent_form_show_failed);
    return;
  }
  consent_form_ready_ = false;
  consent_status_ = consent_obtained;
  consent_type_ = consent_non_personalised;
  non_personalised_ = true;
  answer_later(ads_event::consent_form_shown);
}

void Ads::set_non_personalised() { non_personalised_ = true; }

// ---- the three formats -----------------------------------------------------------------------

void Ads::load(AdFormat format) {
  Slot& s = slot(format);
  if (s.load_left > 0) return;  // one is on its way already
  s.load_left = std::max(1, settings.load_frames);
}

void Ads::show(AdFormat format) {
  Slot& s = slot(format);
  if (!s.loaded || card_up()) {
    post(ad_event_type(format, AdAnswer::ShowFailed));
    return;
  }
  s.loaded = false;
  card_format_ = format;
  card_frames_left_ = std::max(1, settings.card_frames);
  post(ad_event_type(format, AdAnswer::Shown));
}

int Ads::card_seconds_left() const { return (card_frames_left_ + 29) / 30; }

bool Ads::frame() {
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (--it->frames_left <= 0) {
      rt_.post_async(std::move(it->event));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (int k = 0; k < kAdFormats; ++k) {
    Slot& s = slots_[static_cast<std::size_t>(k)];
    if (s.load_left <= 0 || --s.load_left > 0) continue;
    const auto f = static_cast<AdFormat>(k);
    const bool fails = settings.fail_load[static_cast<std::size_t>(k)];
    s.loaded = s.loaded || !fails;
    post(ad_event_type(f, fails ? AdAnswer::LoadFailed : AdAnswer::Loaded));
  }
  if (card_frames_left_ <= 0) return false;
  if (--card_frames_left_ == 0) {
    if (card_format_ != AdFormat::Interstitial) post(ad_event_type(card_format_, AdAnswer::Reward));
    post(ad_event_type(card_format_, AdAnswer::Dismissed));
  }
  return true;
}

void Ads::draw_card(Canvas&, int, int) const {}

}  // namespace plat
