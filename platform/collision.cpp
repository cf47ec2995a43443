#include "platform/collision.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/math.h"
#include "platform/runtime.h"

namespace plat {
namespace {

// An instance's mask placed in the world: local sprite pixels to world units and back.
struct Shape {
  const Mask* mask = nullptr;
  double x = 0, y = 0, ox = 0, oy = 0, ixs = 1, iys = 1, c = 1, s = 0;  // ixs, iys: 1 / scale
  bool axis_aligned = true;  // turned by a multiple of 90 degrees
  Box box;
  double cx[4] = {}, cy[4] = {};  // the mask box's corners in the world

  bool none() const { return mask == nullptr; }
  bool holds(double wx, double wy) const {
    const double dx = wx - x, dy = wy - y;
    const double lx = (dx * c - dy * s) * ixs + ox;
    const double ly = (dx * s + dy * c) * iys + oy;
    return mask->holds(lx, ly);
  }
  bool rectangle() const { return mask->kind == MaskKind::Rectangle; }
};

// Two turned rectangles overlap unless an edge direction of one separates them.
bool rectangles_overlap(const Shape& a, const Shape& b) {
  auto separated = [&](const Shape& e) {
    for (int k = 0; k < 2; ++k) {
      const double ax = e.cx[k + 1] - e.cx[k], ay = e.cy[k + 1] - e.cy[k];
      double amin = 1e300, amax = -1e300, bmin = 1e300, bmax = -1e300;
      for (int i = 0; i < 4; ++i) {
        const double pa = a.cx[i] * ax + a.cy[i] * ay, pb = b.cx[i] * ax + b.cy[i] * ay;
        amin = std::min(amin, pa);
        amax = std::max(amax, pa);
        bmin = std::min(bmin, pb);
        bmax = std::max(bmax, pb);
      }
      if (amax <= bmin || bmax <= amin) return true;
    }
    return false;
  };
  return !separated(a) && !separated(b);
}

// A mask of the sprite placed where the instance would stand at x, y.
Shape placed(const Sprite& spr, const Mask& m, const Instance& i, double x, double y) {
  Shape sh;
  sh.x = x;
  sh.y = y;
  if (m.empty()) {
    sh.box = Box{x, y, x, y};
    return sh;
  }
  sh.mask = &m;
  sh.ox = spr.xorigin;
  sh.oy = spr.yorigin;
  sh.ixs = 1 / i.image_xscale;
  sh.iys = 1 / i.image_yscale;
  if (i.image_angle != 0) {
    sh.c = dcos(i.image_angle);
    sh.s = dsin(i.image_angle);
    sh.axis_aligned = std::fmod(i.image_angle, 90.0) == 0;
  }
  // World point of a local point: position + turn(scale * (local - origin)); y grows down and
  // angles turn counter-clockwise as seen on the screen.
  auto to_world = [&](double lx, double ly, double& wx, double& wy) {
    const double dx = (lx - sh.ox) * i.image_xscale, dy = (ly - sh.oy) * i.image_yscale;
    wx = x + dx * sh.c + dy * sh.s;
    wy = y - dx * sh.s + dy * sh.c;
  };
  const double l = m.left, t = m.top, r = m.right + 1, b = m.bottom + 1;
  double* cx = sh.cx;
  double* cy = sh.cy;
  to_world(l, t, cx[0], cy[0]);
  to_world(r, t, cx[1], cy[1]);
  to_world(r, b, cx[2], cy[2]);
  to_world(l, b, cx[3], cy[3]);
  sh.box = Box{*std::min_element(cx, cx + 4), *std::min_element(cy, cy + 4), *std::max_element(cx, cx + 4),
               *std::max_element(cy, cy + 4)};
  return sh;
}

bool drawn(const Sprites& sprites, const Instance& i, SpriteId id) {
  return sprites.valid(id) && i.image_xscale != 0 && i.image_yscale != 0;
}

Shape shape_of(const Sprites& sprites, const Instance& i, double x, double y) {
  const SpriteId id = i.mask_index != no_sprite ? i.mask_index : i.sprite_index;
  if (!drawn(sprites, i, id)) {
    Shape sh;
    sh.x = x;
    sh.y = y;
    sh.box = Box{x, y, x, y};
    return sh;
  }
  const Sprite& spr = sprites.get(id);
  return placed(spr, spr.mask_at(i.image_index), i, x, y);
}

// The frame an instance shows, as its mask picks one.
const Image* shown_frame(const Sprite& spr, double frame) {
  if (spr.frames.empty()) return nullptr;
  const auto n = static_cast<long long>(spr.frames.size());
  long long k = static_cast<long long>(std::floor(frame)) % n;
  if (k < 0) k += n;
  return &spr.frames[static_cast<std::size_t>(k)];
}

// The box round the opaque pixels of a frame, as a rectangle mask in the sprite's pixels.
Mask opaque_box(const Image& f) {
  Mask m;
  m.left = f.w;
  m.top = f.h;
  for (int y = 0; y < f.h; ++y)
    for (int x = 0; x < f.w; ++x)
      if (f.at(x, y).a > 0) {
        m.left = std::min(m.left, x);
        m.right = std::max(m.right, x);
        m.top = std::min(m.top, y);
        m.bottom = std::max(m.bottom, y);
      }
  return m;
}

bool shapes_meet(const Shape& a, const Shape& b) {
  if (a.none() || b.none() || !a.box.overlaps(b.box)) return false;
  if (a.rectangle() && b.rectangle()) return (a.axis_aligned && b.axis_aligned) || rectangles_overlap(a, b);
  // Compare at the centres of the world pixels that both boxes cover.
  const double l = std::max(a.box.left, b.box.left), r = std::min(a.box.right, b.box.right);
  const double t = std::max(a.box.top, b.box.top), bt = std::min(a.box.bottom, b.box.bottom);
  const long long x0 = static_cast<long long>(std::ceil(l - 0.5)), x1 = static_cast<long long>(std::ceil(r - 0.5));
  const long long y0 = static_cast<long long>(std::ceil(t - 0.5)), y1 = static_cast<long long>(std::ceil(bt - 0.5));
  if (a.s == 0 && b.s == 0 && a.c == 1 && b.c == 1) {
    // Unturned: step the local coordinates along each row.
    for (long long py = y0; py < y1; ++py) {
      const double wy = static_cast<double>(py) + 0.5;
      const double ay = (wy - a.y) * a.iys + a.oy, by = (wy - b.y) * b.iys + b.oy;
      double ax = (static_cast<double>(x0) + 0.5 - a.x) * a.ixs + a.ox;
      double bx = (static_cast<double>(x0) + 0.5 - b.x) * b.ixs + b.ox;
      for (long long px = x0; px < x1; ++px, ax += a.ixs, bx += b.ixs)
        if (a.mask->holds(ax, ay) && b.mask->holds(bx, by)) return true;
    }
    return false;
  }
  for (long long py = y0; py < y1; ++py)
    for (long long px = x0; px < x1; ++px) {
      const double wx = static_cast<double>(px) + 0.5, wy = static_cast<double>(py) + 0.5;
      if (a.holds(wx, wy) && b.holds(wx, wy)) return true;
    }
  return false;
}

// Distance from a point to a box, 0 inside.
double box_distance_sq(const Box& b, double x, double y) {
  const double dx = x < b.left ? b.left - x : (x > b.right ? x - b.right : 0);
  const double dy = y < b.top ? b.top - y : (y > b.bottom ? y - b.bottom : 0);
  return dx * dx + dy * dy;
}

bool box_meets_ellipse(const Box& b, double cx, double cy, double rx, double ry) {
  if (rx <= 0 || ry <= 0) return false;
  // Scale the world so the ellipse becomes the unit circle; boxes stay boxes.
  const Box s{(b.left - cx) / rx, (b.top - cy) / ry, (b.right - cx) / rx, (b.bottom - cy) / ry};
  return box_distance_sq(s, 0, 0) < 1.0;
}

bool by_id(const Instance* a, const Instance* b) { return a->id < b->id; }

}  // namespace

// ---- the index ------------------------------------------------------------------------------

struct Collision::Impl {
  // What an instance's shape was read from; the same fields give the same shape.
  struct Key {
    double x = 0, y = 0, frame = 0, xs = 0, ys = 0, angle = 0;
    SpriteId sprite = no_sprite;
    std::uint64_t version = 0;
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    Instance* inst = nullptr;
    Box box;  // as filed
    int cx0 = 0, cy0 = 0, cx1 = -1, cy1 = -1;
    bool big = false;  // over too many cells: kept aside and always a candidate
    bool per_frame = true;  // its mask changes with the frame
    Key key;
    Shape shape;  // as last read
    // The shape it wore before, kept: an enemy swaps its look and its hit sprite twice a frame,
    // and while it stands still the swap back finds that shape as it was.
    Key alt_key{.version = ~0ull};
    bool alt_per_frame = true;
    Shape alt_shape;
  };
  // What a cell holds of an entry: its filed box (rounded outward), so that most candidates are
  // turned down without touching the entry.
  struct Item {
    float l, t, r, b;
    std::uint32_t slot;
  };
  struct TypeIndex {
    bool indexed = false;  // a type is kept only once something asks about it
    std::vector<Entry> entries;
    std::vector<std::uint32_t> stamps;  // per entry: the last query that looked at it
    std::vector<std::vector<Item>> buckets;
    std::vector<Item> big;
    std::vector<Instance*> fresh;  // made in the phase below: read again at every query of it
    std::uint64_t fresh_frame = ~0ull;
    Phase fresh_phase = Phase::None;
    std::uint64_t frame = ~0ull;
    Phase phase = Phase::None;
  };
  static constexpr int kMaxCells = 16;
  static constexpr std::size_t kBuckets = 1024;

