// Masks that follow scale, mirror and turn; every query kind against a full scan of random
// scenes; push-out of solid instances.
#include "platform/collision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/math.h"
#include "tests/platform/platform_fixture.h"

namespace {

using Collision = test::PlatformTest;
using Thing = test::Thing<test::t_thing>;
using Other = test::Thing<test::t_other>;
using Wall = test::Thing<test::t_wall>;

// A sprite painted by a rule: inside(x, y) for every pixel, origin at the centre.
plat::SpriteId painted(plat::Runtime& rt, int w, int h, plat::MaskKind kind, const std::function<bool(int, int)>& inside,
                       int frames = 1, bool per_frame = false) {
  plat::Sprite s;
  // Frame f samples the rule at x + 3f, so the pattern slides three pixels to the left from one
  // frame to the next. With per_frame set, the frames therefore have different masks, and a query
  // that used another frame's mask would give itself away.
  for (int f = 0; f < frames; ++f) {
    plat::Image img(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (inside(x + f * 3, y)) img.at(x, y) = plat::Rgba{200, 200, 200, 255};
    s.frames.push_back(img);
  }
  // Half the size puts the origin between the middle pixels: in a sprite 20 wide, pixel column 0
  // covers -10 to -9 measured from the instance.
  s.xorigin = w / 2.0;
  s.yorigin = h / 2.0;
  s.mask = kind;
  s.mask_per_frame = per_frame;
  return rt.sprites.add(std::move(s));
}

// ---- mask overlap ---------------------------------------------------------------------------

TEST_F(Collision, MasksFollowScaleMirrorAndTurn) {
  const plat::Rgba white{255, 255, 255, 255};
  const auto box10 = solid_sprite(10, 10, white);
  const auto corner10 = solid_sprite(10, 10, white, plat::MaskKind::Rectangle, 0, 0);  // origin top-left
  const auto bar = solid_sprite(20, 4, white);                                          // long in x
  const auto thin = solid_sprite(20, 2, white);
  const auto dot = solid_sprite(2, 2, white);
  const auto round = solid_sprite(20, 20, white, plat::MaskKind::Ellipse);
  // Distances are taken from pixel centres, hence the 0.5. The band runs from 5 to 10 units around
  // the origin, and the hole inside it can only be seen by a test that looks at pixels, not at the
  // box.
  const auto ring = painted(rt, 20, 20, plat::MaskKind::Precise, [](int x, int y) {
    const double dx = x + 0.5 - 10, dy = y + 0.5 - 10, d = std::hypot(dx, dy);
    return d >= 5 && d < 10;
  });
  // Columns 0 to 3 lie at x -10 to -6 from the origin. The shape is lopsided on purpose of the
  // cases below: a mirror or a turn the wrong way round puts the bar on a side where the dot is
  // not.
  const auto left_bar = painted(rt, 20, 20, plat::MaskKind::Precise, [](int x, int) { return x < 4; });

  // Instance a stays at (0, 0) with the scales and angle given, while b stands at (bx, by),
  // unscaled and turned by b_angle. Angles are degrees counterclockwise on the screen and y grows
  // downwards, so a bar at 45 passes through (6, -6).
  struct Case {
    const char* what;
    plat::SpriteId a;
    double xs, ys, angle;
    plat::SpriteId b;
    double bx, by, b_angle;
    bool meets;
  };
  // The distances follow from half sizes. Two boxes of 10 meet below 5 + 5 = 10, and at exactly 10
  // they only touch; doubled width gives 10 + 5 = 15; halved height gives 2.5 + 5 = 7.5, so 7.6
  // misses. The dot at (8.5, 8.5) comes no nearer than (7.5, 7.5), about 10.6 from the centre,
  // outside the radius of 10 but inside 15 once stretched. The thin bars offset by (3, 3) lie
  // about 4.2 apart across their length, more than 1 + 1; offset by (1, 1) they are about 1.4
  // apart.
  const Case cases[] = {
      {"overlapping boxes", box10, 1, 1, 0, box10, 9.9, 0, 0, true},
      {"touching edges do not meet", box10, 1, 1, 0, box10, 10, 0, 0, false},
      {"doubled width reaches further", box10, 2, 1, 0, box10, 14.9, 0, 0, true},
      {"doubled width, just past it", box10, 2, 1, 0, box10, 15, 0, 0, false},
      {"halved height falls short", box10, 1, 0.5, 0, box10, 0, 7.6, 0, false},
      {"unmirrored corner origin extends right", corner10, 1, 1, 0, box10, -6, 5, 0, false},
      {"mirrored corner origin extends left", corner10, -1, 1, 0, box10, -6, 5, 0, true},
      {"flipped corner origin extends up", corner10, 1, -1, 0, box10, 5, -6, 0, true},
      {"a bar lies along x", bar, 1, 1, 0, dot, 0, 8, 0, false},
      {"turned a quarter it stands up", bar, 1, 1, 90, dot, 0, 8, 0, true},
      {"turned 45 it points up-right", bar, 1, 1, 45, dot, 6, -6, 0, true},
      {"turned 45 it misses down-right", bar, 1, 1, 45, dot, 6, 6, 0, false},
      {"turned -45 it points down-right", bar, 1, 1, -45, dot, 6, 6, 0, true},
      {"parallel turned bars apart", thin, 1, 1, 45, thin, 3, 3, 45, false},
      {"parallel turned bars close", thin, 1, 1, 45, thin, 1, 1, 45, true},
      {"crossing turned bars", thin, 1, 1, 45, thin, 0, 0, -45, true},
      {"ellipse misses its box's corner", round, 1, 1, 0, dot, 8.5, 8.5, 0, false},
      {"ellipse holds near its centre", round, 1, 1, 0, dot, 6, 6, 0, true},
      {"ellipse stretched reaches the corner", round, 1.5, 1.5, 0, dot, 8.5, 8.5, 0, true},
      {"ring's hole is empty", ring, 1, 1, 0, dot, 0, 0, 0, false},
      {"ring's band is full", ring, 1, 1, 0, dot, 7, 0, 0, true},
      {"ring widened: the band moves out", ring, 2, 1, 0, dot, 8, 0, 0, false},
      {"ring widened: its new band", ring, 2, 1, 0, dot, 14, 0, 0, true},
      {"pixel bar on the left", left_bar, 1, 1, 0, dot, -8, 0, 0, true},
      {"pixel bar, nothing at the bottom", left_bar, 1, 1, 0, dot, 0, 8, 0, false},
      {"pixel bar turned a quarter: at the bottom", left_bar, 1, 1, 90, dot, 0, 8, 0, true},
      {"pixel bar turned a quarter: gone from the left", left_bar, 1, 1, 90, dot, -8, 0, 0, false},
      {"pixel bar mirrored: on the right", left_bar, -1, 1, 0, dot, 8, 0, 0, true},
      {"pixel bar mirrored: gone from the left", left_bar, -1, 1, 0, dot, -8, 0, 0, false},
      {"pixel bar turned 180: on the right", left_bar, 1, 1, 180, dot, 8, 0, 0, true},
      {"turned pixel bar against a turned bar", left_bar, 1, 1, 90, bar, 0, 8, 0, true},
  };
  // The same pair serves the whole table. A case must set whatever an earlier one changed, or it
  // would inherit it; b's scale is never touched and needs no reset.
  auto& a = rt.create<Thing>(0, 0);
  auto& b = rt.create<Other>(0, 0);
  std::vector<plat::Instance*> found;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    a.sprite_index = c.a;
    a.image_xscale = c.xs;
    a.image_yscale = c.ys;
    a.image_angle = c.angle;
    b.sprite_index = c.b;
    // The position is written straight to the fields with no call to moved(), so the queries below
    // also show that the index picks up such changes outside a frame.
    b.x = c.bx;
    b.y = c.by;
    b.image_angle = c.b_angle;
    // Symmetric, and the same through the index as pair by pair.
    EXPECT_EQ(rt.collision->meets(a, 0, 0, b), c.meets);
    // The roles are swapped: b is tried at its own place against a, whose own position is still
    // (0, 0).
    EXPECT_EQ(rt.collision->meets(b, b.x, b.y, a), c.meets);
    EXPECT_EQ(rt.collision->meeting(a, 0, 0, test::t_other), c.meets);
    EXPECT_EQ(rt.collision->all_meeting(a, 0, 0, test::t_other, found), c.meets ? 1 : 0);
  }
}

TEST_F(Collision, InstancesWithoutMasksMeetNothingAndAnInstanceNeverMeetsItself) {
  const auto box10 = solid_sprite(10, 10, plat::Rgba{255, 255, 255, 255});
  const auto clear = painted(rt, 10, 10, plat::MaskKind::Precise, [](int, int) { return false; });
  // Both are of the type being asked for and stand on the same spot. A query that failed to leave
  // out a itself would answer true in the checks below, whatever b looks like.
  auto& a = rt.create<Thing>(0, 0);
  auto& b = rt.create<Thing>(0, 0);
  a.sprite_index = box10;
  EXPECT_FALSE(rt.collision->meeting(a, 0, 0, test::t_thing));  // b has no sprite
  b.sprite_index = clear;
  EXPECT_FALSE(rt.collision->meeting(a, 0, 0, test::t_thing));  // nor any pixel
  b.sprite_index = box10;
  b.image_xscale = 0;
  EXPECT_FALSE(rt.collision->meeting(a, 0, 0, test::t_thing));  // nor any size
  b.image_xscale = 1;
  // The positive check in the middle proves that the misses around it come from the missing mask
  // and not from the setup.
  EXPECT_EQ(rt.collision->first_meeting(a, 0, 0, test::t_thing), &b);
  b.mask_index = clear;  // a mask of its own overrides the sprite's
  EXPECT_FALSE(rt.collision->meeting(a, 0, 0, test::t_thing));
  // A mask without pixels gives an empty box, which box queries have to skip rather than treat as
  // a point at the origin.
  EXPECT_TRUE(rt.collision->bbox(b).empty());
}

// A character thrown far out by an absurd speed (a damaged save's upgrade) still meets what it
// touches there and nothing at the other end of the world; its cells stay within an int.
TEST_F(Collision, InstancesFarBeyondTheGridMeetOnlyWhatTheyTouch) {
  const auto box10 = solid_sprite(10, 10, plat::Rgba{255, 255, 255, 255});
  // Even at 1e15 neighbouring doubles are 0.125 apart, so the whole-number offsets used below are
  // still exact. Instances of earlier rounds stay alive, but the four distances differ so much
  // that they cannot touch those of a later round.
  for (double far : {1e12, -3e12, 64.0 * 2147483648.0, 1e15}) {
    SCOPED_TRACE(far);
    auto& a = rt.create<Thing>(far, far);
    auto& b = rt.create<Other>(far + 6, far);    // overlaps a
    auto& c = rt.create<Other>(far + 100, far);  // beside it
    auto& d = rt.create<Other>(far, -far);       // at the other end
    for (plat::Instance* i : std::initializer_list<plat::Instance*>{&a, &b, &c, &d}) i->sprite_index = box10;
    std::vector<plat::Instance*> found;
    EXPECT_EQ(rt.collision->all_meeting(a, far, far, test::t_other, found), 1);
    EXPECT_EQ(rt.collision->first_meeting(a, far, far, test::t_other), &b);
    // The place asked about is the argument, not a's own position: tried 100 further along, a
    // covers c and is 94 away from b.
    EXPECT_EQ(rt.collision->first_meeting(a, far + 100, far, test::t_other), &c);
    EXPECT_EQ(rt.collision->first_meeting(a, far + 3, -far, test::t_other), &d);
    // 50 units below d is well clear of it, so being at the same far end of the world is not
    // enough to count as a hit.
    EXPECT_FALSE(rt.collision->meeting(a, far, -far + 50, test::t_other));
  }
}

// ---- every query against a full scan ----------------------------------------------------------

struct Scene {
  plat::Runtime& rt;
  std::vector<plat::SpriteId> looks;
  std::vector<plat::Instance*> got;
  std::vector<plat::Instance*> want;
  int checked = 0;

