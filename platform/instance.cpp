/*
 * Converts between an instance's stored speed and direction and its horizontal and vertical parts,
 * and hands destruction and drawing to the runtime.
 */
#include "platform/instance.h"

#include <cmath>

#include "platform/math.h"
#include "platform/runtime.h"

namespace plat {

double Instance::hspeed() const { return lengthdir_x(speed, direction); }
double Instance::vspeed() const { return lengthdir_y(speed, direction); }

// Parts of 3 and 4 give a speed of 5. When both are zero the old direction stays, since a zero
// vector has none.
static void set_components(Instance& i, double h, double v) {
  i.speed = std::hypot(h, v);
  if (h != 0 || v != 0) i.direction = point_direction(0, 0, h, v);
}

void Instance::set_hspeed(double h) { set_components(*this, h, vspeed()); }
void Instance::set_vspeed(double v) { set_components(*this, hspeed(), v); }

void Instance::motion_add(double dir, double spd) {
  set_components(*this, hspeed() + lengthdir_x(spd, dir), vspeed() + lengthdir_y(spd, dir));
}

void Instance::instance_destroy() { runtime_->destroy(*this); }

void Instance::draw_self() {
  if (runtime_->draw_instance && runtime_->drawing_enabled) runtime_->draw_instance(*this);
}

}  // namespace plat