  Runtime& rt;
  std::vector<TypeIndex> types;
  std::uint32_t stamp = 0;
  std::vector<Instance*> scratch_a, scratch_b;
  std::vector<std::pair<double, Instance*>> ranked;
  // The push-out's scratch: the steps of a stretch and the solids near it.
  struct Step {
    double x, y;
    Shape shape;
  };
  std::vector<Step> steps;
  std::vector<Shape> solids;

  explicit Impl(Runtime& r) : rt(r), types(static_cast<std::size_t>(r.type_count())) {}

  // Cells stop at +-2^29: everything farther out shares the edge cells (found there, then tested
  // exactly), and the spans and loops over cells never overflow an int.
  static int cell(double v) {
    constexpr double kEdge = 1 << 29;
    const double c = std::floor(v / kCell);
    return std::isnan(c) ? 0 : static_cast<int>(std::clamp(c, -kEdge, kEdge));
  }
  static std::size_t bucket_of(int cx, int cy) {
    const auto h = static_cast<std::uint32_t>(cx) * 73856093u ^ static_cast<std::uint32_t>(cy) * 19349663u;
    return h & (kBuckets - 1);
  }

  // The frame matters only to sprites with a mask per frame.
  Key key_of(const Instance& i, bool per_frame = true) const {
    const SpriteId id = i.mask_index != no_sprite ? i.mask_index : i.sprite_index;
    return Key{i.x, i.y, per_frame ? std::floor(i.image_index) : 0.0, i.image_xscale, i.image_yscale, i.image_angle,
               id, rt.sprites.version(id)};
  }
  Shape shape(const Instance& i) const { return shape_of(rt.sprites, i, i.x, i.y); }
  // The entry's shape as the instance stands now, read again only when its fields changed.
  const Shape& current_shape(Entry& e) const {
    const Key k = key_of(*e.inst, e.per_frame);
    if (!(k == e.key)) {
      // The shape kept from before was read from the same fields: it is the one a read gives.
      std::swap(e.shape, e.alt_shape);
      std::swap(e.key, e.alt_key);
      std::swap(e.per_frame, e.alt_per_frame);
      if (key_of(*e.inst, e.per_frame) == e.key) return e.shape;
      e.shape = shape(*e.inst);
      e.per_frame = rt.sprites.get(k.sprite).masks.size() > 1;
      e.key = key_of(*e.inst, e.per_frame);
    }
    return e.shape;
  }

