#pragma once
// The base of every object type: the built-in fields and the event handlers.
// A game type derives from Instance, overrides the handlers it has, and adds its own fields.
#include "platform/async_event.h"
#include "platform/types.h"

namespace plat {

class Runtime;

class Instance {
 public:
  virtual ~Instance() = default;

  // Event handlers, in the order the frame calls them. Each runs on live, active instances only.
  virtual void create(Game&) {}
  virtual void begin_step(Game&) {}
  virtual void deferred(Game&) {}  // once, one frame after creation, after that frame's begin step
  virtual void step(Game&) {}
  virtual void end_step(Game&) {}
  virtual void draw(Game&) { draw_self(); }  // without a handler an instance draws its sprite
  virtual void draw_end(Game&) {}
  virtual void draw_gui(Game&) {}
  virtual void room_start(Game&) {}
  virtual void room_end(Game&) {}
  virtual void game_end(Game&) {}
  virtual void destroy(Game&) {}
  virtual void async(Game&, const AsyncEvent&) {}

  // Identity, set by the runtime before create runs.
  InstanceId id = noone;
  TypeId object_index = no_type;

  // Built-in fields.
  double x = 0, y = 0;
  double xstart = 0, ystart = 0;
  double xprevious = 0, yprevious = 0;  // position at the start of the frame
  double speed = 0, direction = 0;      // px per frame, degrees counter-clockwise, y down
  double gravity = 0, gravity_direction = 270;
  double friction = 0;
  double depth = 0;  // larger depths draw first
  SpriteId sprite_index = no_sprite;
  SpriteId mask_index = no_sprite;  // no_sprite: the mask of sprite_index
  double image_index = 0, image_speed = 1;
  double image_xscale = 1, image_yscale = 1, image_angle = 0;
  Colour image_blend = c_white;
  double image_alpha = 1;
  bool visible = true;
  bool solid = false;  // copied from the type at creation

  // hspeed and vspeed are the components of speed and direction.
  double hspeed() const;
  double vspeed() const;
  void set_hspeed(double h);
  void set_vspeed(double v);
  void motion_set(double dir, double spd) { direction = dir; speed = spd; }
  void motion_add(double dir, double spd);

  // The runtime this instance lives in, and shortcuts into it.
  Runtime& rt() const { return *runtime_; }
  void instance_destroy();  // runs the destroy handler now; removal follows the current handler
  void draw_self();         // the instance's sprite with its fields

  // Lifecycle flags, kept by the runtime.
  bool dying() const { return dying_; }
  bool active() const { return active_; }
  bool live() const { return !dying_ && active_; }

 private:
  friend class Runtime;
  friend class Collision;
  Runtime* runtime_ = nullptr;
  std::uint64_t created_frame_ = 0;
  bool dying_ = false;
  bool active_ = true;
  bool deferred_done_ = false;
  bool persistent_ = false;
  bool draw_listed_ = false;  // in the runtime's kept draw order
  // Where the collision index keeps this instance (-1: nowhere), and whether it ever did.
  int grid_slot_ = -1;
  bool grid_seen_ = false;
};

}  // namespace plat
