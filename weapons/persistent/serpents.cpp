#include "weapons/persistent/serpents.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/names.h"
#include "core/game.h"
#include "platform/math.h"
#include "weapons/persistent/persistent_weapon.h"
#include "weapons/weapon_rules.h"
#include "world/particle_types.h"
#include "world/scr_effects.h"

namespace {

// What a length or a count is a multiple of.
enum class Per {
  count,        // the weapon count
  one,          // itself, whatever the weapon count
  speed_ratio,  // the top speed x the cooldown ratio
  size,         // |weapon size|
  size_ratio,   // |weapon size| / the cooldown ratio
};

struct Measure {
  double n;
  Per per;
};

// How the head wears its size and turns.
enum class Facing {
  upright,  // turned to its heading, mirrored upright while heading left
  turned,   // turned to its heading, never mirrored
  fixed,    // never turned, never mirrored
};

// The parts of a body: one chain behind the head, or two rigid tails, one along the entry's
// angle and one opposite.
enum class Tails { one, two };

// How its parts show: a glow (diameter x |horizontal scale|), on the segments too or on the
// head alone, a trail, the sprite or only the glow.
struct Look {
  Glow glow;
  Trail trail;
  bool sprite;
  bool segment_glow = true;
};

// The particles shed per step at random body entries, offset by up to 8 x size: n per the weapon
// count or |size|, each of a type and, when it has one, a second at the same point.
struct Shed {
  int type = -1;
  Measure n{0, Per::count};
  int second = -1;
};

constexpr double kHitPeriod = 2;     // s, then / R at each re-arming
constexpr double kWiggleRate = 12;   // degrees of phase per frame
constexpr double kWiggleSwing = 1.5; // degrees of heading per frame at the crest
constexpr double kShedSpread = 8;    // px x size
constexpr double kBendCap = 125;
constexpr Trail kTrail{3, 0.4};
constexpr Trail kNoTrail{0, 0};
constexpr WeaponLight kHole{32};
constexpr double kTendrilLink = 5;     // px x |size| before the taper
constexpr int kTendrilPieces = 5;      // per weapon count
constexpr double kTendrilSplay = 10;   // degrees between the two roots
constexpr double kTendrilSway = 15;    // degrees at the crest of the wiggle
constexpr double kTendrilTaper = 0.75; // the tip wears a quarter of the dragon's scale

}  // namespace

struct SerpentRow {
  plat::TypeId type;
  plat::TypeId segment;
  plat::SpriteId sprite;
  plat::SpriteId segment_sprite;
  PersistentWeapon persistent;
  Measure entries;
  Measure spacing;
  double taper, scale_taper, bend_k, bend_cap;
  Tails tails;
  SegmentKind kind;
  BodyFrames frames;
  double segment_depth;  // 0: the head's depth
  Facing facing;
  bool wiggle;
  bool tendrils;
  Look look;
  Shed shed;
  Shots shots;
  WeaponLight light;
};

