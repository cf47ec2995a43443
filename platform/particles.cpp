/*
 * Keeps particle types and systems in vectors indexed by id, moves the particles frame by frame
 * and hands them to the canvas in batches. type_create turns per-second units into per-frame ones
 * and samples colour and alpha into tables; the bursts check both ids, then emit appends one entry
 * to every array of the system. update ages and moves particles and packs the survivors to the
 * front, and draw looks up the tables by age. Slots are not erased or reused, so an id still
 * indexes its slot after it is freed.
 */
#include "platform/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/math.h"
#include "platform/runtime.h"

namespace plat {
namespace {

double lerp(double a, double b, double t) { return a + (b - a) * t; }

Colour lerp_colour(Colour a, Colour b, double t) {
  auto ch = [&](int shift) {
    const double v = lerp((a >> shift) & 0xFF, (b >> shift) & 0xFF, t);
    return static_cast<Colour>(std::clamp(std::lround(v), 0L, 255L)) << shift;
  };
  return ch(0) | ch(8) | ch(16);
}

Colour multiply(Colour a, Colour b) {
  auto ch = [&](int shift) {
    // Adding 127 rounds to nearest, and 255 leaves the other factor unchanged: (200 * 255 + 127) /
    // 255 = 200.
    const unsigned v = (((a >> shift) & 0xFF) * ((b >> shift) & 0xFF) + 127) / 255;
    return static_cast<Colour>(v) << shift;
  };
  return ch(0) | ch(8) | ch(16);
}

// Where t falls among `steps` keys spread evenly over the life: the pair it lies between and
// how far along. One key holds still; two span the life; three meet at half-life.
template <class T, class Lerp>
T over_life(const std::array<T, 3>& keys, int steps, double t, Lerp mix) {
  t = std::clamp(t, 0.0, 1.0);
  if (steps <= 1) return keys[0];
  if (steps == 2) return mix(keys[0], keys[1], t);
  // With three keys each half of the life is stretched to 0 to 1: t = 0.75 lies halfway between
  // the second and third key.
  return t < 0.5 ? mix(keys[0], keys[1], t * 2) : mix(keys[1], keys[2], t * 2 - 1);
}

}  // namespace

Colour ParticleType::colour_at(double t) const { return over_life(colour, colours, t, lerp_colour); }

double ParticleType::alpha_at(double t) const {
  return over_life(alpha, alphas, t, [](double a, double b, double u) { return lerp(a, b, u); });
}

// ---- systems -----------------------------------------------------------------------------------

void Particles::System::clear() { resize(0); }

// All nine arrays must keep the same length, since n() looks only at x.
void Particles::System::resize(std::size_t n) {
  x.resize(n), y.resize(n), vx.resize(n), vy.resize(n), size.resize(n);
  age.resize(n), life.resize(n), type.resize(n), tint.resize(n);
}

Particles::Particles(Runtime& rt, std::uint64_t seed, int frames_per_second)
    : rt_(rt), random_(seed), fps_(std::max(1, frames_per_second)) {
  // Random's constructor uses its seed to draw another one; this call starts the sequence from the
  // given seed itself, less its top bit, which keeps it non-negative.
  random_.set_seed(static_cast<std::int64_t>(seed & 0x7FFFFFFFFFFFFFFFull));
}

ParticleTypeId Particles::type_create(const ParticleType& type) {
  TypeSlot t;
  t.live = true;
  t.type = type;
  const double f = fps_;
  t.size_grow = type.size_grow / f;
  // Speed growth and gravity are per second squared, so they are divided by the rate twice: at 30
  // frames per second, 900 px/s² adds 1 px per frame to the speed each frame.
  t.speed_grow = type.speed_grow / (f * f);
  t.gravity_x = lengthdir_x(type.gravity / (f * f), type.gravity_direction);
  t.gravity_y = lengthdir_y(type.gravity / (f * f), type.gravity_direction);
  for (int k = 0; k < kLifeSteps; ++k) {
    const double at = (k + 0.5) / kLifeSteps;
    t.colour_steps.push_back(type.colour_at(at));
    t.alpha_steps.push_back(static_cast<float>(type.alpha_at(at)));
  }
  types_.push_back(t);
  return static_cast<ParticleTypeId>(types_.size() - 1);
}

void Particles::type_free(ParticleTypeId type) {
  if (type_exists(type)) types_[static_cast<std::size_t>(type)].live = false;
}

bool Particles::type_exists(ParticleTypeId type) const {
  return type >= 0 && type < static_cast<ParticleTypeId>(types_.size()) && types_[static_cast<std::size_t>(type)].live;
}

const ParticleType* Particles::type(ParticleTypeId type) const {
  return type_exists(type) ? &types_[static_cast<std::size_t>(type)].type : nullptr;
}

Particles::System* Particles::sys(ParticleSystemId s) {
  if (s < 0 || s >= static_cast<ParticleSystemId>(systems_.size())) return nullptr;
  System& sy = systems_[static_cast<std::size_t>(s)];
  return sy.live ? &sy : nullptr;
}

const Particles::System* Particles::sys(ParticleSystemId s) const { return const_cast<Particles*>(this)->sys(s); }

ParticleSystemId Particles::system_create(double depth) {
  systems_.emplace_back();
  const auto id = static_cast<ParticleSystemId>(systems_.size() - 1);
  systems_.back().live = true;
  system_depth(id, depth);
  return id;
}

void Particles::system_depth(ParticleSystemId system, double depth) {
  System* s = sys(system);
  if (!s) return;
  s->depth = depth;
  // The hook captures the id and not a System pointer, because systems_ may move its elements when
  // it grows.
  rt_.set_draw_hook(kDrawHookBase + system, depth, [this, system] { draw(system); });
}

void Particles::system_clear(ParticleSystemId system) {
  if (System* s = sys(system)) s->clear();
}

// Assigning a fresh System releases the arrays and clears live, so later calls with this id do
// nothing and count_all adds 0 for it.
void Particles::system_free(ParticleSystemId system) {
  System* s = sys(system);
  if (!s) return;
  rt_.clear_draw_hook(kDrawHookBase + system);
  *s = System{};
}

bool Particles::system_exists(ParticleSystemId system) const { return sys(system) != nullptr; }

int Particles::count(ParticleSystemId system) const {
  const System* s = sys(system);
  return s ? static_cast<int>(s->n()) : 0;
}

int Particles::count_all() const {
  int n = 0;
  for (const System& s : systems_) n += static_cast<int>(s.n());
  return n;
}

int Particles::system_count() const {
  return static_cast<int>(std::count_if(systems_.begin(), systems_.end(), [](const System& s) { return s.live; }));
}

// ---- bursts ------------------------------------------------------------------------------------

void Particles::emit(System& s, ParticleTypeId type, double x, double y, Colour tint) {
  const ParticleType& t = types_[static_cast<std::size_t>(type)].type;
  // Each particle takes four draws, in the order speed, direction, life, size, even where minimum
  // and maximum agree; another order would change what a seed replays.
  const double speed = random_.random_range(t.speed_min, t.speed_max) / fps_;
  const double dir = random_.random_range(t.direction_min, t.direction_max);
  const double life = random_.random_range(t.life_min, t.life_max) * fps_;
  s.x.push_back(static_cast<float>(x));
  s.y.push_back(static_cast<float>(y));
  s.vx.push_back(static_cast<float>(lengthdir_x(speed, dir)));
  s.vy.push_back(static_cast<float>(lengthdir_y(speed, dir)));
  s.size.push_back(static_cast<float>(std::max(0.0, random_.random_range(t.size_min, t.size_max))));
  s.age.push_back(0);
  // At least one frame, because draw and particle divide by life; 0.5 s at 30 frames per second
  // gives 15.
  s.life.push_back(std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(life))));
  s.type.push_back(type);
  s.tint.push_back(tint);
}

