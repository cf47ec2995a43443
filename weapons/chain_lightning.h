#pragma once
// Chain lightning: damage that leaps from enemy to enemy. A first target is struck, then the
// enemy nearest the last one found, within reach of it, and so on up to a number of links that
// grows with the size. The links are found a few search passes per step, every target is hit
// once, and the chain is drawn as jagged bolts from its caster through every target.
//
// The Thunderstorm staff casts it from the character; the lightning creatures cast it from
// where they roam, with numbers of their own (ChainRule).
#include <vector>

#include "core/id_set.h"
#include "platform/types.h"
#include "weapons/jagged_bolt.h"
#include "weapons/weapon_rules.h"
#include "world/light_holes.h"

class Game;

// One link of the chain, in the order its targets were found.
struct ChainEntry {
  plat::InstanceId target;
  double x, y;         // where the target was last seen: refreshed by every drawing while it lives
  double pending = 1;  // 1 until the target has taken its one hit
};

// What a chain lightning weapon states about its chain.
struct ChainRule {
  Jitter first_jitter;    // the box about the creation point whose random point picks the first target
  double links_per_size;  // k: the link cap is ceil(k x size), the passes per step ceil(k x size / 9)
  double reach = 128;     // px: a link is found only closer than this to the last link point
};

// The chain's own fields, held by the weapon that casts it.
struct ChainLightning {
  std::vector<ChainEntry> _aim;  // read by the darkness overlay: a light at every entry
  double _aimx = 0, _aimy = 0;   // the link point: where the next link is searched from
  double _aim_find_num = 0;      // links found by search passes (the first target is not one)
  IdSet struck;                  // scratch of one pass: the chain's targets, left out of its search
};

// At creation: the link point is (x, y); when any enemy lives, the one nearest a point jittered
// about (x, y) is the first entry, however far, and the link point moves to it.
void chain_begin(Game& g, ChainLightning& chain, const ChainRule& rule, double x, double y);

// One step's search: while the link count is below the cap, the step's passes, each hitting the
// entries still pending (for dmg) and appending the nearest enemy not yet in the chain that is
// within reach; once the cap is reached, every entry still pending is hit at once.
void chain_search(Game& g, ChainLightning& chain, const ChainRule& rule, double size, double dmg);

// How a chain looks: a glow on every target still alive (alpha times the life fraction) and a
// jagged bolt from every entry to the one before it, the first entry's to the caster.
struct ChainLook {
  double glow_width;  // px at size 1
  plat::Colour glow_colour;
  double glow_alpha;
  JaggedBolt bolt;
};
void chain_draw(Game& g, ChainLightning& chain, const ChainLook& look, double size, double life_fraction,
                double caster_x, double caster_y);

// The darkness overlay's light at every entry, where its target was last seen.
void chain_light_holes(const ChainLightning& chain, double width, double strength, LightHoles& out);
