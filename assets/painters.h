/*
 * Declares one function per group of sprites, all of the same shape: each takes the shared
 * SpriteSet by reference and returns nothing, so its results are handed on through that set. A
 * declaration here runs nothing by itself; a new group also needs its call in paint_all(), at the
 * matching place. Order matters where a later painter relies on sprites that an earlier one has
 * left in the set.
 */
#pragma once
// The painters of each group of sprites; paint_all() runs them in this order.
#include "assets/sprite_set.h"

namespace art {

void paint_hero(SpriteSet& out);
void paint_enemies(SpriteSet& out);
void paint_bosses(SpriteSet& out);
void paint_pickups(SpriteSet& out);
void paint_npcs(SpriteSet& out);
void paint_effects(SpriteSet& out);
void paint_weapons(SpriteSet& out);  // and the weapon families' painters below
void paint_staff_bolts(SpriteSet& out);
void paint_spirals_rockets(SpriteSet& out);
void paint_splitting_shots(SpriteSet& out);
void paint_novas(SpriteSet& out);
void paint_flasks_rings(SpriteSet& out);
void paint_earthquake(SpriteSet& out);
void paint_wheel(SpriteSet& out);
void paint_aimed_shots(SpriteSet& out);
void paint_strikes(SpriteSet& out);
void paint_ground_zones(SpriteSet& out);
void paint_orbiters(SpriteSet& out);
void paint_chasers(SpriteSet& out);
void paint_book_stack(SpriteSet& out);
void paint_happiness(SpriteSet& out);
void paint_drawn_chasers(SpriteSet& out);
void paint_planets(SpriteSet& out);
void paint_healing_strikes(SpriteSet& out);
void paint_ricochets(SpriteSet& out);
void paint_bouncing_falls(SpriteSet& out);
void paint_swirling_blades(SpriteSet& out);
void paint_serpents(SpriteSet& out);
void paint_lobbed_throws(SpriteSet& out);
void paint_edge_flyers(SpriteSet& out);
void paint_falling(SpriteSet& out);
void paint_lightning_casters(SpriteSet& out);
void paint_emitting_orbiters(SpriteSet& out);
void paint_beams(SpriteSet& out);
void paint_voodoo_doll(SpriteSet& out);
void paint_splash(SpriteSet& out);
void paint_walls(SpriteSet& out);
void paint_ground(SpriteSet& out);
// Moving paint_walls() or paint_ground() below this one would leave it to run before their sprites
// are in the set.
void paint_previews(SpriteSet& out);  // after the ground and every wall
void paint_icons(SpriteSet& out);
void paint_hud(SpriteSet& out);

}  // namespace art
