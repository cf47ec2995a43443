#pragma once
// The 2D game runtime: object types and instances, rooms, the fixed 30 fps frame and its
// phases, and the services every handler may call (random numbers, the clock, save files,
// input, display, sprites). Game rules never live here; the game supplies its object types
// and rooms as tables and receives every event with its Game.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/async_event.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/instance.h"
#include "platform/random.h"
#include "platform/saver.h"
#include "platform/sprite.h"

namespace plat {

class Canvas;
class Collision;
class Audio;
class Particles;
class Ads;

struct ObjectType {
  const char* name;
  bool persistent;  // a resident: survives room changes
  bool solid;       // blocks the push-out queries
  std::unique_ptr<Instance> (*make)();
};

struct Room {
  const char* name;
  double width, height;
  void (*code)(Game&);  // the room's entry code, run before the room-start events; may be null
};

enum class Phase { None, BeginStep, Deferred, Step, Motion, EndStep, Draw, DrawEnd, DrawGui, Async, RoomStart, RoomEnd, GameEnd };

class Runtime {
 public:
  Runtime(std::vector<ObjectType> types, std::vector<Room> rooms, std::uint64_t launch_seed = 1);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  void set_host(Game* game) { host_ = game; }

  // ---- the frame -------------------------------------------------------------------------
  void start();      // enters the first room: its code, then the room-start events
  void run_frame();  // one whole frame: every phase, then any room change asked for
  std::uint64_t frame() const { return frame_; }
  Phase phase() const { return phase_; }
  bool ended() const { return ended_; }

  // ---- instances -------------------------------------------------------------------------
  // Creates an instance and runs its create handler at once, inside this call.
  Instance& instance_create(double x, double y, double depth, TypeId type);
  template <class T>
  T& create(double x, double y, double depth = 0) {
    return static_cast<T&>(instance_create(x, y, depth, T::kind));
  }

  // Runs the destroy handler at once; the instance leaves play when the current handler
  // returns. Destroying an instance that is already being destroyed does nothing.
  void destroy(Instance& inst);
  // Takes the instance out of the game without its destroy handler.
  void remove(Instance& inst);
  // Takes an instance out of play (no events, not drawn, not found, not counted) and back.
  void deactivate(Instance& inst);
  void activate(Instance& inst);
  void deactivate_type(TypeId type);
  void activate_type(TypeId type);

  // Lookups answer nullptr for a gone, dying or inactive id.
  Instance* find(InstanceId id) const;
  template <class T>
  T* find(InstanceId id) const {
    Instance* i = find(id);
    return i && i->object_index == T::kind ? static_cast<T*>(i) : nullptr;
  }
  Instance* find_any(InstanceId id) const;  // inactive instances included
  bool exists(InstanceId id) const { return find(id) != nullptr; }
  bool type_exists(TypeId type) const { return count(type) > 0; }
  int count(TypeId type) const;
  Instance* first(TypeId type) const;
  template <class T>
  T* first() const {
    return static_cast<T*>(first(T::kind));
  }
  // Calls f on every live instance of the type in creation order. Instances created during
  // the walk are not visited; destroyed ones are skipped from then on.
  template <class F>
  void each(TypeId type, F&& f) {
    auto& list = by_type_[static_cast<std::size_t>(type)];
    const std::size_t n = list.size();
    ++walking_;
    for (std::size_t i = 0; i < n; ++i)
      if (list[i]->live()) f(*list[i]);
    --walking_;
  }
  template <class T, class F>
  void each(F&& f) {
    each(T::kind, [&](Instance& i) { f(static_cast<T&>(i)); });
  }
  // Every instance of the type in creation order, inactive ones included (for reactivation).
  const std::vector<Instance*>& all_of(TypeId type) const { return by_type_[static_cast<std::size_t>(type)]; }
  int instance_count() const;  // every live instance
  const ObjectType& type_info(TypeId type) const { return types_[static_cast<std::size_t>(type)]; }
  int type_count() const { return static_cast<int>(types_.size()); }

