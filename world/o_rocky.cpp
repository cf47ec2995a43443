/*
 * Gives the prop the set-up shared with the other residents.
 */
#include "world/o_rocky.h"

#include "core/game.h"
#include "world/scr_effects.h"

void o_rocky::create(Game& g) {
  scr_resident_setup(g, *this);
}