namespace {

constexpr PersistentWeapon serpent(int row, double base, Cap cap = Cap::one) {
  return {row, base, cap, true, DamageRefresh::every_step_dmg_up};
}

// One weapon a row, over four lines:
//   type, segment type, sprite, segment sprite, {row, base damage, cap},
//   entries {n, per}, spacing s {n, per}, spacing taper t, scale taper u, bend divisor k, bend cap,
//   tails, segment kind, frames, segment depth (0: the head's), facing, wiggle, tendrils,
//   look {glow {diameter x |s|, colour, alpha}, trail, sprite drawn, glow on the segments},
//   particles {type, n, second}, enemy shots, light
constexpr std::array kSerpents = {
    SerpentRow{obj::o_dmg_area_90, obj::o_dmg_area_90_1, spr::s_dmg_area_90_0, spr::s_dmg_area_90_0,  // Star Dragon
               serpent(90, 500),
               {6, Per::count}, {1.7, Per::speed_ratio}, 0.5, 0.5, 3, kBendCap,
               Tails::one, SegmentKind::mirroring, BodyFrames::marked, 0, Facing::upright, true, false,
               {{48, tint::yellow, 0.2}, kTrail, true}, {pt::pt_dragon_0, {1, Per::count}}, Shots::blocked, kHole},
    SerpentRow{obj::o_dmg_area_91, obj::o_dmg_area_91_1, spr::s_dmg_area_91_0, spr::s_dmg_area_91_0,  // Sakura
               serpent(91, 250),
               {10, Per::count}, {1.7, Per::speed_ratio}, 0.15, 0.15, 3, kBendCap,
               Tails::one, SegmentKind::plain, BodyFrames::unset, 0, Facing::turned, false, false,
               {{48, tint::magenta, 0.2}, kNoTrail, false}, {pt::pt_sakura_0, {3, Per::count}}, Shots::blocked, kHole},
    SerpentRow{obj::o_dmg_area_101, obj::o_dmg_area_101_1, spr::s_dmg_area_101_0, spr::s_dmg_area_101_0,  // Apofiz
               serpent(101, 300),
               {10, Per::count}, {1.7, Per::speed_ratio}, 0.15, 0.15, 3, kBendCap,
               Tails::one, SegmentKind::plain, BodyFrames::unset, 0, Facing::turned, false, false,
               {{48, plat::c_black, 1}, kNoTrail, false}, {pt::pt_death_0, {2, Per::count}, pt::pt_lifepower_1},
               Shots::blocked, kHole},
    SerpentRow{obj::o_dmg_area_93, obj::o_dmg_area_93_1, spr::s_dmg_area_93_0, spr::s_dmg_area_93_1,  // Artist's brush
               serpent(93, 100),
               {7, Per::count}, {6, Per::size_ratio}, 0.9, 0.9, 2, 25,
               Tails::two, SegmentKind::plain, BodyFrames::unset, -10000002, Facing::fixed, false, false,
               {{32, plat::c_white, 0.1}, kTrail, true, false}, {}, Shots::blocked, kDark},
    SerpentRow{obj::o_dmg_area_94, obj::o_dmg_area_94_1, spr::s_dmg_area_94_0, spr::s_dmg_area_94_0,  // Old seine
               serpent(94, 400, Cap::weapon_count),
               {4, Per::one}, {12, Per::size}, 1, 0.5, 3, 25,
               Tails::one, SegmentKind::plain, BodyFrames::tail, 0, Facing::turned, false, false,
               {{48, tint::yellow, 0.2}, kTrail, true}, {pt::pt_goldfish_0, {1, Per::size}}, Shots::blocked, kHole},
    SerpentRow{obj::o_dmg_area_111, obj::o_dmg_area_111_1, spr::s_dmg_area_111_0, spr::s_dmg_area_111_0,  // Bait bucket
               serpent(111, 350, Cap::twice),
               {7, Per::one}, {1.3, Per::speed_ratio}, 0, 0, 2, kBendCap,
               Tails::one, SegmentKind::mirroring, BodyFrames::marked, 0, Facing::upright, true, false,
               {{}, kTrail, true}, {}, Shots::pass, kDark},
    SerpentRow{obj::o_dmg_area_40, obj::o_dmg_area_40_1, spr::s_dmg_area_40_0, spr::s_dmg_area_40_0,  // Tatsu
               serpent(40, 500),
               {8, Per::count}, {1.3, Per::speed_ratio}, 0.5, 0.5, 2, kBendCap,
               Tails::one, SegmentKind::mirroring, BodyFrames::marked, 0, Facing::upright, true, true,
               {{32, tint::red, 0.1}, kTrail, true}, {pt::pt_tatsu_0, {1, Per::count}}, Shots::blocked, kHole},
    SerpentRow{obj::o_dmg_area_89, obj::o_dmg_area_89_1, spr::s_dmg_area_89_0, spr::s_dmg_area_89_0,  // Space wyvern
               serpent(89, 250),
               {10, Per::count}, {1.3, Per::speed_ratio}, 0.5, 0.5, 3, kBendCap,
               Tails::one, SegmentKind::mirroring, BodyFrames::marked, 0, Facing::upright, true, true,
               {{32, plat::c_white, 0.1}, kTrail, true}, {pt::pt_wyvern_0, {1, Per::count}}, Shots::blocked, kHole},
};

const SerpentRow& row_of(plat::TypeId type) { return family_row(std::span<const SerpentRow>(kSerpents), type); }

const SerpentRow& segment_row_of(plat::TypeId segment) {
  for (const SerpentRow& r : kSerpents)
    if (r.segment == segment) return r;
  return row_of(segment);  // tells the fault and stops
}

double measure(const Game& g, const Serpent& head, const SerpentRow& r, const Measure& m) {
  const int row = r.persistent.row;
  switch (m.per) {
    case Per::count: return m.n * weapon_count(g, row);
    case Per::one: return m.n;
    case Per::speed_ratio: return m.n * head._speed_base_max * cooldown_ratio(g, row);
    case Per::size: return m.n * std::abs(weapon_size(g, row));
    case Per::size_ratio: return m.n * std::abs(weapon_size(g, row)) / cooldown_ratio(g, row);
  }
  return m.n;
}

}  // namespace

