/*
 * Grows a chain of enemy targets over several steps, hits each one through its pending flag, and
 * draws and lights the result. chain_begin resets the state and must run before chain_search,
 * which strikes the entries found so far and then appends the next from the link point. chain_draw
 * refreshes the entries' positions while their targets are found, and chain_light_holes reads
 * those same positions.
 */
#include "weapons/chain_lightning.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/numbers.h"
#include "platform/collision.h"
#include "platform/math.h"
#include "world/o_enemy.h"
#include "world/scr_effects.h"

namespace {

constexpr double kHitFlashFrames = 0.3 * 30;
constexpr double kWindowFrames = 9;  // the passes per step spread the links over 0.3 s

// Whole numbers read through the number tolerance: 10 links per size at size 1.1 are 11, not 12.
int whole_links(double v) { return static_cast<int>(std::clamp<long long>(ceil_whole(v), 0, 1 << 20)); }

int link_cap(const ChainRule& rule, double size) { return whole_links(rule.links_per_size * size); }

// With 10 links per size at size 1, 10 / 9 rounds up to 2 passes, so the cap is reached in 5 steps
// if every pass finds a link.
int passes_per_step(const ChainRule& rule, double size) { return whole_links(rule.links_per_size * size / kWindowFrames); }

void strike(Game& g, ChainEntry& entry, double dmg) {
  auto* enemy = g.rt.find<o_enemy>(entry.target);
  if (!entry.pending || !enemy) return;
  entry.pending = 0;
  enemy->_hp -= dmg;
  enemy->_alarm[0] = kHitFlashFrames;
}

// The enemy nearest the point among those not in the chain (earliest made on a tie).
o_enemy* nearest_unstruck(Game& g, const IdSet& struck, double x, double y) {
  o_enemy* best = nullptr;
  double best_d = 0;
  for (plat::Instance* i : g.rt.all_of(obj::o_enemy)) {
    if (!i->live() || struck.contains(i->id)) continue;
    const double d = (i->x - x) * (i->x - x) + (i->y - y) * (i->y - y);
    // Squared distances are enough for ranking; the strict < keeps the earlier enemy on a tie.
    if (!best || d < best_d) {
      best = static_cast<o_enemy*>(i);
      best_d = d;
    }
  }
  return best;
}

// One pass. The chain's targets are left out through a set of the chain's own: no enemy leaves
// the world, so every other search still sees them all.
void search_pass(Game& g, ChainLightning& chain, const ChainRule& rule, double dmg) {
  if (!g.rt.type_exists(obj::o_enemy)) return;
  chain.struck.reset(chain._aim.size());
  for (ChainEntry& entry : chain._aim) {
    strike(g, entry, dmg);
    chain.struck.insert(entry.target);
  }
  o_enemy* next = nearest_unstruck(g, chain.struck, chain._aimx, chain._aimy);
  // Without a link the count stays as it was, so a later step searches again from the same point.
  if (!next || !(plat::point_distance(chain._aimx, chain._aimy, next->x, next->y) < rule.reach)) return;
  chain._aim.push_back({next->id, next->x, next->y});
  // The link point is where the target stood when found; it does not follow an enemy that moves
  // afterwards.
  chain._aimx = next->x;
  chain._aimy = next->y;
  chain._aim_find_num += 1;
}

}  // namespace

void chain_begin(Game& g, ChainLightning& chain, const ChainRule& rule, double x, double y) {
  const double jx = x + g.rt.random.random_range(-rule.first_jitter.half_w, rule.first_jitter.half_w);
  const double jy = y + g.rt.random.random_range(-rule.first_jitter.half_h, rule.first_jitter.half_h);
  chain._aimx = x;
  chain._aimy = y;
  chain._aim.clear();
  // The jittered point only picks the target. With no enemy the chain stays empty and the first
  // search starts from (x, y), within reach.
  if (auto* first = g.rt.collision->nearest(jx, jy, obj::o_enemy)) {
    chain._aim.push_back({first->id, first->x, first->y});
    chain._aimx = first->x;
    chain._aimy = first->y;
  }
  chain._aim_find_num = 0;
}

void chain_search(Game& g, ChainLightning& chain, const ChainRule& rule, double size, double dmg) {
  const int cap = link_cap(rule, size);
  if (!(chain._aim_find_num < cap)) return;
  for (int k = passes_per_step(rule, size); k > 0; --k) search_pass(g, chain, rule, dmg);
  // A pass strikes before it appends, so its new entry is still pending here, and later calls
  // return above. The count can step over the cap: with cap 11 and 2 passes, 10 becomes 12.
  if (chain._aim_find_num >= cap)
    for (ChainEntry& entry : chain._aim) strike(g, entry, dmg);
}

void chain_draw(Game& g, ChainLightning& chain, const ChainLook& look, double size, double life_fraction,
                double caster_x, double caster_y) {
  double end_x = caster_x, end_y = caster_y;
  for (ChainEntry& entry : chain._aim) {
    // A target no longer found keeps its last position, so the bolts stay joined through it.
    if (const auto* enemy = g.rt.find<o_enemy>(entry.target)) {
      entry.x = enemy->x;
      entry.y = enemy->y;
      draw_glow(g, entry.x, entry.y, look.glow_width * size, look.glow_colour, look.glow_alpha * life_fraction);
    }
    draw_jagged_bolt(g, entry.x, entry.y, end_x, end_y, look.bolt);
    end_x = entry.x;
    end_y = entry.y;
  }
}

void chain_light_holes(const ChainLightning& chain, double width, double strength, LightHoles& out) {
  for (const ChainEntry& e : chain._aim) out.push_back({e.x, e.y, width, strength});
}