  // The slow but plain answer: put the question to the live instances of the type one by one.
  // Sorting by id matters because the results are compared as vectors, so the index has to return
  // its finds in ascending id order as well.
  std::vector<plat::Instance*> scan(plat::TypeId type, const std::function<bool(plat::Instance&)>& pred) {
    std::vector<plat::Instance*> out;
    for (plat::Instance* i : rt.all_of(type))
      if (i->live() && pred(*i)) out.push_back(i);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->id < b->id; });
    return out;
  }

  void dress(plat::Instance& i) {
    plat::Random& r = rt.random;
    // The upper bound of irandom is included. With six looks k runs from 0 to 6, and 6 stands for
    // no sprite, which keeps instances without a mask in the scene.
    const auto k = static_cast<std::size_t>(r.irandom(static_cast<int>(looks.size())));
    i.sprite_index = k == looks.size() ? plat::no_sprite : looks[k];
    // Values up to 3 go past the last frame of the looks used here, which have one to three
    // frames, so out-of-range indices are covered too.
    i.image_index = static_cast<double>(r.irandom(3));
    const double mirror = r.irandom(1) ? 1 : -1;  // drawn before the size, as the scenes were made
    i.image_xscale = mirror * r.random_range(0.5, 2);
    i.image_yscale = r.irandom(3) == 0 ? -1 : r.random_range(0.5, 2);
    // A quarter of the instances stay upright, a quarter get a multiple of 90 degrees and the
    // other half any angle.
    const int turn = static_cast<int>(r.irandom(3));
    i.image_angle = turn == 0 ? 0 : turn == 1 ? 90.0 * static_cast<double>(r.irandom(3)) : r.random(360);
  }

  // Every query of the index, at random places, against the same question asked of every instance.
  void check_all(plat::Collision& c, plat::Instance& self) {
    plat::Random& r = rt.random;
    for (int q = 0; q < 40; ++q) {
      // Queries reach 50 units beyond the area in which instances are placed, so some fall on its
      // rim or outside it.
      const double x = r.random_range(-550, 550), y = r.random_range(-550, 550);
      const plat::TypeId type = r.irandom(1) ? test::t_thing : test::t_other;
      const std::string where = "at " + std::to_string(x) + ", " + std::to_string(y);
      SCOPED_TRACE(where);

      c.all_meeting(self, x, y, type, got);
      // The expected list rests on meets(), the pairwise test that the table of masks checks by
      // hand. The instance asking has to be left out here, since a scan of its own type would
      // otherwise include it whenever the spot overlaps where it stands.
      want = scan(type, [&](plat::Instance& i) { return &i != &self && c.meets(self, x, y, i); });
      EXPECT_EQ(got, want) << "mask query";
      EXPECT_EQ(c.meeting(self, x, y, type), !want.empty());
      // Because the list is sorted by id, its front demands that first_meeting returns the lowest
      // id among the hits, not just any hit.
      EXPECT_EQ(c.first_meeting(self, x, y, type), want.empty() ? nullptr : want.front());

      c.all_at_point(x, y, type, got);
      EXPECT_EQ(got, scan(type, [&](plat::Instance& i) { return c.holds_point(i, x, y); })) << "point query";

      const double radius = r.random_range(1, 120);
      c.boxes_in_circle(x, y, radius, type, got);
      // Clamping the centre into the box gives the box's nearest point. For a centre at (0, 0) and
      // a box starting at (3, 4) that is 9 + 16 = 25, so a radius of 5 just touches and does not
      // count; anything larger does.
      EXPECT_EQ(got, scan(type, [&](plat::Instance& i) {
                  const plat::Box b = c.bbox(i);
                  const double dx = std::clamp(x, b.left, b.right) - x, dy = std::clamp(y, b.top, b.bottom) - y;
                  return !b.empty() && dx * dx + dy * dy < radius * radius;
                })) << "circle query";

      // The second corner may lie to the left of or above the first, so the rectangle and ellipse
      // queries must accept corners in any order.
      const double x2 = x + r.random_range(-300, 300), y2 = y + r.random_range(-300, 300);
      c.boxes_in_rectangle(x, y, x2, y2, type, got);
      // Here touching edges do count, as <= shows, unlike in the circle and ellipse queries with
      // their strict comparison.
      EXPECT_EQ(got, scan(type, [&](plat::Instance& i) {
                  const plat::Box b = c.bbox(i);
                  return !b.empty() && b.left <= std::max(x, x2) && std::min(x, x2) <= b.right &&
                         b.top <= std::max(y, y2) && std::min(y, y2) <= b.bottom;
                })) << "rectangle query";

      c.boxes_in_ellipse(x, y, x2, y2, type, got);
      // Dividing by the radii turns the ellipse into a unit circle, and clamping per axis stays
      // correct under that scaling. Corners (0, 0) and (20, 10) give centre (10, 5) and radii 10
      // and 5; a box starting at (16, 8) yields 0.6 and 0.6, and 0.72 is below 1, so it is found.
      EXPECT_EQ(got, scan(type, [&](plat::Instance& i) {
                  const plat::Box b = c.bbox(i);
                  const double cx = (x + x2) / 2, cy = (y + y2) / 2;
                  const double rx = std::abs(x2 - x) / 2, ry = std::abs(y2 - y) / 2;
                  const double dx = (std::clamp(cx, b.left, b.right) - cx) / rx;
                  const double dy = (std::clamp(cy, b.top, b.bottom) - cy) / ry;
                  return !b.empty() && dx * dx + dy * dy < 1;
                })) << "ellipse query";

      // Nearness is measured to an instance's position, so those without a mask take part, and so
      // does self when its type is asked for.
      std::vector<plat::Instance*> ranked = scan(type, [](plat::Instance&) { return true; });
      auto dist = [&](const plat::Instance* i) { return (i->x - x) * (i->x - x) + (i->y - y) * (i->y - y); };
      // The scan comes sorted by id and the sort is stable, so instances at equal distance stay in
      // id order. The nearest queries must break ties the same way.
      std::stable_sort(ranked.begin(), ranked.end(), [&](auto* a, auto* b) { return dist(a) < dist(b); });
      EXPECT_EQ(c.nearest(x, y, type), ranked.empty() ? nullptr : ranked.front());
      // n counts from 1, so the n-th nearest is at n - 1; asking for more than there are must give
      // null.
      const int n = static_cast<int>(r.irandom(6)) + 1;
      EXPECT_EQ(c.nth_nearest(x, y, type, n),
                n <= static_cast<int>(ranked.size()) ? ranked[static_cast<std::size_t>(n - 1)] : nullptr);
      ++checked;
    }
  }
};

