#pragma once
// The level-up's rules: when a level-up is due, the roll of its four offers (new weapons,
// upgrades of owned weapons, run-wide buffs) and what taking one does. The window that shows
// them is window_lvlup.
#include <array>

class Game;
struct Globals;
namespace plat {
class Random;
}

namespace offer {
enum Kind : int { upgrade_weapon = 0, new_weapon = 1, global_buff = 2 };
enum Upgrade : int { upgrade_cooldown = 0, upgrade_count = 1, upgrade_scale = 2, upgrade_damage = 3 };
}  // namespace offer

// One card: its kind, its target (a weapon row for kinds 0 and 1, a buff slot for kind 2; -1 for
// no card) and, for an upgrade, which one.
struct hud_offer {
  int offer_kind = offer::upgrade_weapon;
  int offer_target = -1;
  int offer_upgrade = -1;
};

inline constexpr int kOfferSlots = 4;
using hud_offers = std::array<hud_offer, kOfferSlots>;

// Experience the next level costs: 5 + 24 x level.
double lvlup_threshold(const Globals& g);
// Experience for the next level while no black or white area wave expands, or chest points.
bool scr_hud_lvlup_due(Game& g);

// Four offers by the rules of the roll, drawing from rng.
hud_offers scr_hud_lvlup_roll(const Globals& g, plat::Random& rng);
bool lvlup_offers_empty(const hud_offers& offers);
// Whether a roll could find anything: a weapon owned or available.
bool lvlup_anything_to_offer(const Globals& g);

// Pays for the card (a chest point, else the level's experience and a level up) and applies it.
void scr_hud_lvlup_take(Game& g, const hud_offer& card);

// The buffs as cards: whether slot b may be offered (some draw a 1 in 5 chance), and its rarity.
bool lvlup_buff_offered(const Globals& g, int slot, plat::Random& rng);
bool lvlup_buff_rare(int slot);