  // Widened by a unit so that rounding to float never narrows it.
  static Item item_of(const Box& b, std::uint32_t slot) {
    return Item{static_cast<float>(b.left - 1), static_cast<float>(b.top - 1), static_cast<float>(b.right + 1),
                static_cast<float>(b.bottom + 1), slot};
  }

  template <class F>
  void each_bucket(TypeIndex& t, const Entry& e, F&& f) {
    if (e.big) {
      f(t.big);
      return;
    }
    for (int cy = e.cy0; cy <= e.cy1; ++cy)
      for (int cx = e.cx0; cx <= e.cx1; ++cx) f(t.buckets[bucket_of(cx, cy)]);
  }

  // The asking instance's shape moved to x, y: from its entry when it has a current one.
  Shape shape_at(const Instance& i, double x, double y) {
    if (i.grid_slot_ >= 0) {
      TypeIndex& t = types[static_cast<std::size_t>(i.object_index)];
      Entry& e = t.entries[static_cast<std::size_t>(i.grid_slot_)];
      Shape s = current_shape(e);
      const double dx = x - s.x, dy = y - s.y;
      s.x = x;
      s.y = y;
      s.box = Box{s.box.left + dx, s.box.top + dy, s.box.right + dx, s.box.bottom + dy};
      for (int k = 0; k < 4; ++k) {
        s.cx[k] += dx;
        s.cy[k] += dy;
      }
      return s;
    }
    return shape_of(rt.sprites, i, x, y);
  }