TEST_F(Collision, EveryQueryAgreesWithAFullScanOfRandomScenes) {
  const plat::Rgba grey{128, 128, 128, 255};
  Scene s{rt, {}, {}, {}};
  // The looks mix box, ellipse and pixel masks, an off-centre origin, and sprites with several
  // frames, one with a mask per frame and one without.
  s.looks = {
      solid_sprite(12, 12, grey),
      solid_sprite(30, 8, grey, plat::MaskKind::Rectangle, 0, 4),
      solid_sprite(16, 24, grey, plat::MaskKind::Ellipse),
      painted(rt, 16, 16, plat::MaskKind::Precise, [](int x, int y) { return (x / 4 + y / 4) % 2 == 0; }, 3, true),
      painted(rt, 14, 14, plat::MaskKind::Rectangle, [](int x, int y) { return x > 4 && y < 9; }, 2, false),
      solid_sprite(300, 200, grey),  // over more cells than the index keeps in cells
  };
  auto& self = rt.create<Thing>(0, 0);
  self.sprite_index = s.looks[1];
  for (int k = 0; k < 300; ++k) {
    // The casts give both arms of the conditional the same type; references to two different
    // instance types would not combine.
    plat::Instance& i = k % 2 ? static_cast<plat::Instance&>(rt.create<Thing>(0, 0))
                              : static_cast<plat::Instance&>(rt.create<Other>(0, 0));
    i.x = rt.random.random_range(-500, 500);
    i.y = rt.random.random_range(-500, 500);
    s.dress(i);
  }
  s.check_all(*rt.collision, self);  // outside the frame loop

  // Inside frames: instances drift a little unannounced, jump far and change looks with
  // moved(), come and go, and the queries of the same phase see all of it.
  auto& p = rt.create<test::Painter>(0, 0);
  // The lambda holds s and self by reference; both live in the test body and outlast the frames
  // run below.
  p.on_step = [&](test::Painter&) {
    plat::Random& r = rt.random;
    for (plat::TypeId type : {test::t_thing, test::t_other})
      rt.each(type, [&](plat::Instance& i) {
        // The asking instance is left alone, since check_all goes on using it and it must not be
        // destroyed.
        if (&i == &self) return;
        // Of the ten values, 0 to 3 drift, 4 jumps, 5 changes looks, 6 destroys one time in four,
        // and the rest leave the instance as it is.
        const int what = static_cast<int>(r.irandom(9));
        if (what < 4) {
          i.x += r.random_range(-3, 3);
          i.y += r.random_range(-3, 3);
        } else if (what == 4) {
          i.x = r.random_range(-500, 500);
          rt.collision->moved(i);
        } else if (what == 5) {
          s.dress(i);
          rt.collision->moved(i);
        } else if (what == 6 && r.irandom(3) == 0) {
          rt.destroy(i);
        }
      });
    // Made in this phase and placed by their maker afterwards, without a word to the index.
    for (int k = 0; k < 5; ++k) {
      auto& i = rt.create<Other>(0, 0);
      // Querying before the new instance is placed lets the index see it at (0, 0) without a
      // sprite. The next round then fails if the index holds on to that first state.
      s.check_all(*rt.collision, self);
      i.x = r.random_range(-500, 500);
      i.y = r.random_range(-500, 500);
      s.dress(i);
    }
    s.check_all(*rt.collision, self);
  };
  for (int f = 0; f < 6; ++f) rt.run_frame();
  // One call makes 40 rounds. The check before the frames adds 40 and a frame's six calls add 240,
  // so six frames come to 1480; the bound fails if the step handler did not run.
  EXPECT_GT(s.checked, 1000);
}

