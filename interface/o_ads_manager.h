#pragma once
// The ads manager: starts the ads service, walks its privacy-consent steps, keeps the three ad
// formats loaded and pays the rewards. Every answer of the service reaches it as an async event,
// which it writes to the debug output before handling it.
#include <string>

#include "core/object_types.h"
#include "platform/instance.h"

class o_ads_manager : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_ads_manager;
  static constexpr double kRewardVideo = 20;         // gold for a rewarded video
  static constexpr double kRewardInterstitial = 10;  // gold for a rewarded interstitial

  void create(Game& g) override;
  void async(Game& g, const plat::AsyncEvent& e) override;

  // Asks for an interstitial, a rewarded video and a rewarded interstitial, in this order.
  void loadAllAds(Game& g);
  // Copies the service's consent status and type into status and type.
  void updateConsentStrings(Game& g);
  // One debug line naming the consent type (none for a declined consent).
  void showDebugInfo(Game& g);

  std::string status = "UNKNOWN";  // "UNKNOWN", "NOT_REQUIRED", "REQUIRED", "OBTAINED"
  std::string type = "UNKNOWN";    // "UNKNOWN", "NON_PERSONALIZED", "PERSONALIZED", "DECLINED"
};

// The answer as one JSON object of its keys and values, all as strings.
std::string ads_event_json(const plat::AsyncEvent& e);
