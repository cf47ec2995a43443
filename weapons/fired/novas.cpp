#include "weapons/fired/novas.h"

#include <algorithm>
#include <array>

#include "assets/names.h"
#include "core/game.h"
#include "platform/canvas.h"
#include "platform/collision.h"
#include "platform/math.h"
#include "weapons/fired/fired_weapon.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

struct NovaRow {
  plat::TypeId type;
  plat::SpriteId sprite;  // a disc of radius 1: scaled by the radius, it is the nova's mask
  FiredWeapon fired;
  double reach;         // px past the view's top-left corner
  double grow_frames;   // frames to grow to the last radius
  double alpha;         // the disc's opacity x the life fraction
  int particle;         // into the lower system, at points of the disc
  double tries;         // x r x the life fraction
  double stop;          // s, for every enemy reached
  plat::Colour disc;
  Shots shots;
  WeaponLight light;
};

namespace {

void nova_holes(const plat::Instance& source, const LightSource& row, LightHoles& out);

// One weapon a row:
//   type, sprite, {row, base damage, life (s), chain delay (s)}, reach (px), frames to grow,
//   alpha x life, particles, tries x r x life, stop (s), disc colour, enemy shots, light
constexpr std::array kNovas = {
    // Holy incineration
    NovaRow{obj::o_dmg_area_75, spr::s_dmg_area_75_0, {75, 2500, 0.75, 0.5}, 50, 22.5, 0.07, pt::pt_white_0, 0.1, 0,
            16777215, Shots::blocked, {254, HoleSize::scaled, HoleStrength::image_alpha, nova_holes}},
    // Clock
    NovaRow{obj::o_dmg_area_105, spr::s_dmg_area_75_0, {105, 500, 0.75, 0.5}, 50, 22.5, 0.07, pt::pt_white_0, 0.3, 4,
            8421504, Shots::pass, kDark},
};

const NovaRow& row_of(plat::TypeId type) { return family_row(std::span<const NovaRow>(kNovas), type); }

// The hole is 254 x r wide at the disc's own alpha: past a few steps it brightens the whole view
// evenly. It is held at 32 x R, still dozens of views wide, so the light image is never drawn tens
// of thousands of pixels across for what only its even centre shows.
void nova_holes(const plat::Instance& source, const LightSource& row, LightHoles& out) {
  const auto& n = static_cast<const Nova&>(source);
  const double d = std::min(row.diameter * n.image_xscale, 32 * n._radius);
  out.push_back({n.x, n.y, d, n._image_alpha});
}

}  // namespace

WeaponFacts Nova::facts(plat::TypeId kind) { return row_facts(std::span<const NovaRow>(kNovas), kind); }

void Nova::create(Game& g) {
  const NovaRow& r = *(row_ = &row_of(object_index));
  sprite_index = r.sprite;
  image_speed = 0;
  _xscale = 0;
  _image_alpha = 0;
  const plat::View& v = g.rt.canvas->view;
  _radius = r.reach + plat::point_distance(x, y, v.x, v.y);
  fired_setup(g, *this, r.fired);  // its scale is the radius from the first step on
}

void Nova::step(Game& g) {
  const NovaRow& n = *row_;
  scr_alarm_count(g, _alarm);
  const double r = _xscale;  // reached at the end of the step before: the first step hits at 0
  image_xscale = image_yscale = r;
  g.rt.collision->moved(*this);
  const double life = life_fraction(*this);
  _image_alpha = n.alpha * life;
  _xscale += _radius / n.grow_frames * g.game_speed;
  burst_square_in_circle(g, kParticlesBelow, x, y, r, n.particle, r * n.tries * life);
  fired_end_test(g, *this);
  fired_chain_test(g, *this);
  scr_dmg_circle(g, *this, r, 0, n.stop);
}

void Nova::draw(Game& g) {
  if (image_xscale > 0) g.rt.canvas->circle(x, y, image_xscale, row_->disc, _image_alpha);
}
