#pragma once
// The ads provider: an in-process stand-in for a mobile ads service, with the calls a game makes
// of one (start, privacy consent, and load / is-loaded / show for three ad formats). It opens no
// connection, keeps no identifier and logs nothing.
//
// Its answers are AsyncEvent records posted to the runtime (delivered after the GUI pass), the
// key "type" naming the answer (the ads_event names below), in the order a real service gives
// them:
//   start()                      -> started
//   consent_update()             -> consent_updated (or consent_update_failed)
//   consent_form_load()          -> consent_form_loaded (or consent_form_load_failed)
//   consent_form_show()          -> consent_form_shown (or consent_form_show_failed)
//   load(f)                      -> <f>_loaded after `load_frames` frames (or <f>_load_failed)
//   show(f), one is loaded       -> <f>_shown at once; the card stays up `card_frames` frames;
//                                   then <f>_reward (rewarded formats only) and <f>_dismissed
//   show(f), none is loaded      -> <f>_show_failed
// A load while one is already on its way answers once; a load while one is loaded fetches a
// fresh one (it stays loaded meanwhile) and answers loaded again.
//
// While an ad is shown, a full-screen card of ours ("Advertisement" and a countdown) covers the
// game: the runtime's frames stand still (no handler runs, the frame count does not move) and
// input goes to the card. Time on the card counts in the frames the backend runs, so headless
// scripts stay deterministic.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/async_event.h"

namespace plat {

class Runtime;
class Canvas;

enum class AdFormat { Interstitial, RewardedVideo, RewardedInterstitial };
inline constexpr int kAdFormats = 3;

// The answers' "type" values.
namespace ads_event {
inline constexpr const char* started = "ads_started";
inline constexpr const char* consent_updated = "consent_info_updated";
inline constexpr const char* consent_update_failed = "consent_info_update_failed";
inline constexpr const char* consent_form_loaded = "consent_form_loaded";
inline constexpr const char* consent_form_load_failed = "consent_form_load_failed";
inline constexpr const char* consent_form_shown = "consent_form_shown";
inline constexpr const char* consent_form_show_failed = "consent_form_show_failed";
}  // namespace ads_event

// The answers about one format: "interstitial_loaded", "rewarded_video_reward" and so on.
enum class AdAnswer { Loaded, LoadFailed, Shown, ShowFailed, Dismissed, Reward };
std::string ad_event_type(AdFormat format, AdAnswer answer);
const char* ad_format_name(AdFormat format);  // "interstitial", "rewarded_video", "rewarded_interstitial"

// Consent status and type, as the service reports them.
enum ConsentStatus : int { consent_unknown = 0, consent_not_required = 1, consent_required = 2, consent_obtained = 3 };
enum ConsentType : int {
  consent_type_unknown = 0,
  consent_non_personalised = 1,
  consent_personalised = 2,
  consent_declined = 3
};

// How the provider behaves; tests set the failures and the times.
struct AdsSettings {
  int answer_frames = 1;   // start and consent steps answer after this many frames
  int load_frames = 60;    // an ad takes 2 s to load
  int card_frames = 150;   // the card stands 5 s
  int consent_status = consent_not_required;  // nothing personal is ever collected
  bool fail_consent_update = false;
  bool fail_consent_form_load = false;
  bool fail_consent_form_show = false;
  std::array<bool, kAdFormats> fail_load{};
};

class Ads {
 public:
  explicit Ads(Runtime& rt) : rt_(rt) {}
  AdsSettings settings;

  // ---- the service, as the game calls it ---------------------------------------------------
  void start();
  void consent_update(int mode);
  int consent_status() const { return consent_status_; }
  int consent_type() const { return consent_type_; }
  void consent_form_load();
  void consent_form_show();
  void set_non_personalised();
  bool non_personalised() const { return non_personalised_; }

  void load(AdFormat format);
  bool is_loaded(AdFormat format) const { return slot(format).loaded; }
  void show(AdFormat format);

  // ---- the runtime's side ------------------------------------------------------------------
  // Called at the start of every frame the backend runs. Answers that are due are posted.
  // Returns true while the card is up: the game's frame does not run.
  bool frame();
  bool card_up() const { return card_frames_left_ > 0; }
  int card_seconds_left() const;  // the countdown on the card
  void draw_card(Canvas& canvas, int gui_w, int gui_h);

 private:
  struct Slot {
    bool loaded = false;
    int load_left = 0;  // frames until a requested ad answers; 0 when none is on its way
  };
  struct Pending {
    int frames_left;
    AsyncEvent event;
  };
  Slot& slot(AdFormat f) { return slots_[static_cast<std::size_t>(f)]; }
  const Slot& slot(AdFormat f) const { return slots_[static_cast<std::size_t>(f)]; }
  void answer_later(const char* type);
  void post(const std::string& type);

  Runtime& rt_;
  std::array<Slot, kAdFormats> slots_{};
  std::vector<Pending> pending_;
  int consent_status_ = consent_unknown;
  int consent_type_ = consent_type_unknown;
  bool consent_form_ready_ = false;
  bool non_personalised_ = false;
  int card_frames_left_ = 0;
  int card_frames_ = 1;
  AdFormat card_format_ = AdFormat::Interstitial;
  int font_ = -1;  // the card's font, made at its first drawing
};

}  // namespace plat
