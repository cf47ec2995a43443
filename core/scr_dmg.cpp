#include "core/scr_dmg.h"

#include "core/game.h"
#include "core/numbers.h"
#include "platform/collision.h"
#include "world/o_enemy.h"

namespace {

constexpr double kHitFlashFrames = 0.3 * 30;

// A slow or stop asked for by a hit: only a true time counts, and it only ever lengthens.
void raise_timer(Alarms& alarm, std::size_t slot, double seconds) {
  if (truth(seconds) && num_lt(alarm[slot], seconds * 30)) alarm[slot] = seconds * 30;
}

}  // namespace

void dmg_apply(Game& g, const std::vector<plat::Instance*>& found, double dmg, HitList& done, double slow_s,
               double stop_s) {
  // Touching nothing ends the contact: whatever was hit may be hit again. Touching only enemies
  // that were hit already does not.
  if (found.empty()) {
    done.clear();
    return;
  }
  // The listed enemies are out of play for this call. Nobody else sees that: it is a set of
  // this call's own, so every enemy is back in play when the call returns.
  IdSet& out_of_play = g.dmg_scratch.out_of_play;
  out_of_play.reset(done.size() + found.size());
  for (plat::InstanceId id : done) out_of_play.insert(id);
  for (plat::Instance* inst : found) {
    if (!inst->live() || inst->object_index != obj::o_enemy) continue;
    if (!out_of_play.insert(inst->id)) continue;
    auto& enemy = static_cast<o_enemy&>(*inst);
    enemy._hp -= dmg;  // also below 0: the enemy dies in its own end step
    enemy._alarm[0] = kHitFlashFrames;
    raise_timer(enemy._alarm, 1, slow_s);
    raise_timer(enemy._alarm, 2, stop_s);
    done.push_back(enemy.id);
  }
}

void dmg_circle(Game& g, const plat::Instance& self, double radius, double dmg, HitList& done, double slow_s,
                double stop_s) {
  std::vector<plat::Instance*>& found = g.dmg_scratch.found;
  g.rt.collision->boxes_in_circle(self.x, self.y, radius, obj::o_enemy, found);
  dmg_apply(g, found, dmg, done, slow_s, stop_s);
}

void dmg_sprite(Game& g, const plat::Instance& self, double dmg, HitList& done, double slow_s, double stop_s) {
  std::vector<plat::Instance*>& found = g.dmg_scratch.found;
  g.rt.collision->all_meeting(self, self.x, self.y, obj::o_enemy, found);
  dmg_apply(g, found, dmg, done, slow_s, stop_s);
}
