#pragma once
// Segment bodies: a chain of segment instances that a head lays out behind itself. The head keeps
// one entry per part (entry 0 is the head itself); at every running step the body grows by at
// most one entry at its tail, then each entry, tail first, turns toward its predecessor by a
// capped share of the angle between them and is placed a tapered link away from it. A change of
// heading so travels down the body one entry per step. The dressing copies the entries into the
// segment instances (position, facing, a tapered scale, the head's damage, a frame) at every
// step, also while the world stands; each part then hits with its own mask and hit list.
//
// The entries live in one vector that only ever grows (to the body's length), so a warm body
// allocates nothing from frame to frame.
#include <vector>

#include "core/weapon_table.h"
#include "platform/types.h"
#include "weapons/weapon_object.h"

class Game;

// A segment: it never moves by itself; its head places, dresses, arms and hit-tests it.
enum class SegmentKind {
  mirroring,  // its own step wears the scale its head wrote, upright while it faces left
  plain,      // its head writes its scales and drawn angle; never mirrored
};

class BodySegment : public WeaponObject {
 public:
  double _image_xscale = 1, _image_yscale = 1;  // the scale a mirroring segment wears

  void create(Game&) override {
    image_speed = 0;  // the head writes the frame
    speed = 0;
  }
  void step(Game&) override {
    if (kind_ == SegmentKind::mirroring) wear();
  }
  // A mirroring segment's scale and angle from _image_xscale, _image_yscale and direction.
  void wear();
  void set_kind(SegmentKind k) { kind_ = k; }
  SegmentKind kind() const { return kind_; }

 private:
  SegmentKind kind_ = SegmentKind::mirroring;
};

struct BodyEntry {
  double x = 0, y = 0;
  double angle = 0;                     // degrees, kept in (0, 360]
  plat::InstanceId part = plat::noone;  // entry 0: the head; else its segment
};

// How each entry follows its predecessor in a step.
struct BodyLinks {
  double spacing;       // s: a link measures s x (1 - taper x i / L)
  double taper;         // t
  double bend_k;        // an entry turns by 1/k of its gap; 0: by 1/(1 + 2 (1 - i / L)) (tendrils)
  double bend_cap;      // degrees per step at most
  double side = -180;   // where an entry lies: its angle plus this (-180: behind it)
};

// Which frame each segment shows.
enum class BodyFrames {
  unset,   // the head writes none
  marked,  // 2 for the last, 3 at ceil(0.1 L) and ceil(0.3 L) (3 wins), 1 for the others
  tail,    // 2 for the last, 1 for the others
  tendril, // 4 everywhere
};

// Where segment i is drawn: at its head's depth, each piece a hair behind the one ahead (far
// below one depth step), so the head shows on top of its body.
inline double piece_depth(double head_depth, int i) { return hair_behind(head_depth, i); }

// The frame of segment i of a body of L entries; -1 for none.
int segment_frame(BodyFrames frames, int i, int L);

// An angle turned toward a target by gap / k, at most cap degrees, the shorter way across
// 0/360; exactly opposite, the smaller number rises. The result is brought into (0, 360].
double bend_toward(double angle, double target, double k, double cap);

// What the dressing writes: the segments' scales are the head's times (1 - u x i / over), with
// over the body's length L unless given; base scales them all once more (a head carrying its
// segments at half its own scale).
struct BodyDress {
  double u;
  double over = 0;  // 0: L
  double base = 1;
  BodyFrames frames = BodyFrames::unset;
};

class SegmentBody {
 public:
  // The head alone: one entry at its position, angle 0.
  void start(const plat::Instance& head);
  int size() const { return static_cast<int>(entries_.size()); }
  const BodyEntry& operator[](int i) const { return entries_[static_cast<std::size_t>(i)]; }
  BodyEntry& operator[](int i) { return entries_[static_cast<std::size_t>(i)]; }

  // The body step: entry 0 takes the head's place and angle; while the body holds fewer than
  // `length` entries one more copies the tail and its segment is made there (`make(x, y)`
  // returns the new part's id); then every entry bends and is placed, tail first.
  template <class Make>
  void step(double x, double y, double angle, int length, const BodyLinks& links, Make&& make) {
    BodyEntry& head = entries_.front();
    head.x = x, head.y = y, head.angle = angle;
    if (size() < length) {
      BodyEntry tail = entries_.back();
      tail.part = make(tail.x, tail.y);
      entries_.push_back(tail);
    }
    bend_and_place(links);
  }
  void bend_and_place(const BodyLinks& links);

  // The dressing of every segment from the head's scales and damage (mirroring segments wear it
  // at once, so their masks are right for this step's hits).
  void dress(Game& g, const plat::Instance& head, double dmg, const BodyDress& dress) const;

  // Each part hits with its own mask and hit list, the head's first.
  void hit(Game& g, WeaponObject& head) const;
  void hit_segments(Game& g) const;
  // Empties the hit list of every segment (not the head's).
  void forget_hits(Game& g) const;

  // A uniform entry's point, offset by [-r, r) on each axis: where a body sheds a particle.
  void random_point(Game& g, double r, double& px, double& py) const;

 private:
  std::vector<BodyEntry> entries_;
};