WeaponFacts Serpent::facts(plat::TypeId kind) { return row_facts(std::span<const SerpentRow>(kSerpents), kind); }

WeaponFacts SerpentSegment::facts(plat::TypeId kind) {
  const SerpentRow& r = segment_row_of(kind);
  return {r.shots, r.light};
}

int Serpent::tails() const { return row_->tails == Tails::two ? 2 : 1; }

void Serpent::dress_size(Game&, double s) {
  image_xscale = s;
  image_yscale = s;
  switch (row_->facing) {
    case Facing::upright:
      if (direction > 90 && direction < 270) image_yscale = -s;
      image_angle = direction;
      break;
    case Facing::turned: image_angle = direction; break;
    case Facing::fixed: image_angle = 0; break;
  }
}

void Serpent::create(Game& g) {
  const SerpentRow& r = *(row_ = &row_of(object_index));
  persistent_cap_test(g, *this, r.persistent);
  sprite_index = r.sprite;
  image_speed = 0;
  image_index = 0;
  steering_start(g, *this, *this);
  dress_size(g, persistent_scale(g, r.persistent));
  persistent_setup(g, *this, r.persistent);
  _alarm_max[kHitListTimer] = kHitPeriod * 30;
  _alarm[kHitListTimer] = _alarm_max[kHitListTimer];
  _move_delta = 0;
  for (SegmentBody& b : body_) b.start(*this);
}

void Serpent::shed(Game& g, double s) {
  const Shed& p = row_->shed;
  if (p.type < 0) return;
  const SegmentBody& b = body_[0];
  for (int k = 0, n = particle_count(measure(g, *this, *row_, p.n)); k < n; ++k) {
    double px = 0, py = 0;
    b.random_point(g, kShedSpread * s, px, py);
    scr_pt_burst(g, kParticlesAbove, px, py, p.type, 1);
    if (p.second >= 0) scr_pt_burst(g, kParticlesAbove, px, py, p.second, 1);
  }
}

// The two tendrils: made once, the second in front of the dragon, then turned at every step with
// the dragon's heading and wiggle phase as they stand before this step's wiggle and steering.
void Serpent::place_tendrils(Game& g, double) {
  for (int j = 0; j < 2; ++j) {
    plat::InstanceId& id = most_[static_cast<std::size_t>(j)];
    if (id != plat::noone) continue;
    auto& anchor = g.rt.create<o_weapon_dragons_most>(x, y, depth - j);
    anchor._body_delta = kTendrilLink;
    anchor.sprite_index = sprite_index;
    id = anchor.id;
  }
  const double against_mirror = image_yscale < 0 ? 1 : image_yscale > 0 ? -1 : 0;
  for (int j = 0; j < 2; ++j) {
    auto* anchor = g.rt.find<o_weapon_dragons_most>(most_[static_cast<std::size_t>(j)]);
    if (!anchor) continue;
    anchor->x = x;
    anchor->y = y;
    anchor->direction = direction + j * kTendrilSplay * against_mirror + kTendrilSway * plat::dsin(_move_delta);
    anchor->image_xscale = image_xscale;
    anchor->image_yscale = image_yscale;
    anchor->_body_length = kTendrilPieces * weapon_count(g, row_->persistent.row);
  }
}