void Particles::burst(ParticleSystemId system, double x, double y, ParticleTypeId type, int n, Colour tint) {
  System* s = sys(system);
  if (!s || !type_exists(type)) return;
  for (int k = 0; k < n; ++k) emit(*s, type, x, y, tint);
}

void Particles::burst_area(ParticleSystemId system, double x0, double y0, double x1, double y1, ParticleTypeId type,
                           int n, Colour tint) {
  System* s = sys(system);
  if (!s || !type_exists(type)) return;
  for (int k = 0; k < n; ++k) {
    const double x = random_.random_range(std::min(x0, x1), std::max(x0, x1));
    const double y = random_.random_range(std::min(y0, y1), std::max(y0, y1));
    emit(*s, type, x, y, tint);
  }
}

// ---- the frame ---------------------------------------------------------------------------------

void Particles::update() {
  for (System& s : systems_) {
    if (!s.live) continue;
    const std::size_t n = s.n();
    // w is the next free place and never passes k, so a survivor only overwrites entries that have
    // already been read.
    std::size_t w = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const std::int32_t type = s.type[k];
      const TypeSlot& t = types_[static_cast<std::size_t>(type)];
      const std::int32_t age = s.age[k] + 1;
      // A particle with life 15 has ages 0 to 14 and goes at its 15th update, so age stays below
      // life in the arrays.
      if (age >= s.life[k] || !t.live) continue;
      float vx = s.vx[k], vy = s.vy[k];
      if (t.speed_grow != 0) {
        const float sp = std::hypot(vx, vy);
        if (sp > 0) {
          // Scaling both components changes the speed and keeps the direction; shrinking stops at
          // 0 instead of reversing. From speed 2 with growth -0.5 the factor is 0.75.
          const float k2 = std::max(0.0f, sp + static_cast<float>(t.speed_grow)) / sp;
          vx *= k2, vy *= k2;
        } else {
          // A particle at rest has no direction left to scale, so it sets off along the type's
          // direction_min; negative growth leaves it at rest.
          const double dir = t.type.direction_min;
          vx = static_cast<float>(lengthdir_x(std::max(0.0, t.speed_grow), dir));
          vy = static_cast<float>(lengthdir_y(std::max(0.0, t.speed_grow), dir));
        }
      }
      // Velocity takes gravity before the position moves, so a particle born at rest already falls
      // in its first update.
      vx += static_cast<float>(t.gravity_x);
      vy += static_cast<float>(t.gravity_y);
      s.x[w] = s.x[k] + vx;
      s.y[w] = s.y[k] + vy;
      s.vx[w] = vx;
      s.vy[w] = vy;
      s.size[w] = std::max(0.0f, s.size[k] + static_cast<float>(t.size_grow));
      s.age[w] = age;
      s.life[w] = s.life[k];
      s.type[w] = type;
      s.tint[w] = s.tint[k];
      ++w;
    }
    s.resize(w);
  }
}

