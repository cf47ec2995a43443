#pragma once
// Particles: types that fix how a particle looks and moves over its life, and systems that hold
// the live particles and draw them at a depth among the instances (through the runtime's draw
// hooks), each in one batched call. Particles live only inside their system: a burst makes no
// instance and allocates nothing per particle. Systems advance once per runtime frame, also
// while the game's world is frozen.
//
// Units follow the game's tables: sizes are factors (the square is 64 px at size 1, an image
// is its own size at size 1), lives in seconds, speeds in px/s, growths per second, gravity and
// speed growth in px/s². Directions are degrees counter-clockwise, 0 to the right, 90 up.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/random.h"
#include "platform/types.h"

namespace plat {

class Runtime;

using ParticleTypeId = int;
using ParticleSystemId = int;
inline constexpr ParticleTypeId no_particle_type = -1;
inline constexpr ParticleSystemId no_particle_system = -1;

struct ParticleType {
  SpriteId sprite = no_sprite;  // no_sprite: the white square
  double size_min = 1, size_max = 1, size_grow = 0;
  // One to three colours and alphas over the life: two go linearly from birth to death, three
  // pass through the middle one at half-life.
  std::array<Colour, 3> colour{c_white, c_white, c_white};
  int colours = 1;
  std::array<double, 3> alpha{1, 1, 1};
  int alphas = 1;
  double life_min = 1, life_max = 1;
  double direction_min = 0, direction_max = 0;
  double speed_min = 0, speed_max = 0, speed_grow = 0;
  double gravity = 0, gravity_direction = 270;
  bool additive = false;

  // Chainable setters, so that a table of types reads row by row.
  ParticleType& image(SpriteId s) { sprite = s; return *this; }
  ParticleType& size(double lo, double hi, double grow = 0) { size_min = lo, size_max = hi, size_grow = grow; return *this; }
  ParticleType& colour1(Colour a) { colour = {a, a, a}, colours = 1; return *this; }
  ParticleType& colour2(Colour a, Colour b) { colour = {a, b, b}, colours = 2; return *this; }
  ParticleType& colour3(Colour a, Colour b, Colour c) { colour = {a, b, c}, colours = 3; return *this; }
  ParticleType& alpha1(double a) { alpha = {a, a, a}, alphas = 1; return *this; }
  ParticleType& alpha2(double a, double b) { alpha = {a, b, b}, alphas = 2; return *this; }
  ParticleType& alpha3(double a, double b, double c) { alpha = {a, b, c}, alphas = 3; return *this; }
  ParticleType& life(double lo, double hi) { life_min = lo, life_max = hi; return *this; }
  ParticleType& direction(double lo, double hi) { direction_min = lo, direction_max = hi; return *this; }
  ParticleType& speed(double lo, double hi, double grow = 0) { speed_min = lo, speed_max = hi, speed_grow = grow; return *this; }
  ParticleType& falls(double g, double dir = 270) { gravity = g, gravity_direction = dir; return *this; }
  ParticleType& blend_additive(bool on = true) { additive = on; return *this; }

  // The colour and alpha at life fraction t: 0 at birth, 1 at death.
  Colour colour_at(double t) const;
  double alpha_at(double t) const;
};

// One live particle as tests and tools see it.
struct ParticleView {
  double x, y, size;
  Colour colour;  // the type's colour at its age, times the burst's tint
  double alpha;
  double life_fraction;  // 0 at birth, 1 at death
  ParticleTypeId type;
};

class Particles {
 public:
  static constexpr int kDrawHookBase = 1 << 20;  // the runtime draw-hook keys of the systems
  static constexpr float kSquareSide = 64;        // px of the square at size 1

  Particles(Runtime& rt, std::uint64_t seed, int frames_per_second = 30);
  Particles(const Particles&) = delete;
  Particles& operator=(const Particles&) = delete;

  ParticleTypeId type_create(const ParticleType& type);
  void type_free(ParticleTypeId type);  // its live particles go at the next update
  bool type_exists(ParticleTypeId type) const;
  const ParticleType* type(ParticleTypeId type) const;

  ParticleSystemId system_create(double depth = 0);
  void system_depth(ParticleSystemId system, double depth);
  void system_clear(ParticleSystemId system);  // every particle goes at once
  void system_free(ParticleSystemId system);
  bool system_exists(ParticleSystemId system) const;
  int count(ParticleSystemId system) const;  // live particles
  int count_all() const;
  int system_count() const;  // live systems

  // n particles born at once at a point, or each at its own uniform point of a rectangle;
  // a tint multiplies the type's colours (white types take the tint's colour).
  void burst(ParticleSystemId system, double x, double y, ParticleTypeId type, int n, Colour tint = c_white);
  void burst_area(ParticleSystemId system, double x0, double y0, double x1, double y1, ParticleTypeId type, int n,
                  Colour tint = c_white);

  // One frame: every particle ages, moves and grows; those at the end of their life go.
  void update();
  // Draws one system through the runtime's canvas (the draw hook does this).
  void draw(ParticleSystemId system);

  ParticleView particle(ParticleSystemId system, int index) const;

 private:
  struct TypeSlot {
    bool live = false;
    ParticleType type;
    // per frame: the table's per-second units divided once
    double size_grow, speed_grow, gravity_x, gravity_y;
    // the colour and alpha over the life in kLifeSteps steps, for drawing
    std::vector<Colour> colour_steps;
    std::vector<float> alpha_steps;
  };
  static constexpr int kLifeSteps = 256;
  // Structure of arrays: the update walks each field in order, dead particles are compacted
  // out in place, so the draw order stays the birth order.
  struct System {
    bool live = false;
    double depth = 0;
    std::vector<float> x, y, vx, vy, size;
    std::vector<std::int32_t> age, life, type;
    std::vector<Colour> tint;
    std::size_t n() const { return x.size(); }
    void clear();
    void resize(std::size_t n);
  };
  System* sys(ParticleSystemId s);
  const System* sys(ParticleSystemId s) const;
  void emit(System& s, ParticleTypeId type, double x, double y, Colour tint);

  Runtime& rt_;
  Random random_;
  int fps_;
  std::vector<TypeSlot> types_;
  std::vector<System> systems_;
  // Drawing buffers, reused from frame to frame.
  std::vector<Canvas::Square> squares_;
  std::vector<std::pair<SpriteId, Canvas::Copy>> images_;
  std::vector<Canvas::Copy> copies_;
};

}  // namespace plat
