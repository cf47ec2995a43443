/*
 * Drives the ads service as a chain of answers: create starts it, and async then makes the next
 * request each time an answer arrives. No ad is requested until the consent steps end, whether by
 * success or failure, and each ending goes through loadAllAds. After that, answers about single
 * ads go to format_answer, which reloads or pays gold.
 */
#include "interface/o_ads_manager.h"

#include <array>
#include <cstdio>

#include "core/game.h"
#include "platform/ads.h"
#include "platform/debug.h"

namespace {

constexpr std::array<const char*, 4> kStatusNames = {"UNKNOWN", "NOT_REQUIRED", "REQUIRED", "OBTAINED"};
constexpr std::array<const char*, 4> kTypeNames = {"UNKNOWN", "NON_PERSONALIZED", "PERSONALIZED", "DECLINED"};

// Out-of-range values give "UNKNOWN", so a status the table does not know cannot index past its
// end.
const char* name_of(const std::array<const char*, 4>& names, int v) {
  return v >= 0 && v < 4 ? names[static_cast<std::size_t>(v)] : "UNKNOWN";
}

// The provider's answers, for whoever debugs the ads (GRIMVALE_DEBUG=1).
void debug_line(const std::string& line) {
  if (plat::debug_output()) std::fprintf(stderr, "%s\n", line.c_str());
}

void json_string(std::string& out, std::string_view s) {
  out += '"';
  for (const char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += buf;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// What each answer of one format asks for: a failed show counts as a dismissal.
void format_answer(Game& g, plat::AdFormat f, std::string_view t) {
  using plat::AdAnswer;
  if (t == plat::ad_event_type(f, AdAnswer::ShowFailed) || t == plat::ad_event_type(f, AdAnswer::Dismissed)) {
    g.rt.ads->load(f);
    return;
  }
  // A plain interstitial never pays. The reward itself does not reload the ad; the dismissal does.
  if (f == plat::AdFormat::Interstitial || t != plat::ad_event_type(f, AdAnswer::Reward)) return;
  const double gold = f == plat::AdFormat::RewardedVideo ? o_ads_manager::kRewardVideo
                                                         : o_ads_manager::kRewardInterstitial;
  // The gold adds up but the notice value is overwritten: rewards of 20 and then 10 add 30 and
  // leave 10.
  g._gold += gold;
  g._ads_gold_plus = gold;  // the notice shows the last reward
}

}  // namespace

// Fields keep their order and duplicates; an event without fields gives {}.
std::string ads_event_json(const plat::AsyncEvent& e) {
  std::string out = "{";
  for (std::size_t i = 0; i < e.fields.size(); ++i) {
    if (i) out += ',';
    json_string(out, e.fields[i].first);
    out += ':';
    json_string(out, e.fields[i].second);
  }
  return out + "}";
}

void o_ads_manager::create(Game& g) {
  status = type = "UNKNOWN";
  g.rt.ads->start();
}

void o_ads_manager::loadAllAds(Game& g) {
  plat::Ads& ads = *g.rt.ads;
  ads.load(plat::AdFormat::Interstitial);
  ads.load(plat::AdFormat::RewardedVideo);
  ads.load(plat::AdFormat::RewardedInterstitial);
}

void o_ads_manager::updateConsentStrings(Game& g) {
  status = name_of(kStatusNames, g.rt.ads->consent_status());
  type = name_of(kTypeNames, g.rt.ads->consent_type());
}

void o_ads_manager::showDebugInfo(Game& g) {
  const int t = g.rt.ads->consent_type();
  // The range is checked first because name_of would print an out-of-range value as "UNKNOWN".
  if (t >= plat::consent_type_unknown && t <= plat::consent_personalised)
    debug_line(std::string("Ads consent: ") + name_of(kTypeNames, t));
}

void o_ads_manager::async(Game& g, const plat::AsyncEvent& e) {
  if (!e.has("type")) return;
  debug_line("Ads: " + ads_event_json(e));
  plat::Ads& ads = *g.rt.ads;
  const std::string_view t = e.type();
  namespace ev = plat::ads_event;
  if (t == ev::started) {
    ads.consent_update(3);
  } else if (t == ev::consent_updated) {
    updateConsentStrings(g);
    // When consent is required, loading waits for the form's answer; any other status loads at
    // once.
    if (ads.consent_status() == plat::consent_required)
      ads.consent_form_load();
    else
      loadAllAds(g);
  } else if (t == ev::consent_update_failed) {
    updateConsentStrings(g);
    // Set before loadAllAds, so the requests that follow are made under it.
    ads.set_non_personalised();
    loadAllAds(g);
  } else if (t == ev::consent_form_loaded) {
    ads.consent_form_show();
  } else if (t == ev::consent_form_shown) {
    showDebugInfo(g);
    updateConsentStrings(g);
    loadAllAds(g);
  } else if (t == ev::consent_form_load_failed || t == ev::consent_form_show_failed) {
    ads.set_non_personalised();
    loadAllAds(g);
  } else {
    // An answer that matches no format changes nothing.
    for (const plat::AdFormat f :
         {plat::AdFormat::Interstitial, plat::AdFormat::RewardedVideo, plat::AdFormat::RewardedInterstitial})
      format_answer(g, f, t);
  }
}