  void file(TypeIndex& t, std::uint32_t slot) {
    Entry& e = t.entries[slot];
    const Box& b = e.box;
    e.cx0 = cell(b.left);
    e.cy0 = cell(b.top);
    e.cx1 = cell(b.right);
    e.cy1 = cell(b.bottom);
    const long long n = static_cast<long long>(e.cx1 - e.cx0 + 1) * (e.cy1 - e.cy0 + 1);
    e.big = n > kMaxCells || n <= 0;
    const Item item = item_of(b, slot);
    each_bucket(t, e, [&](std::vector<Item>& v) { v.push_back(item); });
  }

  void unfile(TypeIndex& t, std::uint32_t slot) {
    each_bucket(t, t.entries[slot], [&](std::vector<Item>& v) {
      for (Item& it : v)
        if (it.slot == slot) {
          it = v.back();
          v.pop_back();
          return;
        }
    });
  }

  // Reads the instance again and files it under the cells of its box.
  void update(TypeIndex& t, std::uint32_t slot) {
    Entry& e = t.entries[slot];
    const Box b = current_shape(e).box;
    if (b.left == e.box.left && b.top == e.box.top && b.right == e.box.right && b.bottom == e.box.bottom) return;
    if (!e.big && cell(b.left) == e.cx0 && cell(b.top) == e.cy0 && cell(b.right) == e.cx1 && cell(b.bottom) == e.cy1) {
      e.box = b;
      const Item item = item_of(b, slot);
      each_bucket(t, e, [&](std::vector<Item>& v) {
        for (Item& it : v)
          if (it.slot == slot) {
            it = item;
            return;
          }
      });
      return;
    }
    unfile(t, slot);
    e.box = b;
    file(t, slot);
  }

  void add(TypeIndex& t, Instance& i, bool fresh) {
    const auto slot = static_cast<std::uint32_t>(t.entries.size());
    i.grid_slot_ = static_cast<int>(slot);
    Entry e;
    e.inst = &i;
    e.key.version = ~0ull;  // read at once below
    current_shape(e);
    e.box = e.shape.box;
    t.entries.push_back(e);
    t.stamps.push_back(0);
    file(t, slot);
    if (fresh) {
      // Those made in an earlier phase have their fields by now.
      if (t.fresh_frame != rt.frame() || t.fresh_phase != rt.phase()) {
        t.fresh.clear();
        t.fresh_frame = rt.frame();
        t.fresh_phase = rt.phase();
      }
      t.fresh.push_back(&i);
    }
  }

  void enter(Instance& i) {
    TypeIndex& t = types[static_cast<std::size_t>(i.object_index)];
    // A new instance gets its fields from its create handler and from its creator right after:
    // read it again at every query until the phase ends.
    const bool fresh = !i.grid_seen_;
    i.grid_seen_ = true;
    if (!t.indexed || i.grid_slot_ >= 0) return;
    add(t, i, fresh);
  }

