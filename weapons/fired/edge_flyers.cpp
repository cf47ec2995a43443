#include "weapons/fired/edge_flyers.h"

#include <array>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "platform/math.h"
#include "weapons/fired/fired_weapon.h"
#include "world/o_enemy.h"
#include "world/o_player.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {

// How a flyer shows and hurts: a creature runs animated among the actors (drawn by its height
// on the screen, with a trail) and hurts what its mask meets; a glow flies at its own depth
// and hurts over a circle of r x s squared about it, with the slow or stop it drew.
enum class Flyer { creature, glow };

// The sprites a flyer takes one of, uniformly; Chaos takes one of the battle sprites instead.
struct Looks {
  std::array<plat::SpriteId, 3> sprites;
  int n;
};

// Chaos's draws: a slow with one chance, else a stop with another, each for a uniform span.
struct Spell {
  double chance;
  Range seconds;
};

constexpr double kCreatureAnimation = 0.25;  // of the sprite's own rate
constexpr Trail kRunTrail{7, 0.4};

}  // namespace

struct EdgeFlyerRow {
  plat::TypeId type;
  Looks looks;
  FiredWeapon fired;
  Range speed;  // px per second
  Flyer flyer;
  End end;
  double hit_r = 0;  // glow: x s squared
  Spell ice{}, stun{};
  double sparkle_r = 0, sparkle_n = 0;  // glow: particles in a circle of r x s squared, n x s tries
  double glow = 0, glow_alpha = 0;      // glow: diameter x s and alpha
  Shots shots;
  WeaponLight light;
};

namespace {

constexpr plat::SpriteId kNoSprite = plat::no_sprite;

// One weapon a row, over two lines:
//   type, sprites {ids, how many}, {row, base damage, life (s), chain delay (s)}, speed (px/s),
//   flyer, end, hit radius x s^2, slow {chance, s}, stop {chance, s}, particles {r x s^2, n x s},
//   glow {diameter x s, alpha}, enemy shots, light
constexpr std::array kEdgeFlyers = {
    EdgeFlyerRow{obj::o_dmg_area_54, {{spr::s_dmg_area_54_0, spr::s_dmg_area_54_1, spr::s_dmg_area_54_2}, 3},
                 {54, 1500, 9, 0.5}, {80, 80}, Flyer::creature, End::life_or_view, 0, {}, {}, 0, 0, 0, 0,
                 Shots::pass, kDark},  // Black cat
    EdgeFlyerRow{obj::o_dmg_area_60, {{spr::s_dmg_area_60_0, kNoSprite, kNoSprite}, 1}, {60, 1100, 9, 0.5}, {90, 90},
                 Flyer::creature, End::life_or_view, 0, {}, {}, 0, 0, 0, 0, Shots::pass, kDark},  // Rat
    EdgeFlyerRow{obj::o_dmg_area_69, {{spr::s_dmg_area_69_0, kNoSprite, kNoSprite}, 1}, {69, 1900, 9, 0.5}, {80, 80},
                 Flyer::creature, End::life_or_view, 0, {}, {}, 0, 0, 0, 0, Shots::blocked, kDark},  // Diary #1
    EdgeFlyerRow{obj::o_dmg_area_107, {{kNoSprite, kNoSprite, kNoSprite}, 0}, {107, 500, 9, 0.5}, {90, 140},
                 Flyer::glow, End::life, 8, {0.1, {0.5, 3}}, {0.1, {0.5, 3}}, 4, 4, 64, 0.4, Shots::blocked,
                 kDark},  // Chaos
};

const EdgeFlyerRow& row_of(plat::TypeId type) { return family_row(std::span<const EdgeFlyerRow>(kEdgeFlyers), type); }

constexpr plat::SpriteId kChaosSprites[] = {
    // the 45 enemy kinds
    spr::s_enemy_0, spr::s_enemy_1, spr::s_enemy_2, spr::s_enemy_3, spr::s_enemy_4, spr::s_enemy_5, spr::s_enemy_6,
    spr::s_enemy_7, spr::s_enemy_8, spr::s_enemy_9, spr::s_enemy_10, spr::s_enemy_11, spr::s_enemy_12,
    spr::s_enemy_13, spr::s_enemy_14, spr::s_enemy_15, spr::s_enemy_16, spr::s_enemy_17, spr::s_enemy_18,
    spr::s_enemy_19, spr::s_enemy_20, spr::s_enemy_21, spr::s_enemy_22, spr::s_enemy_23, spr::s_enemy_24,
    spr::s_enemy_25, spr::s_enemy_26, spr::s_enemy_27, spr::s_enemy_28, spr::s_enemy_29, spr::s_enemy_30,
    spr::s_enemy_31, spr::s_enemy_32, spr::s_enemy_33, spr::s_enemy_34, spr::s_enemy_35, spr::s_enemy_36,
    spr::s_enemy_37, spr::s_enemy_38, spr::s_enemy_39, spr::s_enemy_40, spr::s_enemy_41, spr::s_enemy_42,
    spr::s_enemy_43, spr::s_enemy_44,
    // pickups, and the shots of enemies and of the Cultist
    spr::s_bonus_0, spr::s_bonus_2, spr::s_buff_0, spr::s_chest_0, spr::s_gold_0, spr::s_event_present_0,
    spr::s_event_present_1, spr::s_event_present_2, spr::s_dmg_area_enemy_0, spr::s_dmg_area_enemy_1,
    spr::s_mega_cultist_bolt_0, spr::s_mega_cultist_book_0, spr::s_mega_cultist_star_0,
    // weapon shots
    spr::s_dmg_area_0_0, spr::s_dmg_area_1_0, spr::s_dmg_area_2_0, spr::s_dmg_area_3_0, spr::s_dmg_area_4_0,
    spr::s_dmg_area_6_0, spr::s_dmg_area_7_0, spr::s_dmg_area_8_0, spr::s_dmg_area_9_0, spr::s_dmg_area_10_0,
    spr::s_dmg_area_54_0, spr::s_dmg_area_12_0, spr::s_dmg_area_13_0, spr::s_dmg_area_60_0, spr::s_dmg_area_15_0,
    spr::s_dmg_area_16_0, spr::s_dmg_area_17_0, spr::s_dmg_area_18_0, spr::s_dmg_area_19_0, spr::s_dmg_area_20_0,
    spr::s_dmg_area_64_0, spr::s_dmg_area_27_0, spr::s_dmg_area_28_0, spr::s_dmg_area_29_0, spr::s_dmg_area_30_0,
    spr::s_dmg_area_31_0, spr::s_dmg_area_32_0, spr::s_dmg_area_33_0, spr::s_dmg_area_77_0, spr::s_dmg_area_35_0,
    spr::s_dmg_area_36_0, spr::s_dmg_area_98_0, spr::s_dmg_area_41_0, spr::s_dmg_area_42_0, spr::s_dmg_area_44_0,
    spr::s_dmg_area_45_0, spr::s_dmg_area_46_0, spr::s_dmg_area_47_0, spr::s_dmg_area_48_0, spr::s_dmg_area_49_0,
    spr::s_dmg_area_50_0, spr::s_dmg_area_51_0,
};
static_assert(std::size(kChaosSprites) == 100);

// Toward the enemy nearest a point jittered about the player; toward the player with none.
double edge_aim(Game& g, const plat::Instance& from) {
  if (const o_enemy* e = jittered_nearest_enemy(g, kAimJitter)) return plat::point_direction(from.x, from.y, e->x, e->y);
  const o_player* p = g.rt.first<o_player>();
  return p ? plat::point_direction(from.x, from.y, p->x, p->y) : 0;
}

}  // namespace