TEST_F(Collision, DeactivatedAndDestroyedInstancesAreNeverFound) {
  const auto box10 = solid_sprite(10, 10, plat::Rgba{255, 255, 255, 255});
  auto& a = rt.create<Thing>(0, 0);
  auto& b = rt.create<Other>(0, 0);
  auto& c = rt.create<Other>(0, 0);
  // The three stand on one spot, so only the state of an instance can decide whether it is found.
  a.sprite_index = b.sprite_index = c.sprite_index = box10;
  std::vector<plat::Instance*> found;
  EXPECT_EQ(rt.collision->all_meeting(a, 0, 0, test::t_other, found), 2);
  rt.deactivate(b);
  EXPECT_EQ(rt.collision->all_meeting(a, 0, 0, test::t_other, found), 1);
  // With b asleep, c is the only one left of its type, so there is no second nearest.
  EXPECT_EQ(rt.collision->nth_nearest(0, 0, test::t_other, 2), nullptr);
  rt.activate(b);
  rt.destroy(c);
  EXPECT_EQ(rt.collision->all_at_point(0, 0, test::t_other, found), 1);
  EXPECT_EQ(found.front(), &b);
}

// ---- push-out -------------------------------------------------------------------------------

TEST_F(Collision, PushOutMovesWholeStepsUntilClearOfSolids) {
  const auto box10 = solid_sprite(10, 10, plat::Rgba{255, 255, 255, 255});
  // max_distance limits the push, clear is the expected return value, and the end position is
  // checked even when the push fails: after ten steps from 95 the instance stays at 105, still
  // inside the walls, and is not put back.
  struct Case {
    const char* what;
    double x, y, direction, max_distance;
    bool clear;
    double end_x, end_y;
  };
  // Walls of 10 x 10 centred at (100, 0) and (110, 0): solid from x 95 to 115, y -5 to 5.
  const Case cases[] = {
      {"already clear stays", 80, 0, 0, 50, true, 80, 0},
      {"back out to the left", 95, 0, 180, 50, true, 90, 0},
      {"through both walls to the right", 95, 0, 0, 50, true, 120, 0},
      {"not far enough", 95, 0, 0, 10, false, 105, 0},
      {"up, y falls", 105, 0, 90, 50, true, 105, -10},
      {"down, y grows", 105, 2, 270, 50, true, 105, 10},
      {"no distance, no step", 95, 3, 90, 0, false, 95, 3},
  };
  auto& w1 = rt.create<Wall>(100, 0);
  auto& w2 = rt.create<Wall>(110, 0);
  auto& ghost = rt.create<Other>(80, 0);  // not of a solid type: never pushes
  w1.sprite_index = w2.sprite_index = ghost.sprite_index = box10;
  // Four times as wide, it covers x 60 to 100 and so lies over the start of the first case, which
  // must still count as clear.
  ghost.image_xscale = 4;
  auto& t = rt.create<Thing>(0, 0);
  t.sprite_index = box10;
  // Touching is not meeting, so leaving to the left ends when x + 5 reaches 95, at 90 after five
  // steps. To the right x - 5 has to reach 115, hence 120 after 25 steps.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.x = c.x;
    t.y = c.y;
    EXPECT_EQ(rt.collision->push_out_of_solids(t, c.direction, c.max_distance), c.clear);
    EXPECT_NEAR(t.x, c.end_x, 1e-9);
    EXPECT_NEAR(t.y, c.end_y, 1e-9);
    // The return value must agree with a fresh test at the place where the instance ended up.
    EXPECT_EQ(rt.collision->meeting_solid(t, t.x, t.y), !c.clear);
  }
  // An instance made not solid no longer blocks, though its type is solid.
  w1.solid = false;
  // At 104 the instance covers 99 to 109 and overlaps both walls. Only the one from 105 on still
  // blocks, so four steps to 100 are enough; with the first wall still solid it would have to go
  // on to 90.
  t.x = 104;
  t.y = 0;
  EXPECT_TRUE(rt.collision->push_out_of_solids(t, 180, 50));
  EXPECT_NEAR(t.x, 100, 1e-9);
}

