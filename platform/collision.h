#pragma once
// Collision queries over instances' masks, on a uniform spatial grid per object type.
//
// Reached as g.rt.collision. An instance's mask is the mask of its mask_index (of its
// sprite_index when mask_index is no_sprite) at its frame, scaled by image_xscale and
// image_yscale (a negative scale mirrors) about the sprite's origin and turned by image_angle,
// placed at x, y. An instance with neither sprite has no mask and meets nothing.
// Inactive, dying and removed instances are never found. List queries give their results in
// creation order and fill a vector the caller keeps, so a warm query allocates nothing.
//
// Meeting. Two rectangle masks meet when their areas overlap (touching edges do not), whatever
// their turn. Every other pair is compared at the centres of the world pixels that both
// bounding boxes cover, so two masks meet when some pixel centre lies inside both. Bounding-box queries
// (circle, ellipse, rectangle) use the instance's bounding box, not its mask.
//
// Keeping up with motion. The grid of a type is brought up to date lazily, at the first query of
// that type in each phase of the frame (every query, outside the frame loop); instances made in
// the current phase are read afresh at every query. Within a phase, candidates are looked up
// with a margin of kSlack world units, so an instance that moved or changed its mask by less
// than that since the phase began is still found exactly. Code that moves an instance further
// within a phase, or swaps its mask for a larger one, and expects the same phase's queries to
// see it, calls moved(inst): cheap, and never wrong to call.
// check_against_brute_force compares every query with a scan of all instances and aborts on a
// difference (set GRIMVALE_CHECK_QUERIES=1 to turn it on from the start).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/types.h"

namespace plat {

class Runtime;
class Instance;
struct Mask;

// An axis-aligned box in world units; right and bottom are exclusive.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return !(right > left && bottom > top); }
  bool overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

class Collision {
 public:
  static constexpr double kSlack = 8;
  static constexpr double kCell = 64;

  explicit Collision(Runtime& rt);
  ~Collision();
  Collision(const Collision&) = delete;
  Collision& operator=(const Collision&) = delete;

  // ---- one instance's mask ----------------------------------------------------------------
  Box bbox(const Instance& i) const;                      // at its own position; empty: no mask
  Box bbox_at(const Instance& i, double x, double y) const;  // as if it stood at x, y
  bool holds_point(const Instance& i, double px, double py) const;
  // The drawn picture (the sprite's opaque pixels at the frame shown), whatever the mask: its
  // box, and whether it covers a point.
  Box picture_bbox(const Instance& i) const;
  bool picture_holds_point(const Instance& i, double px, double py) const;
  // Whether a's mask, placed at ax, ay, meets b's mask where b stands.
  bool meets(const Instance& a, double ax, double ay, const Instance& b) const;

  // ---- masks placed at a position (the asking instance itself never counts) --------------
  bool meeting(const Instance& self, double x, double y, TypeId type);
  Instance* first_meeting(const Instance& self, double x, double y, TypeId type);  // earliest made
  int all_meeting(const Instance& self, double x, double y, TypeId type, std::vector<Instance*>& out);
  // Any instance of a solid type (and solid itself) meets self's mask at x, y.
  bool meeting_solid(const Instance& self, double x, double y);

  // ---- instances whose mask holds a point ---------------------------------------------------
  bool at_point(double x, double y, TypeId type);
  Instance* first_at_point(double x, double y, TypeId type);
  int all_at_point(double x, double y, TypeId type, std::vector<Instance*>& out);

  // ---- instances whose bounding box meets a region ------------------------------------------
  int boxes_in_circle(double x, double y, double radius, TypeId type, std::vector<Instance*>& out);
  // The ellipse inscribed in the rectangle from x1, y1 to x2, y2.
  int boxes_in_ellipse(double x1, double y1, double x2, double y2, TypeId type, std::vector<Instance*>& out);
  int boxes_in_rectangle(double x1, double y1, double x2, double y2, TypeId type, std::vector<Instance*>& out);

  // ---- nearest, by distance between positions -----------------------------------------------
  // Ties go to the earliest made. nullptr when there is none.
  Instance* nearest(double x, double y, TypeId type);
  // n = 1 is the nearest, n = 2 the second nearest, ...; nullptr when fewer exist.
  Instance* nth_nearest(double x, double y, TypeId type, int n);

  // ---- push-out ------------------------------------------------------------------------------
  // Moves the instance one unit at a time along the direction while its mask meets a solid
  // instance, by at most max_distance units. Returns whether it ended clear.
  bool push_out_of_solids(Instance& inst, double direction, double max_distance);

  // ---- keeping up ------------------------------------------------------------------------------
  void moved(Instance& inst);
  bool check_against_brute_force = false;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plat