  // ---- rooms -----------------------------------------------------------------------------
  RoomId room() const { return room_; }
  const Room& room_info(RoomId r) const { return rooms_[static_cast<std::size_t>(r)]; }
  double room_width = 0, room_height = 0;
  // These take effect between frames; the handler that asks goes on to its end.
  void room_goto(RoomId r);
  void room_restart();
  void game_restart();
  void game_end();
  // The window was closed or the desktop asked the app to quit: the game decides the path.
  void request_quit();
  std::function<void()> on_quit_request;

  // ---- drawing order ---------------------------------------------------------------------
  // Something that is not an instance (a particle system) drawn at a depth among them.
  // Keys are 0 or more; at equal depth hooks draw after the instances.
  void set_draw_hook(int key, double depth, std::function<void()> draw);
  void clear_draw_hook(int key);
  bool drawing_enabled = true;  // headless runs may skip the pixels; handlers still run

  // ---- asynchronous events ---------------------------------------------------------------
  // Delivered to every live instance's async handler at one fixed point of the frame,
  // after the GUI pass, in the order posted.
  void post_async(AsyncEvent e) { async_queue_.push_back(std::move(e)); }

  // ---- services --------------------------------------------------------------------------
  Random random;
  Clock clock;
  SaveFolder save;
  Saver saver{save};  // writes the folder's sets off the frame; ends (writing its last) before it
  Input input;
  Display display;
  Sprites sprites;
  Canvas* canvas = nullptr;        // drawing (platform/canvas.h); never null
  Collision* collision = nullptr;  // the spatial queries (platform/collision.h); never null
  // Owned by the runtime and never null: silent audio until a backend brings a device
  // (set_audio), the particle engine, the ads provider.
  Audio* audio = nullptr;
  Particles* particles = nullptr;
  Ads* ads = nullptr;
  void set_audio(std::unique_ptr<Audio> a);
  // The default look of an instance without a draw handler; set by the drawing layer.
  std::function<void(const Instance&)> draw_instance;
  // Told of every instance that enters or leaves play (the spatial index keeps up with it).
  std::function<void(Instance&, bool entering)> on_presence;

  // A hash of everything that moves, for determinism checks.
  std::uint64_t state_hash() const;

 private:
  struct Hook {
    double depth;
    std::function<void()> draw;
  };
  // The draw order, kept from frame to frame: depths move little between frames, so putting
  // last frame's order right is cheaper than sorting afresh. Larger depths first; at one depth
  // instances in creation order (by id), then hooks by key (tie above kHookTie).
  struct DrawEntry {
    double depth;
    Instance* inst;  // nullptr for a hook
    std::uint64_t tie;
  };
  static constexpr std::uint64_t kHookTie = 1ull << 63;
  struct Transition {
    enum Kind { None, Goto, Restart, GameRestart, GameEnd } kind = None;
    RoomId target = 0;
  };

  void run_phase(Phase p, void (Instance::*handler)(Game&));
  void run_deferred();
  void run_motion();
  void run_draw();
  void run_async();
  void apply_transition();
  void enter_room(RoomId r);
  void leave_room(bool remove_room_instances = true);
  void end_all_for_restart();
  void compact();
  void present(Instance& inst, bool entering);

  std::vector<ObjectType> types_;
  std::vector<Room> rooms_;
  Game* host_ = nullptr;

  std::vector<std::unique_ptr<Instance>> order_;        // creation order
  std::vector<std::vector<Instance*>> by_type_;          // creation order per type
  std::unordered_map<InstanceId, Instance*> by_id_;
  std::vector<Instance*> pending_deferred_;
  std::vector<Instance*> deferred_due_;
  std::vector<int> live_count_;
  bool needs_compact_ = false;
  int walking_ = 0;

  void order_draw_list();
  std::vector<DrawEntry> draw_list_, draw_merged_;
  std::unordered_map<int, Hook> hooks_;
  std::deque<AsyncEvent> async_queue_;

  std::unique_ptr<Collision> collision_owned_;
  std::unique_ptr<Canvas> canvas_owned_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Particles> particles_;
  std::unique_ptr<Ads> ads_;

  InstanceId next_id_ = 100001;
  std::uint64_t frame_ = 0;
  RoomId room_ = 0;
  Phase phase_ = Phase::None;
  Transition transition_;
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace plat