void Serpent::step(Game& g) {
  const SerpentRow& r = *row_;
  scr_alarm_count(g, _alarm);
  persistent_refresh_damage(g, *this, r.persistent);
  const double s = persistent_scale(g, r.persistent);
  dress_size(g, s);
  shed(g, s);

  const double ratio = cooldown_ratio(g, r.persistent.row);
  const double spacing = measure(g, *this, r, r.spacing);
  const int length = static_cast<int>(measure(g, *this, r, r.entries));
  const double root = r.facing == Facing::fixed ? 0 : direction;
  const BodyDress dressing{r.scale_taper, 0, r.tails == Tails::two ? 0.5 : 1, r.frames};
  for (int j = 0; j < tails(); ++j) {
    SegmentBody& b = body_[static_cast<std::size_t>(j)];
    if (g.game_speed != 0 && !truth(_dest)) {
      const BodyLinks links{spacing, r.taper, r.bend_k, r.bend_cap, j == 0 && r.tails == Tails::one ? -180.0 : 180.0 * j};
      b.step(x, y, root, length, links, [&](double sx, double sy) {
        const double at = r.segment_depth != 0 ? r.segment_depth : piece_depth(depth, b.size());
        auto& seg = static_cast<SerpentSegment&>(g.rt.instance_create(sx, sy, at, r.segment));
        return seg.id;
      });
    }
    b.dress(g, *this, _dmg, dressing);
  }
  if (r.tendrils && !truth(_dest)) place_tendrils(g, s);

  if (r.wiggle) {
    _move_delta += kWiggleRate * g.game_speed;
    if (_move_delta > 360) _move_delta -= 360;
    direction += kWiggleSwing * plat::dsin(_move_delta);
  }
  steer_with_slowness(g, *this, *this, ratio, SteerTurn::standard, _list_enemy_done);
  persistent_keep_alive(*this);
  persistent_chain(g, *this, r.persistent);
  if (_alarm.ran_out(kHitListTimer)) {
    _alarm[kHitListTimer] = _alarm_max[kHitListTimer] / ratio;
    _list_enemy_done.clear();
    for (int j = 0; j < tails(); ++j) body_[static_cast<std::size_t>(j)].forget_hits(g);
  }
  body_[0].hit(g, *this);  // the head once, though both tails hold it
  if (tails() == 2) body_[1].hit_segments(g);
}

void Serpent::draw(Game& g) {
  if (persistent_refused_drawn(*this)) return;
  const Look& look = row_->look;
  draw_glow(g, x, y, look.glow, std::abs(image_xscale));
  if (look.trail.n > 0) scr_move_draw_trace(g, *this, look.trail.n, look.trail.a);
  if (look.sprite) draw_self();
}

void SerpentSegment::create(Game& g) {
  BodySegment::create(g);
  const SerpentRow& r = *(row_ = &segment_row_of(object_index));
  sprite_index = r.segment_sprite;
  // a head that writes no frame leaves each segment the still frame it was born with
  image_index = r.frames == BodyFrames::unset ? static_cast<double>(g.rt.random.irandom(99)) : 1;
  set_kind(r.kind);
}

void SerpentSegment::draw(Game& g) {
  const Look& look = row_->look;
  if (look.segment_glow) draw_glow(g, x, y, look.glow, std::abs(image_xscale));
  if (look.trail.n > 0) scr_move_draw_trace(g, *this, look.trail.n, look.trail.a);
  if (look.sprite) draw_self();
}

void TendrilAnchor::create(Game&) {
  image_speed = 0;
  image_index = 0;
  image_blend = plat::c_white;
  body_.start(*this);
}

void TendrilAnchor::step(Game& g) {
  if (g.game_speed != 0) {
    const BodyLinks links{_body_delta * std::abs(image_xscale), 1, 0, kBendCap};
    body_.step(x, y, direction, _body_length + 1, links, [&](double px, double py) {
      auto& piece = g.rt.create<o_weapon_dragons_most_body>(px, py, depth);
      const double f = 1 - kTendrilTaper * body_.size() / std::max(_body_length, 1);
      piece._image_xscale = image_xscale * f;
      piece._image_yscale = image_yscale * f;
      piece.sprite_index = sprite_index;
      piece.image_index = segment_frame(BodyFrames::tendril, 1, 2);
      piece.image_blend = image_blend;
      return piece.id;
    });
  }
  body_.dress(g, *this, 0, {kTendrilTaper, static_cast<double>(std::max(_body_length, 1)), 1, BodyFrames::tendril});
}