  void leave(Instance& i) {
    if (i.grid_slot_ < 0) return;
    TypeIndex& t = types[static_cast<std::size_t>(i.object_index)];
    const auto slot = static_cast<std::uint32_t>(i.grid_slot_);
    const auto last = static_cast<std::uint32_t>(t.entries.size() - 1);
    unfile(t, slot);
    if (slot != last) {
      // The last entry takes the freed number.
      unfile(t, last);
      t.entries[slot] = t.entries[last];
      t.entries[slot].inst->grid_slot_ = static_cast<int>(slot);
      file(t, slot);
    }
    t.entries.pop_back();
    t.stamps.pop_back();
    i.grid_slot_ = -1;
    auto it = std::find(t.fresh.begin(), t.fresh.end(), &i);
    if (it != t.fresh.end()) t.fresh.erase(it);
  }

  // Brings the type's grid up to this phase and re-reads the instances made in it.
  TypeIndex& current(TypeId type) {
    TypeIndex& t = types[static_cast<std::size_t>(type)];
    const Phase p = rt.phase();
    if (!t.indexed) {
      t.indexed = true;
      t.buckets.resize(kBuckets);
      // Those made this frame may still be getting their fields from their creators.
      for (Instance* i : rt.all_of(type))
        if (i->live()) add(t, *i, i->created_frame_ == rt.frame());
    }
    if (p == Phase::None || t.frame != rt.frame() || t.phase != p) {
      for (std::uint32_t k = 0; k < t.entries.size(); ++k) update(t, k);
      // Those made earlier in this phase, before its first query, stay fresh.
      if (t.fresh_frame != rt.frame() || t.fresh_phase != p) t.fresh.clear();
      t.frame = rt.frame();
      t.phase = p;
    } else {
      for (Instance* i : t.fresh) update(t, static_cast<std::uint32_t>(i->grid_slot_));
    }
    return t;
  }

  // Calls f(entry) for every instance of the type whose filed box, grown by the slack, meets the
  // area, each once; stops early when f returns true. Near first: those whose filed box meets the
  // area itself come before those that only the slack reaches, so that a yes-or-no question in a
  // crowd mostly finds its answer without reading the instances around it.
  template <class F>
  void candidates(TypeId type, const Box& area, F&& f, bool near_first = false) {
    if (type < 0 || type >= static_cast<TypeId>(types.size())) return;
    TypeIndex& t = current(type);
    ++stamp;
    if (near_first && scan(t, area, f)) return;
    const Box grown{area.left - kSlack, area.top - kSlack, area.right + kSlack, area.bottom + kSlack};
    scan(t, grown, f);
  }

  // One look over the cells of the area; true when f stopped it.
  template <class F>
  bool scan(TypeIndex& t, const Box& area, F&& f) {
    const float gl = static_cast<float>(area.left), gt = static_cast<float>(area.top);
    const float gr = static_cast<float>(area.right), gb = static_cast<float>(area.bottom);
    auto consider = [&](const Item& it) {
      // One branch, rarely taken, instead of four that guess badly.
      const bool overlaps = (it.l <= gr) & (gl <= it.r) & (it.t <= gb) & (gt <= it.b);
      if (!overlaps) return false;
      std::uint32_t& seen = t.stamps[it.slot];
      if (seen == stamp) return false;
      seen = stamp;
      return f(t.entries[it.slot]);
    };
    const int cx0 = cell(area.left), cy0 = cell(area.top), cx1 = cell(area.right), cy1 = cell(area.bottom);
    const long long cells = static_cast<long long>(cx1 - cx0 + 1) * (cy1 - cy0 + 1);
    if (cells <= 0 || cells > static_cast<long long>(t.entries.size()) + 64) {
      for (std::uint32_t k = 0; k < t.entries.size(); ++k)
        if (consider(item_of(t.entries[k].box, k))) return true;
      return false;
    }
    for (int cy = cy0; cy <= cy1; ++cy)
      for (int cx = cx0; cx <= cx1; ++cx)
        for (const Item& it : t.buckets[bucket_of(cx, cy)])
          if (consider(it)) return true;
    for (const Item& it : t.big)
      if (consider(it)) return true;
    return false;
  }

  // ---- the checker: the same answers by looking at every instance --------------------------
  template <class Pred>
  void brute(TypeId type, Pred&& pred, std::vector<Instance*>& out) {
    out.clear();
    if (type < 0 || type >= rt.type_count()) return;
    for (Instance* i : rt.all_of(type))
      if (i->live() && pred(*i)) out.push_back(i);
  }