std::span<const plat::SpriteId> chaos_sprites() { return kChaosSprites; }

WeaponFacts EdgeFlyer::facts(plat::TypeId kind) { return row_facts(std::span<const EdgeFlyerRow>(kEdgeFlyers), kind); }

void EdgeFlyer::create(Game& g) {
  const EdgeFlyerRow& r = *(row_ = &row_of(object_index));
  plat::Random& rnd = g.rt.random;
  if (r.flyer == Flyer::creature) {
    sprite_index = r.looks.sprites[static_cast<std::size_t>(r.looks.n > 1 ? rnd.irandom(r.looks.n - 1) : 0)];
    image_index = static_cast<double>(rnd.irandom(3));
    image_speed = kCreatureAnimation;
  } else {
    const auto k = static_cast<std::size_t>(rnd.irandom(99)) % std::size(kChaosSprites);
    sprite_index = kChaosSprites[k];
    image_speed = 0;
  }
  _speed = (r.speed.lo == r.speed.hi ? r.speed.lo : rnd.random_range(r.speed.lo, r.speed.hi)) / 30;
  speed = _speed;
  const WorldPoint at = view_border_point(g);
  x = at.x;
  y = at.y;
  direction = edge_aim(g, *this);
  fired_setup(g, *this, r.fired);
  if (r.flyer == Flyer::glow) {
    _rad = 8 * std::abs(image_xscale);
    const int red = static_cast<int>(rnd.irandom(255)), green = static_cast<int>(rnd.irandom(255)),
              blue = static_cast<int>(rnd.irandom(255));
    _col = colour_rgb(red, green, blue);
    if (rnd.random(1) < r.ice.chance)
      _ice = rnd.random_range(r.ice.seconds.lo, r.ice.seconds.hi);
    else if (rnd.random(1) < r.stun.chance)
      _stun = rnd.random_range(r.stun.seconds.lo, r.stun.seconds.hi);
  }
}

void EdgeFlyer::step(Game& g) {
  const EdgeFlyerRow& r = *row_;
  scr_alarm_count(g, _alarm);
  speed = _speed * g.game_speed;
  if (r.flyer == Flyer::creature) depth = -y;
  if (direction > 90 && direction < 270) image_xscale = -std::abs(image_xscale);
  const double s = std::abs(image_xscale);
  if (r.flyer == Flyer::glow)
    burst_square_in_circle(g, kParticlesBelow, x, y, r.sparkle_r * s * s, pt::pt_white_0, r.sparkle_n * s, _col);
  fired_end_test(g, *this, r.end);
  fired_chain_test(g, *this);
  if (r.flyer == Flyer::creature)
    scr_dmg_sprite(g, *this, 0, 0);
  else
    scr_dmg_circle(g, *this, r.hit_r * s * s, _ice, _stun);
}

void EdgeFlyer::draw(Game& g) {
  const EdgeFlyerRow& r = *row_;
  if (r.flyer == Flyer::glow) {
    draw_glow(g, x, y, r.glow * std::abs(image_xscale), _col, r.glow_alpha);
    return;
  }
  scr_move_draw_trace(g, *this, kRunTrail.n, kRunTrail.a);
  draw_self();
}
