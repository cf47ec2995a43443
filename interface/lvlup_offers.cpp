#include "interface/lvlup_offers.h"

#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "platform/audio.h"
#include "world/o_player.h"

namespace {

// The nine buffs as cards: offered while the slot is below (or above) its limit, some only with
// a further chance of 1 in 5 (the rare ones, tinted purple); the step a card adds.
enum class Limit { below, above, always };
struct BuffCard {
  Limit limit;
  double bound;
  bool rare;
  double step;
};
// slot: limit, bound, rare, step
constexpr BuffCard kBuffCards[kBuffSlots] = {
    /* buff_scale */ {Limit::below, 1.5, false, 0.05},
    /* buff_count */ {Limit::below, 3, true, 1},
    /* buff_cooldown */ {Limit::above, 0.67, false, -0.033},
    /* buff_damage */ {Limit::always, 0, false, 0.1},
    /* buff_pickup_radius */ {Limit::below, 1, false, 0},  // stays 1 all run: never offered
    /* buff_exp */ {Limit::below, 1.25, true, 0.05},
    /* buff_hp_max */ {Limit::always, 0, false, 0.1},
    /* buff_hp_regen */ {Limit::always, 0, false, 1},
    /* buff_speed */ {Limit::below, 2, false, 0.1},
};

int owned_count(const Globals& g) {
  int n = 0;
  for (const weapon_entry& w : g.weapon_array) n += w.run_state == kWeaponOwned;
  return n;
}

bool any_available(const Globals& g) {
  for (const weapon_entry& w : g.weapon_array)
    if (w.run_state == kWeaponAvailable) return true;
  return false;
}

// A row drawn uniformly from the whole table until one in the wanted state comes.
int draw_row(const Globals& g, plat::Random& rng, int state) {
  const double last = static_cast<double>(g.weapon_array.size()) - 1;
  for (;;) {
    const auto row = static_cast<std::size_t>(rng.irandom(last));
    if (g.weapon_array[row].run_state == state) return static_cast<int>(row);
  }
}

bool upgrade_passes(const Globals& g, const weapon_entry& w, int upgrade, plat::Random& rng) {
  switch (upgrade) {
    case offer::upgrade_cooldown:
      return can_upgrade_cooldown(w);
    case offer::upgrade_count:
      // Rare without chest points (1 in 14 at count 1), common with them.
      return can_upgrade_count(w) && rng.random((g._chest > 0 ? 1.15 : 7) * w.count) <= 0.5;
    case offer::upgrade_scale:
      return can_upgrade_scale(w);
    default:
      return true;  // damage has no cap
  }
}

void take_buff(Game& g, int slot) {
  g.buff[static_cast<std::size_t>(slot)] += kBuffCards[slot].step;
  if (slot != buff_hp_max) return;
  if (o_player* p = g.rt.first<o_player>()) {
    p->_hp_max = p->_hp_base * g.buff[buff_hp_max];
    p->_hp += 0.1 * p->_hp_base;  // at full health the player stays at full health
  }
}

}  // namespace

double lvlup_threshold(const Globals& g) { return 5 + 24 * g._lvl; }

bool scr_hud_lvlup_due(Game& g) {
  // Experience waits while a black or white area wave expands; chest points never wait.
  const bool waves = g.rt.type_exists(obj::o_dmg_area_bonus) || g.rt.type_exists(obj::o_dmg_area_trap);
  return (num_ge(g._exp, lvlup_threshold(g)) && !waves) || g._chest > 0;
}

bool lvlup_buff_offered(const Globals& g, int slot, plat::Random& rng) {
  const BuffCard& card = kBuffCards[slot];
  const double v = g.buff[static_cast<std::size_t>(slot)];
  bool within = card.limit == Limit::always || (card.limit == Limit::below && num_lt(v, card.bound)) ||
                (card.limit == Limit::above && num_gt(v, card.bound));
  return within && (!card.rare || rng.irandom(4) == 0);
}

bool lvlup_buff_rare(int slot) { return slot >= 0 && slot < kBuffSlots && kBuffCards[slot].rare; }

hud_offers scr_hud_lvlup_roll(const Globals& g, plat::Random& rng) {
  hud_offers r{};  // every slot: an upgrade without a target
  const int n = owned_count(g);
  const bool available = any_available(g);
  for (int i = 0; i < kOfferSlots; ++i) {
    hud_offer& o = r[static_cast<std::size_t>(i)];
    // The kind: new weapons grow rare fast with every weapon owned (1 in 4n^4 + 1).
    if (rng.irandom(4 * std::pow(n, 4)) == 0) {
      const bool three_new = r[0].offer_kind == offer::new_weapon && r[1].offer_kind == offer::new_weapon &&
                             r[2].offer_kind == offer::new_weapon;
      const bool fourth_barred = g._lvl > 0 && i == 3 && three_new;
      if (!fourth_barred && available) o.offer_kind = offer::new_weapon;
    } else if (rng.irandom(g._chest > 0 ? 8 : 24) == 0) {
      o.offer_kind = offer::global_buff;
    }
    // The target.
    switch (o.offer_kind) {
      case offer::upgrade_weapon:
        if (n == 0) break;  // nothing owned: no card
        o.offer_target = draw_row(g, rng, kWeaponOwned);
        do {
          o.offer_upgrade = static_cast<int>(rng.irandom(3));
        } while (!upgrade_passes(g, g.weapon_array[static_cast<std::size_t>(o.offer_target)], o.offer_upgrade, rng));
        break;
      case offer::new_weapon:
        o.offer_target = draw_row(g, rng, kWeaponAvailable);
        break;
      case offer::global_buff:
        do {
          o.offer_target = static_cast<int>(rng.irandom(kBuffSlots - 1));
        } while (!lvlup_buff_offered(g, o.offer_target, rng));
        break;
    }
  }
  return r;
}

bool lvlup_offers_empty(const hud_offers& offers) {
  for (const hud_offer& o : offers)
    if (o.offer_target >= 0) return false;
  return true;
}

bool lvlup_anything_to_offer(const Globals& g) { return owned_count(g) > 0 || any_available(g); }

void scr_hud_lvlup_take(Game& g, const hud_offer& card) {
  // Chest points pay whenever there are any, also for a window that experience opened.
  if (g._chest > 0) {
    g._chest -= 1;
  } else {
    g._exp -= lvlup_threshold(g);
    g._lvl += 1;
  }
  g.rt.audio->play(snd::snd_lvlup_0, {.gain = 0.7, .pitch = 2.5});
  if (card.offer_kind == offer::global_buff) {
    take_buff(g, card.offer_target);
    return;
  }
  weapon_entry& w = g.weapon_array[static_cast<std::size_t>(card.offer_target)];
  if (card.offer_kind == offer::new_weapon) {
    w.run_state = kWeaponOwned;
    return;
  }
  switch (card.offer_upgrade) {
    case offer::upgrade_cooldown: upgrade_cooldown(w); break;
    case offer::upgrade_count: upgrade_count(w); break;
    case offer::upgrade_scale: upgrade_scale(w); break;
    default: upgrade_damage(w); break;
  }
}