  template <class Meets>
  int boxes_where(const Box& area, TypeId type, std::vector<Instance*>& out, Meets&& meets, bool check) {
    out.clear();
    candidates(type, area, [&](Entry& e) {
      const Box& b = current_shape(e).box;
      if (!current_shape(e).none() && meets(b)) out.push_back(e.inst);
      return false;
    });
    std::sort(out.begin(), out.end(), by_id);
    if (check) {
      brute(type, [&](Instance& i) { const Shape s = shape(i); return !s.none() && meets(s.box); }, scratch_b);
      compare("a region query", type, out, scratch_b);
    }
    return static_cast<int>(out.size());
  }

  void compare(const char* what, TypeId type, const std::vector<Instance*>& got, std::vector<Instance*>& want) {
    std::sort(want.begin(), want.end(), by_id);
    if (got == want) return;
    std::fprintf(stderr,
                 "collision: %s on %s found %zu instances, a full scan %zu: an instance moved within a phase "
                 "without Collision::moved()\n",
                 what, rt.type_info(type).name, got.size(), want.size());
    std::abort();
  }
};

Collision::Collision(Runtime& rt) : impl_(std::make_unique<Impl>(rt)) {
  const char* env = std::getenv("GRIMVALE_CHECK_QUERIES");
  check_against_brute_force = env && *env && *env != '0';
  rt.on_presence = [this](Instance& i, bool entering) {
    if (entering)
      impl_->enter(i);
    else
      impl_->leave(i);
  };
}

Collision::~Collision() = default;

// ---- one instance ----------------------------------------------------------------------------

Box Collision::bbox(const Instance& i) const { return shape_of(impl_->rt.sprites, i, i.x, i.y).box; }

Box Collision::bbox_at(const Instance& i, double x, double y) const { return shape_of(impl_->rt.sprites, i, x, y).box; }

bool Collision::holds_point(const Instance& i, double px, double py) const {
  const Shape s = impl_->shape(i);
  return !s.none() && px >= s.box.left && px < s.box.right && py >= s.box.top && py < s.box.bottom && s.holds(px, py);
}

Box Collision::picture_bbox(const Instance& i) const {
  if (!drawn(impl_->rt.sprites, i, i.sprite_index)) return Box{i.x, i.y, i.x, i.y};
  const Sprite& spr = impl_->rt.sprites.get(i.sprite_index);
  const Mask box = opaque_box(*shown_frame(spr, i.image_index));
  return placed(spr, box, i, i.x, i.y).box;
}

bool Collision::picture_holds_point(const Instance& i, double px, double py) const {
  if (!drawn(impl_->rt.sprites, i, i.sprite_index)) return false;
  const Sprite& spr = impl_->rt.sprites.get(i.sprite_index);
  const Image& f = *shown_frame(spr, i.image_index);
  const Mask whole{MaskKind::Rectangle, 0, 0, f.w - 1, f.h - 1, {}};
  const Shape s = placed(spr, whole, i, i.x, i.y);
  if (s.none() || !(px >= s.box.left && px < s.box.right && py >= s.box.top && py < s.box.bottom)) return false;
  const double dx = px - s.x, dy = py - s.y;
  const int lx = static_cast<int>(std::floor((dx * s.c - dy * s.s) * s.ixs + s.ox));
  const int ly = static_cast<int>(std::floor((dx * s.s + dy * s.c) * s.iys + s.oy));
  return f.inside(lx, ly) && f.at(lx, ly).a > 0;
}

bool Collision::meets(const Instance& a, double ax, double ay, const Instance& b) const {
  return shapes_meet(shape_of(impl_->rt.sprites, a, ax, ay), impl_->shape(b));
}

// ---- masks at a position ----------------------------------------------------------------------

int Collision::all_meeting(const Instance& self, double x, double y, TypeId type, std::vector<Instance*>& out) {
  out.clear();
  const Shape me = impl_->shape_at(self, x, y);
  if (me.none()) return 0;
  impl_->candidates(type, me.box, [&](Impl::Entry& e) {
    if (e.inst != &self && shapes_meet(me, impl_->current_shape(e))) out.push_back(e.inst);
    return false;
  });
  std::sort(out.begin(), out.end(), by_id);
  if (check_against_brute_force) {
    impl_->brute(type, [&](Instance& i) { return &i != &self && shapes_meet(me, impl_->shape(i)); }, impl_->scratch_b);
    impl_->compare("a mask query", type, out, impl_->scratch_b);
  }
  return static_cast<int>(out.size());
}

bool Collision::meeting(const Instance& self, double x, double y, TypeId type) {
  if (check_against_brute_force) return all_meeting(self, x, y, type, impl_->scratch_a) > 0;
  const Shape me = impl_->shape_at(self, x, y);
  if (me.none()) return false;
  bool found = false;
  impl_->candidates(
      type, me.box, [&](Impl::Entry& e) { return found = e.inst != &self && shapes_meet(me, impl_->current_shape(e)); },
      true);
  return found;
}

Instance* Collision::first_meeting(const Instance& self, double x, double y, TypeId type) {
  return all_meeting(self, x, y, type, impl_->scratch_a) > 0 ? impl_->scratch_a.front() : nullptr;
}

bool Collision::meeting_solid(const Instance& self, double x, double y) {
  const Shape me = impl_->shape_at(self, x, y);
  if (me.none()) return false;
  for (TypeId t = 0; t < impl_->rt.type_count(); ++t) {
    if (!impl_->rt.type_info(t).solid) continue;
    bool found = false;
    impl_->candidates(
        t, me.box,
        [&](Impl::Entry& e) { return found = e.inst != &self && e.inst->solid && shapes_meet(me, impl_->current_shape(e)); },
        true);
    if (found) return true;
  }
  return false;
}

// ---- points -----------------------------------------------------------------------------------

int Collision::all_at_point(double x, double y, TypeId type, std::vector<Instance*>& out) {
  out.clear();
  impl_->candidates(type, Box{x, y, x, y}, [&](Impl::Entry& e) {
    const Shape& s = impl_->current_shape(e);
    if (!s.none() && x >= s.box.left && x < s.box.right && y >= s.box.top && y < s.box.bottom && s.holds(x, y))
      out.push_back(e.inst);
    return false;
  });
  std::sort(out.begin(), out.end(), by_id);
  if (check_against_brute_force) {
    impl_->brute(type, [&](Instance& i) { return holds_point(i, x, y); }, impl_->scratch_b);
    impl_->compare("a point query", type, out, impl_->scratch_b);
  }
  return static_cast<int>(out.size());
}

bool Collision::at_point(double x, double y, TypeId type) { return all_at_point(x, y, type, impl_->scratch_a) > 0; }

Instance* Collision::first_at_point(double x, double y, TypeId type) {
  return all_at_point(x, y, type, impl_->scratch_a) > 0 ? impl_->scratch_a.front() : nullptr;
}

// ---- bounding boxes in a region ------------------------------------------------------------------


int Collision::boxes_in_circle(double x, double y, double radius, TypeId type, std::vector<Instance*>& out) {
  const Box area{x - radius, y - radius, x + radius, y + radius};
  return impl_->boxes_where(area, type, out,
                     [&](const Box& b) { return radius > 0 && box_distance_sq(b, x, y) < radius * radius; },
                     check_against_brute_force);
}

int Collision::boxes_in_ellipse(double x1, double y1, double x2, double y2, TypeId type, std::vector<Instance*>& out) {
  const Box area{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  const double cx = (area.left + area.right) / 2, cy = (area.top + area.bottom) / 2;
  const double rx = (area.right - area.left) / 2, ry = (area.bottom - area.top) / 2;
  return impl_->boxes_where(area, type, out, [&](const Box& b) { return box_meets_ellipse(b, cx, cy, rx, ry); },
                     check_against_brute_force);
}

int Collision::boxes_in_rectangle(double x1, double y1, double x2, double y2, TypeId type, std::vector<Instance*>& out) {
  const Box area{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  // Closed on both sides, so a point box on the edge counts.
  return impl_->boxes_where(area, type, out,
                     [&](const Box& b) {
                       return b.left <= area.right && area.left <= b.right && b.top <= area.bottom &&
                              area.top <= b.bottom;
                     },
                     check_against_brute_force);
}

// ---- nearest ----------------------------------------------------------------------------------------

Instance* Collision::nearest(double x, double y, TypeId type) { return nth_nearest(x, y, type, 1); }

Instance* Collision::nth_nearest(double x, double y, TypeId type, int n) {
  if (type < 0 || type >= impl_->rt.type_count() || n < 1) return nullptr;
  const auto& all = impl_->rt.all_of(type);
  if (n == 1) {
    Instance* best = nullptr;
    double best_d = std::numeric_limits<double>::infinity();
    for (Instance* i : all) {
      if (!i->live()) continue;
      const double d = (i->x - x) * (i->x - x) + (i->y - y) * (i->y - y);
      if (d < best_d) {
        best_d = d;
        best = i;
      }
    }
    return best;
  }
  auto& r = impl_->ranked;
  r.clear();
  for (Instance* i : all)
    if (i->live()) r.emplace_back((i->x - x) * (i->x - x) + (i->y - y) * (i->y - y), i);
  if (static_cast<int>(r.size()) < n) return nullptr;
  auto order = [](const auto& a, const auto& b) { return a.first != b.first ? a.first < b.first : a.second->id < b.second->id; };
  std::nth_element(r.begin(), r.begin() + (n - 1), r.end(), order);
  return r[static_cast<std::size_t>(n - 1)].second;
}

// ---- push-out ----------------------------------------------------------------------------------------

// The first clear spot of the one-unit steps, found as the steps would find it: the positions are
// summed step by step as before, and each is tested against every solid instance near it, but the
// solids near a stretch of steps are looked up once for the stretch, and the one that blocked the
// last step is asked first.
bool Collision::push_out_of_solids(Instance& inst, double direction, double max_distance) {
  constexpr int kStretch = 32;  // steps whose solids are looked up together
  const double dx = lengthdir_x(1, direction), dy = lengthdir_y(1, direction);
  Impl& im = *impl_;
  const Sprites& sprites = im.rt.sprites;
  double x = inst.x, y = inst.y;
  // At the spot itself an instance without a mask meets nothing.
  if (im.shape_at(inst, x, y).none()) {
    moved(inst);
    return true;
  }
  auto& steps = im.steps;
  auto& solids = im.solids;
  std::size_t blocker = 0;
  bool clear = false;
  long long done = 0;  // steps taken
  for (bool first = true; !clear && (first || done < max_distance); first = false) {
    // This stretch: the spot itself first, then up to kStretch steps.
    steps.clear();
    if (first) steps.push_back({x, y, shape_of(sprites, inst, x, y)});
    while (static_cast<int>(steps.size()) < kStretch && done < max_distance) {
      x += dx;
      y += dy;
      ++done;
      steps.push_back({x, y, shape_of(sprites, inst, x, y)});
    }
    if (steps.empty()) break;
    Box area = steps.front().shape.box;
    for (const auto& st : steps) {
      area.left = std::min(area.left, st.shape.box.left);
      area.top = std::min(area.top, st.shape.box.top);
      area.right = std::max(area.right, st.shape.box.right);
      area.bottom = std::max(area.bottom, st.shape.box.bottom);
    }
    solids.clear();
    for (TypeId t = 0; t < im.rt.type_count(); ++t) {
      if (!im.rt.type_info(t).solid) continue;
      im.candidates(t, area, [&](Impl::Entry& e) {
        if (e.inst != &inst && e.inst->solid) solids.push_back(im.current_shape(e));
        return false;
      });
    }
    blocker = 0;
    for (const auto& st : steps) {
      bool met = false;
      if (blocker < solids.size() && shapes_meet(st.shape, solids[blocker])) {
        met = true;
      } else {
        for (std::size_t k = 0; k < solids.size() && !met; ++k)
          if (k != blocker && shapes_meet(st.shape, solids[k])) {
            met = true;
            blocker = k;
          }
      }
      if (!met) {
        clear = true;
        x = st.x;
        y = st.y;
        break;
      }
    }
  }
  inst.x = x;
  inst.y = y;
  moved(inst);
  return clear;
}

void Collision::moved(Instance& inst) {
  if (inst.grid_slot_ < 0) return;
  impl_->update(impl_->types[static_cast<std::size_t>(inst.object_index)], static_cast<std::uint32_t>(inst.grid_slot_));
}

}  // namespace plat