ParticleView Particles::particle(ParticleSystemId system, int index) const {
  const System* s = sys(system);
  if (!s || index < 0 || static_cast<std::size_t>(index) >= s->n()) return {};
  const auto k = static_cast<std::size_t>(index);
  const ParticleType& t = types_[static_cast<std::size_t>(s->type[k])].type;
  const double f = static_cast<double>(s->age[k]) / s->life[k];
  return {s->x[k], s->y[k], s->size[k], multiply(t.colour_at(f), s->tint[k]), t.alpha_at(f), f, s->type[k]};
}

// The squares of a system in one batch, in birth order; image particles follow in one batch
// per image.
void Particles::draw(ParticleSystemId system) {
  const System* s = sys(system);
  if (!s || s->n() == 0) return;
  Canvas& canvas = *rt_.canvas;
  squares_.clear();
  images_.clear();
  for (std::size_t k = 0; k < s->n(); ++k) {
    const TypeSlot& t = types_[static_cast<std::size_t>(s->type[k])];
    // Since age is below life, the step stays within 0 to 255: age 15 of 30 gives 128. The product
    // is taken in 64 bits so that a long life cannot overflow it.
    const auto step = static_cast<std::size_t>(static_cast<std::int64_t>(s->age[k]) * kLifeSteps / s->life[k]);
    Colour c = t.colour_steps[step];
    if (s->tint[k] != c_white) c = multiply(c, s->tint[k]);
    const float a = t.alpha_steps[step];
    if (t.type.sprite == no_sprite) {
      squares_.push_back({s->x[k], s->y[k], s->size[k] * kSquareSide, c, a, t.type.additive});
    } else {
      images_.push_back({t.type.sprite, Canvas::Copy{s->x[k], s->y[k], 0, s->size[k], s->size[k], 0, c, a}});
    }
  }
  canvas.squares(squares_.data(), squares_.size());
  if (images_.empty()) return;
  // Sorting by sprite groups the particles of an image for one call, and the stable sort keeps
  // birth order within a group.
  std::stable_sort(images_.begin(), images_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  copies_.clear();
  for (std::size_t k = 0; k < images_.size(); ++k) {
    copies_.push_back(images_[k].second);
    if (k + 1 == images_.size() || images_[k + 1].first != images_[k].first) {
      canvas.sprites(images_[k].first, copies_.data(), copies_.size());
      copies_.clear();
    }
  }
}

}  // namespace plat
