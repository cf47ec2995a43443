/*
 * Moves a chain of body entries after a head and carries the result over to the segment instances.
 * Bending and placing touch only the entries; dressing then finds each segment by its id and
 * writes position, scale, damage and frame, and the hit test reads those. The body must be started
 * before it is stepped, because entry 0 stands for the head and the loops over segments begin at
 * 1.
 */
#include "weapons/persistent/segment_body.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "platform/math.h"

void BodySegment::wear() {
  image_xscale = _image_xscale;
  // The head may be mirrored itself and hand down a negative scale; dropping the sign lets each
  // segment flip by its own direction alone.
  image_yscale = std::abs(_image_yscale);
  if (direction > 90 && direction < 270) image_yscale = -image_yscale;
  image_angle = direction;
}

int segment_frame(BodyFrames frames, int i, int L) {
  switch (frames) {
    case BodyFrames::unset: return -1;
    case BodyFrames::tendril: return 4;
    case BodyFrames::tail: return i == L - 1 ? 2 : 1;
    case BodyFrames::marked: {
      // For L = 12 the marks fall on 2 and 4; for L = 2 both fall on 1, the last segment, which
      // then shows 3 instead of 2.
      const int a = static_cast<int>(std::ceil(0.1 * L)), b = static_cast<int>(std::ceil(0.3 * L));
      if (i == a || i == b) return 3;
      return i == L - 1 ? 2 : 1;
    }
  }
  return -1;
}

double bend_toward(double angle, double target, double k, double cap) {
  const double d = plat::angle_difference(target, angle);  // the signed turn from angle to target
  // From 350 toward 50 with k = 3 the gap is 60 and the turn 20, giving 370, which wraps to 10.
  const double turn = std::min(std::abs(d) / k, cap);
  if (std::abs(d) == 180)
    angle += angle < target ? turn : -turn;
  else
    angle += d > 0 ? turn : -turn;
  if (angle >= 360)
    angle -= 360;
  else if (angle <= 0)
    angle += 360;
  return angle;
}

void SegmentBody::start(const plat::Instance& head) {
  entries_.clear();
  entries_.push_back({head.x, head.y, 0, head.id});
}

void SegmentBody::bend_and_place(const BodyLinks& links) {
  const int L = size();
  // Tail first, so each entry bends toward its predecessor's angle from before that one turned;
  // head first would run a new heading through the whole body in one step.
  for (int i = L - 1; i >= 1; --i) {
    BodyEntry& e = entries_[static_cast<std::size_t>(i)];
    const BodyEntry& p = entries_[static_cast<std::size_t>(i - 1)];
    const double along = static_cast<double>(i) / L;
    // Without a divisor the tail follows more tightly: for L = 10, k is 2.8 at entry 1 and 1.2 at
    // entry 9.
    const double k = links.bend_k > 0 ? links.bend_k : 1 + 2 * (1 - along);
    e.angle = bend_toward(e.angle, p.angle, k, links.bend_cap);
    const double link = links.spacing * (1 - links.taper * along);
    e.x = p.x + plat::lengthdir_x(link, e.angle + links.side);
    e.y = p.y + plat::lengthdir_y(link, e.angle + links.side);
  }
}

void SegmentBody::dress(Game& g, const plat::Instance& head, double dmg, const BodyDress& d) const {
  const int L = size();
  const double over = d.over > 0 ? d.over : L;
  for (int i = L - 1; i >= 1; --i) {
    const BodyEntry& e = entries_[static_cast<std::size_t>(i)];
    auto* seg = static_cast<BodySegment*>(g.rt.find(e.part));
    // A vanished segment is skipped but keeps its entry, so those behind it still have a
    // predecessor to follow.
    if (!seg) continue;
    const BodyEntry& p = entries_[static_cast<std::size_t>(i - 1)];
    const double f = d.base * (1 - d.u * i / over);
    seg->x = e.x;
    seg->y = e.y;
    seg->_dmg = dmg;
    const double facing = plat::point_direction(e.x, e.y, p.x, p.y);
    if (seg->kind() == SegmentKind::mirroring) {
      seg->direction = facing;
      seg->_image_xscale = head.image_xscale * f;
      seg->_image_yscale = head.image_yscale * f;
      seg->wear();
    } else {
      seg->image_angle = facing;
      seg->image_xscale = head.image_xscale * f;
      seg->image_yscale = head.image_yscale * f;
    }
    const int frame = segment_frame(d.frames, i, L);
    if (frame >= 0) seg->image_index = frame;
  }
}

void SegmentBody::hit(Game& g, WeaponObject& head) const {
  dmg_sprite(g, head, head._dmg, head._list_enemy_done, 0, 0);
  hit_segments(g);
}

void SegmentBody::hit_segments(Game& g) const {
  for (std::size_t i = 1; i < entries_.size(); ++i)
    if (auto* seg = static_cast<WeaponObject*>(g.rt.find(entries_[i].part)))
      dmg_sprite(g, *seg, seg->_dmg, seg->_list_enemy_done, 0, 0);
}

void SegmentBody::forget_hits(Game& g) const {
  for (std::size_t i = 1; i < entries_.size(); ++i)
    if (auto* seg = static_cast<WeaponObject*>(g.rt.find(entries_[i].part))) seg->_list_enemy_done.clear();
}

void SegmentBody::random_point(Game& g, double r, double& px, double& py) const {
  // irandom includes its upper bound, so the head's entry and the tail's can both be drawn.
  const BodyEntry& e = entries_[static_cast<std::size_t>(g.rt.random.irandom(size() - 1))];
  px = e.x + g.rt.random.random_range(-r, r);
  py = e.y + g.rt.random.random_range(-r, r);
}
