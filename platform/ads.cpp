/*
 * Plays the part of an ad service inside the game: requests are answered by events posted to the
 * runtime, with delays and failures taken from the settings. Start and consent answers wait in a
 * queue, loads count down in one slot per format, and frame() moves both along and posts what is
 * due. Showing uses up a loaded slot and raises a card, one at a time, which draw_card paints
 * until frame() has run it out. Nothing queued or loading is answered unless frame() keeps being
 * called.
 */
#include "platform/ads.h"

#include <algorithm>

#include "platform/canvas.h"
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

// Interstitial with LoadFailed gives "interstitial_load_failed"; whoever listens must compare with
// exactly this text.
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
  // Delays of 0 and 1 both go out on the next frame(), which counts down before it tests.
  pending_.push_back({std::max(0, settings.answer_frames), AsyncEvent{}.set("type", type)});
}

// ---- start and consent -----------------------------------------------------------------------

void Ads::start() { answer_later(ads_event::started); }

void Ads::consent_update(int) {
  if (settings.fail_consent_update) {
    answer_later(ads_event::consent_update_failed);
    return;
  }
  // The status changes at once while its event comes later; a failed update leaves the old status
  // standing.
  consent_status_ = settings.consent_status;
  answer_later(ads_event::consent_updated);
}

void Ads::consent_form_load() {
  // A failed load also drops a form that an earlier load had made ready.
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
  // A shown form is used up and must be loaded again; a failed show leaves it as it was.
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
  // The second request gets no event of its own: the load under way answers for both.
  if (s.load_left > 0) return;  // one is on its way already
  // At least 1, because frame() takes 0 for an idle slot and would never answer.
  s.load_left = std::max(1, settings.load_frames);
}

void Ads::show(AdFormat format) {
  Slot& s = slot(format);
  // A refusal is posted at once and leaves a loaded ad in its slot for a later try.
  if (!s.loaded || card_up()) {
    post(ad_event_type(format, AdAnswer::ShowFailed));
    return;
  }
  s.loaded = false;
  card_format_ = format;
  // At least one frame, so that frame() reaches the dismissal and draw_card has no zero to divide
  // by.
  card_frames_ = card_frames_left_ = std::max(1, settings.card_frames);
  post(ad_event_type(format, AdAnswer::Shown));
}

int Ads::card_seconds_left() const {
  const int fps = std::max(1, rt_.display.frame_rate);
  // Rounds up: at 30 frames a second, 31 frames left show 2, 30 show 1, and 0 is reached only when
  // none are left.
  return (card_frames_left_ + fps - 1) / fps;
}

bool Ads::frame() {
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (--it->frames_left <= 0) {
      rt_.post_async(std::move(it->event));
      // erase returns the following entry, so the iterator moves on by itself only past entries
      // that stay.
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (int k = 0; k < kAdFormats; ++k) {
    Slot& s = slots_[static_cast<std::size_t>(k)];
    // Idle slots stop at the first test without being decremented; a slot with 1 left drops to 0
    // and is answered here.
    if (s.load_left <= 0 || --s.load_left > 0) continue;
    const auto f = static_cast<AdFormat>(k);
    const bool fails = settings.fail_load[static_cast<std::size_t>(k)];
    // A failed reload doesn't take away an ad that was already loaded.
    s.loaded = s.loaded || !fails;
    post(ad_event_type(f, fails ? AdAnswer::LoadFailed : AdAnswer::Loaded));
  }
  if (card_frames_left_ <= 0) return false;
  if (--card_frames_left_ == 0) {
    // The reward goes out before the dismissal; an interstitial posts the dismissal alone.
    if (card_format_ != AdFormat::Interstitial) post(ad_event_type(card_format_, AdAnswer::Reward));
    post(ad_event_type(card_format_, AdAnswer::Dismissed));
  }
  // Still true on the call that ends the card; the next one answers false.
  return true;
}

// A quiet card of the game's own colours: the word, the seconds left, and a bar running out.
void Ads::draw_card(Canvas& c, int w, int h) {
  constexpr Colour kNight = 0x140C0A, kPanel = 0x2A1C1E, kEdge = 0x6E4A5A, kText = 0xD8E4EE, kDim = 0x8A96A4;
  // The font is added on the first draw and its number kept for later ones.
  if (font_ < 0) font_ = c.font_add(48, FontFace::SansBold);
  const double W = std::max(1, w), H = std::max(1, h), u = std::min(W, H);
  c.rectangle(0, 0, W, H, kNight);
  // On 1920 by 1080 the panel is 1296 wide; on 1080 by 1920 the width limits it to 864.
  const double pw = std::min(W * 0.8, u * 1.2), ph = u * 0.6;
  const double x0 = (W - pw) / 2, y0 = (H - ph) / 2;
  c.round_rectangle(x0, y0, x0 + pw, y0 + ph, u * 0.03, kPanel);
  c.round_rectangle(x0, y0, x0 + pw, y0 + ph, u * 0.03, kEdge, 1, true, std::max(1.0, u * 0.004));
  TextStyle title{.font = font_, .scale = u / 900, .halign = HAlign::Center, .valign = VAlign::Middle, .colour = kText};
  c.text(W / 2, y0 + ph * 0.25, "Advertisement", title);
  TextStyle count = title;
  count.scale = u / 400;
  count.colour = kDim;
  c.text(W / 2, y0 + ph * 0.58, std::to_string(card_seconds_left()), count);
  const double bx0 = x0 + pw * 0.15, bx1 = x0 + pw * 0.85, by = y0 + ph * 0.84, bh = std::max(2.0, u * 0.012);
  c.rectangle(bx0, by, bx1, by + bh, kNight);
  // The cast avoids integer division: 45 of 90 frames left fill half the bar.
  const double left = static_cast<double>(card_frames_left_) / card_frames_;
  c.rectangle(bx0, by, bx0 + (bx1 - bx0) * left, by + bh, kEdge);
}

}  // namespace plat
