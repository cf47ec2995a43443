#pragma once
// Hits with hit lists: a weapon hurts each enemy it touches once per contact.
//
// A caller is any object type with the fields
//     double _dmg;               // damage per hit
//     HitList _list_enemy_done;  // the enemies hit in the current contact (created empty)
// and calls one of the two functions once per frame, as scr_dmg_sprite(g, *this, 0, 0).
// Each hit lowers the enemy's _hp by _dmg, restarts its hit flash (0.3 s) and, when asked for
// more than 0.5 s, raises (never shortens) its slow and stop timers. An enemy in the list is not
// hit again until a call finds no enemy at all (then the list empties) or the caller empties it.
// Lists are per caller, so two weapons hit the same enemy independently.
#include <cstdint>
#include <vector>

#include "core/id_set.h"
#include "platform/types.h"

class Game;
namespace plat {
class Instance;
}

using HitList = std::vector<plat::InstanceId>;

// The enemies that one query found, hit by the rules above. found holds o_enemy instances;
// listed enemies are skipped through a set made for this call, not by searching the list.
void dmg_apply(Game& g, const std::vector<plat::Instance*>& found, double dmg, HitList& done, double slow_s,
               double stop_s);

// Every enemy whose bounding box meets the circle of radius px around the caller.
void dmg_circle(Game& g, const plat::Instance& self, double radius, double dmg, HitList& done, double slow_s,
                double stop_s);
// Every enemy whose collision mask (as it wears it now) overlaps the caller's own.
void dmg_sprite(Game& g, const plat::Instance& self, double dmg, HitList& done, double slow_s, double stop_s);

template <class Self>
void scr_dmg_circle(Game& g, Self& self, double radius, double slow_s, double stop_s) {
  dmg_circle(g, self, radius, self._dmg, self._list_enemy_done, slow_s, stop_s);
}

template <class Self>
void scr_dmg_sprite(Game& g, Self& self, double slow_s, double stop_s) {
  dmg_sprite(g, self, self._dmg, self._list_enemy_done, slow_s, stop_s);
}

// Buffers the hit functions reuse from call to call, so a warm hit allocates nothing.
struct DmgScratch {
  std::vector<plat::Instance*> found;
  IdSet out_of_play;
};