// The push-out finds the spot that testing every one-unit step in turn finds, to the last bit,
// in crowds of solid discs, squares and turned bars, over short and long pushes and through
// the seams between the stretches of steps it looks at together.
TEST_F(Collision, PushOutStopsWhereTestingEveryStepInTurnStops) {
  const plat::Rgba grey{128, 128, 128, 255};
  const plat::SpriteId looks[] = {
      painted(rt, 16, 20, plat::MaskKind::Precise, [](int x, int y) { return (x - 8) * (x - 8) + (y - 10) * (y - 10) < 64; }),
      solid_sprite(12, 12, grey),
      solid_sprite(30, 6, grey),
  };
  plat::Random& r = rt.random;
  for (int k = 0; k < 160; ++k) {
    const double y = r.random_range(-80, 80);  // y before x, as the scenes were made
    auto& w = rt.create<Wall>(r.random_range(-120, 120), y);
    w.sprite_index = looks[k % 3];
    if (k % 3 == 2) w.image_angle = r.random(180);
    w.image_xscale = k % 5 == 0 ? -1.5 : 1;
  }
  auto& t = rt.create<Thing>(0, 0);
  int long_ones = 0, clear_at_once = 0;
  for (int k = 0; k < 300; ++k) {
    // The pushed instance alternates between the disc and the square.
    t.sprite_index = looks[k % 2];
    const double x0 = r.random_range(-100, 100), y0 = r.random_range(-70, 70);
    // Pushes along the axes and very short reaches are mixed in by different strides, 7 and 11, so
    // now and then they fall together.
    const double dir = k % 7 == 0 ? 90 * r.irandom(3) : r.random(360);
    const double reach = k % 11 == 0 ? r.random_range(0, 3) : r.random_range(20, 300);
    // Every step in turn, as a plain loop of mask tests would.
    t.x = x0;
    t.y = y0;
    bool want_clear = !rt.collision->meeting_solid(t, t.x, t.y);
    // The step is added again and again, not computed as start plus s times the step. Results are
    // compared exactly, and the two ways can round differently.
    const double dx = plat::lengthdir_x(1, dir), dy = plat::lengthdir_y(1, dir);
    int steps = 0;
    // Counting whole steps against a fractional reach rounds up: a reach of 2.5 allows steps at s
    // = 0, 1 and 2, three in all, and a reach of 0 allows none.
    for (int s = 0; !want_clear && s < reach; ++s, ++steps) {
      t.x += dx;
      t.y += dy;
      want_clear = !rt.collision->meeting_solid(t, t.x, t.y);
    }
    const double want_x = t.x, want_y = t.y;
    long_ones += steps > 40;
    clear_at_once += want_clear && steps == 0;
    // The plain loop has moved the instance, so it must go back to the start before the real push
    // is tried.
    t.x = x0;
    t.y = y0;
    SCOPED_TRACE("push " + std::to_string(k));
    EXPECT_EQ(rt.collision->push_out_of_solids(t, dir, reach), want_clear);
    EXPECT_EQ(t.x, want_x);
    EXPECT_EQ(t.y, want_y);
  }
  // The crowd is thick enough for pushes across several stretches, thin enough for free spots.
  EXPECT_GT(long_ones, 10);
  EXPECT_GT(clear_at_once, 10);
}

}  // namespace
