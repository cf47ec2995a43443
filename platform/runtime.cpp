/*
 * Runs the game frame by frame: it calls the instances' handlers phase by phase, moves and draws
 * them, and changes rooms at the end of a frame. order_ owns the instances in creation order;
 * by_type_, by_id_, pending_deferred_ and draw_list_ hold bare pointers to the same objects.
 * Removal therefore just marks an instance as dying, and compact() frees it once a walk is over.
 * Handlers receive *host_, so host_ must be set before the first instance is created.
 */
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/ads.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/collision.h"
#include "platform/particles.h"

namespace plat {

Runtime::Runtime(std::vector<ObjectType> types, std::vector<Room> rooms, std::uint64_t launch_seed)
    : random(launch_seed), types_(std::move(types)), rooms_(std::move(rooms)) {
  by_type_.resize(types_.size());
  live_count_.assign(types_.size(), 0);
  collision_owned_ = std::make_unique<Collision>(*this);
  collision = collision_owned_.get();
  canvas_owned_ = std::make_unique<Canvas>(*this);
  canvas = canvas_owned_.get();
  set_audio(Audio::silent());
  particles_ = std::make_unique<Particles>(*this, launch_seed ^ 0x9E3779B97F4A7C15ull, display.frame_rate);
  particles = particles_.get();
  ads_ = std::make_unique<Ads>(*this);
  ads = ads_.get();
}

// The instances go first: what they own (a particle system, say) is freed while the services
// that made it still stand.
Runtime::~Runtime() {
  by_id_.clear();
  for (auto& list : by_type_) list.clear();
  pending_deferred_.clear();
  deferred_due_.clear();
  draw_list_.clear();
  draw_merged_.clear();
  order_.clear();
}

// Null gets the silent backend. The library and master gain carry over from the old one, so the
// backend can change mid-game; the plain pointer is renewed last because the assignment frees the
// old object.
void Runtime::set_audio(std::unique_ptr<Audio> a) {
  if (!a) a = Audio::silent();
  if (audio_) {
    a->set_library(audio_->library());
    a->set_master_gain(audio_->master_gain());
  }
  audio_ = std::move(a);
  audio = audio_.get();
}

// ---- instances -------------------------------------------------------------------------------

Instance& Runtime::instance_create(double x, double y, double depth, TypeId type) {
  const ObjectType& t = types_[static_cast<std::size_t>(type)];
  std::unique_ptr<Instance> owned = t.make();
  Instance& i = *owned;
  i.runtime_ = this;
  i.id = next_id_++;
  i.object_index = type;
  i.x = i.xstart = i.xprevious = x;
  i.y = i.ystart = i.yprevious = y;
  i.depth = depth;
  i.solid = t.solid;
  i.persistent_ = t.persistent;
  i.created_frame_ = frame_;
  // Growing order_ moves the unique_ptrs but not the instances, so the reference i and the
  // pointers in the other tables stay good.
  order_.push_back(std::move(owned));
  by_type_[static_cast<std::size_t>(type)].push_back(&i);
  by_id_[i.id] = &i;
  ++live_count_[static_cast<std::size_t>(type)];
  pending_deferred_.push_back(&i);
  present(i, true);
  i.create(*host_);
  return i;
}

void Runtime::present(Instance& inst, bool entering) {
  if (on_presence) on_presence(inst, entering);
}

// The mark is set before the handler runs, so an instance that destroys itself again inside
// destroy() returns at once instead of recursing.
void Runtime::destroy(Instance& inst) {
  if (inst.dying_) return;
  remove(inst);
  inst.destroy(*host_);
}

// Removal without the destroy handler. live_count_ holds active instances that are not dying; an
// inactive one was already subtracted by deactivate(), hence the check.
void Runtime::remove(Instance& inst) {
  if (inst.dying_) return;
  inst.dying_ = true;
  if (inst.active_) {
    --live_count_[static_cast<std::size_t>(inst.object_index)];
    present(inst, false);
  }
  needs_compact_ = true;
}

void Runtime::deactivate(Instance& inst) {
  if (inst.dying_ || !inst.active_) return;
  inst.active_ = false;
  --live_count_[static_cast<std::size_t>(inst.object_index)];
  present(inst, false);
}

void Runtime::activate(Instance& inst) {
  if (inst.dying_ || inst.active_) return;
  inst.active_ = true;
  ++live_count_[static_cast<std::size_t>(inst.object_index)];
  present(inst, true);
}

void Runtime::deactivate_type(TypeId type) {
  for (Instance* i : by_type_[static_cast<std::size_t>(type)]) deactivate(*i);
}

void Runtime::activate_type(TypeId type) {
  for (Instance* i : by_type_[static_cast<std::size_t>(type)]) activate(*i);
}

Instance* Runtime::find_any(InstanceId id) const {
  auto it = by_id_.find(id);
  // Dying instances stay in by_id_ until compact(), so they are filtered out here.
  return it == by_id_.end() || it->second->dying_ ? nullptr : it->second;
}

Instance* Runtime::find(InstanceId id) const {
  Instance* i = find_any(id);
  return i && i->active_ ? i : nullptr;
}

int Runtime::count(TypeId type) const {
  if (type < 0 || type >= static_cast<TypeId>(live_count_.size())) return 0;
  return live_count_[static_cast<std::size_t>(type)];
}

// Gives the oldest live one: new instances go to the end of the list and compact() keeps the
// order.
Instance* Runtime::first(TypeId type) const {
  for (Instance* i : by_type_[static_cast<std::size_t>(type)])
    if (i->live()) return i;
  return nullptr;
}

int Runtime::instance_count() const {
  int n = 0;
  for (int c : live_count_) n += c;
  return n;
}

// While walking_ is above 0 the work is put off with needs_compact_ still set, so a later call
// does it. order_ is emptied last, since the tests read dying_ from objects that must still exist.
void Runtime::compact() {
  if (!needs_compact_ || walking_ > 0) return;
  needs_compact_ = false;
  auto dead = [](Instance* i) { return i->dying_; };
  for (auto& list : by_type_) std::erase_if(list, dead);
  std::erase_if(pending_deferred_, dead);
  std::erase_if(draw_list_, [](const DrawEntry& e) { return e.inst && e.inst->dying_; });
  for (auto& owned : order_)
    if (owned->dying_) by_id_.erase(owned->id);
  std::erase_if(order_, [](const std::unique_ptr<Instance>& i) { return i->dying_; });
}

// ---- the frame -------------------------------------------------------------------------------

void Runtime::start() {
  started_ = true;
  enter_room(0);
}

void Runtime::run_frame() {
  if (ended_) return;
  audio->update(1.0 / std::max(1, display.frame_rate));
  // While an ad's card is up the game stands still and the input is the card's.
  if (ads->frame()) {
    if (drawing_enabled) {
      phase_ = Phase::Draw;
      canvas->begin_frame();
      canvas->begin_gui();
      phase_ = Phase::DrawGui;
      ads->draw_card(*canvas, display.window_w, display.window_h);
      canvas->end_frame();
    }
    phase_ = Phase::None;
    if (!ads->card_up()) input.forget_pointers();
    // Nothing below runs, so frame_ stands still and a waiting transition stays waiting.
    return;
  }
  ++frame_;
  particles->update();
  for (auto& i : order_) {
    i->xprevious = i->x;
    i->yprevious = i->y;
  }
  run_phase(Phase::BeginStep, &Instance::begin_step);
  run_deferred();
  run_phase(Phase::Step, &Instance::step);
  run_motion();
  run_phase(Phase::EndStep, &Instance::end_step);
  run_draw();
  run_async();
  phase_ = Phase::None;
  // Last in the frame, when no phase is walking order_, as leaving a room frees instances.
  apply_transition();
}

// n is fixed before the loop, so an instance created here first takes part in a later phase.
// Access is by index because creation can move order_'s storage; live() is asked each turn because
// an earlier handler may have removed the instance.
void Runtime::run_phase(Phase p, void (Instance::*handler)(Game&)) {
  phase_ = p;
  const std::size_t n = order_.size();
  for (std::size_t k = 0; k < n; ++k) {
    Instance* i = order_[k].get();
    if (i->live()) (i->*handler)(*host_);
  }
  compact();
}

void Runtime::run_deferred() {
  phase_ = Phase::Deferred;
  // Only those created before this frame began; the rest wait for the next frame.
  deferred_due_.clear();
  std::size_t kept = 0;
  for (Instance* i : pending_deferred_) {
    if (i->dying_) continue;
    // An instance made in frame 7 fails 7 < 7 and waits for frame 8; an inactive one waits until
    // it is active again. Writing at kept is harmless, since it never passes the entry being read.
    if (i->created_frame_ < frame_ && i->active_)
      deferred_due_.push_back(i);
    else
      pending_deferred_[kept++] = i;
  }
  pending_deferred_.resize(kept);
  // Walked from a separate list, because a deferred handler may create instances, which adds to
  // pending_deferred_.
  for (Instance* i : deferred_due_) {
    if (!i->live()) continue;
    i->deferred_done_ = true;
    i->deferred(*host_);
  }
  compact();
}

void Runtime::run_motion() {
  phase_ = Phase::Motion;
  for (auto& owned : order_) {
    Instance& i = *owned;
    if (!i.live()) continue;
    // Friction brings speed towards 0 from either side and stops there: speed 0.3 with friction
    // 0.5 gives 0, not -0.2.
    if (i.friction != 0 && i.speed != 0) {
      if (i.speed > 0)
        i.speed = std::max(0.0, i.speed - i.friction);
      else
        i.speed = std::min(0.0, i.speed + i.friction);
    }
    if (i.gravity != 0) i.motion_add(i.gravity_direction, i.gravity);
    if (i.speed != 0) {
      i.x += i.hspeed();
      i.y += i.vspeed();
    }
    // Animation runs in real frames, also while the world stands still.
    if (i.image_speed != 0) {
      i.image_index += i.image_speed * sprites.get(i.sprite_index).speed;
      const double n = sprites.frame_count(i.sprite_index);
      // Wraps both ways: with 4 frames, 5.5 becomes 5.5 - 1 * 4 = 1.5, and -0.5 becomes -0.5 + 1 *
      // 4 = 3.5.
      if (i.image_index >= n || i.image_index < 0) i.image_index -= std::floor(i.image_index / n) * n;
    }
  }
}

void Runtime::run_draw() {
  phase_ = Phase::Draw;
  // Read once, so that begin_frame, begin_gui and end_frame stay paired if a handler changes
  // drawing_enabled. Instances' draw handlers run with drawing off too; the hooks do not.
  const bool drawing = drawing_enabled;
  if (drawing) canvas->begin_frame();
  order_draw_list();
  // By index: a handler may set a hook, which adds nothing to this frame's list.
  for (std::size_t k = 0; k < draw_list_.size(); ++k) {
    const DrawEntry e = draw_list_[k];
    if (e.inst) {
      if (e.inst->live()) e.inst->draw(*host_);
    } else {
      auto it = hooks_.find(static_cast<int>(e.tie - kHookTie));
      if (it != hooks_.end() && drawing_enabled) it->second.draw();
    }
  }
  phase_ = Phase::DrawEnd;
  // Instances removed during draw are skipped by live() and are still in memory, as compact()
  // comes after this pass.
  for (std::size_t k = 0; k < draw_list_.size(); ++k)
    if (Instance* i = draw_list_[k].inst; i && i->live()) i->draw_end(*host_);
  compact();
  if (drawing) canvas->begin_gui();
  run_phase(Phase::DrawGui, &Instance::draw_gui);
  if (drawing) canvas->end_frame();
}

// Sorts by depth, largest first, so smaller depths paint over larger ones; at equal depths
// instances go by id, the older first.
void Runtime::order_draw_list() {
  // Last frame's entries that still draw, at their depths now.
  std::size_t kept = 0;
  for (std::size_t k = 0; k < draw_list_.size(); ++k) {
    DrawEntry e = draw_list_[k];
    if (e.inst) {
      if (!e.inst->live() || !e.inst->visible) {
        // Without this the loop over order_ below would not list the instance again once it is
        // visible.
        e.inst->draw_listed_ = false;
        continue;
      }
      e.depth = e.inst->depth;
    } else {
      continue;  // the hooks, few, are placed afresh below
    }
    draw_list_[kept++] = e;
  }
  draw_list_.resize(kept);
  // Every entry has its own tie, so the order is one and the same whichever sort finds it. Last
  // frame's entries are put right by an insertion sort while little has moved (a full sort once
  // that costs too much); the newcomers are sorted apart and merged in.
  auto before = [](const DrawEntry& a, const DrawEntry& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.tie < b.tie;
  };
  // Counts single moves: 100 kept entries allow 464 before the full sort takes over.
  std::size_t budget = 4 * kept + 64;
  for (std::size_t k = 1; k < kept; ++k) {
    const DrawEntry e = draw_list_[k];
    std::size_t j = k;
    while (j > 0 && before(e, draw_list_[j - 1])) {
      draw_list_[j] = draw_list_[j - 1];
      --j;
      if (--budget == 0) break;
    }
    // Put down even when the budget has run out, or std::sort would work on a list with one entry
    // doubled and this one lost.
    draw_list_[j] = e;
    if (budget == 0) {
      std::sort(draw_list_.begin(), draw_list_.end(), before);
      break;
    }
  }
  // Those that draw from this frame on.
  for (auto& owned : order_) {
    Instance* i = owned.get();
    if (i->live() && i->visible && !i->draw_listed_) {
      i->draw_listed_ = true;
      draw_list_.push_back({i->depth, i, i->id});
    }
  }
  for (const auto& [key, hook] : hooks_) draw_list_.push_back({hook.depth, nullptr, kHookTie + static_cast<std::uint64_t>(key)});
  if (draw_list_.size() == kept) return;
  // Taken after the pushes, which may move the storage. Kept depths 10, 5 and newcomers 7, 2 merge
  // into 10, 7, 5, 2.
  const auto middle = draw_list_.begin() + static_cast<std::ptrdiff_t>(kept);
  std::sort(middle, draw_list_.end(), before);
  draw_merged_.resize(draw_list_.size());
  std::merge(draw_list_.begin(), middle, middle, draw_list_.end(), draw_merged_.begin(), before);
  draw_list_.swap(draw_merged_);
}

void Runtime::run_async() {
  phase_ = Phase::Async;
  while (!async_queue_.empty()) {
    // Moved out and popped before delivery, so a handler may queue another event, which is
    // delivered in this same loop. Instances created by a handler miss the current event but can
    // get the next.
    AsyncEvent e = std::move(async_queue_.front());
    async_queue_.pop_front();
    const std::size_t n = order_.size();
    for (std::size_t k = 0; k < n; ++k) {
      Instance* i = order_[k].get();
      if (i->live()) i->async(*host_, e);
    }
  }
  compact();
}

// Replaces a hook that has the same key. Called during draw, a new key or depth counts from the
// next frame.
void Runtime::set_draw_hook(int key, double depth, std::function<void()> draw) {
  Hook& h = hooks_[key];
  h.depth = depth;
  h.draw = std::move(draw);
}

void Runtime::clear_draw_hook(int key) { hooks_.erase(key); }

// ---- rooms -----------------------------------------------------------------------------------

void Runtime::room_goto(RoomId r) {
  // Requests are ranked: a room change yields to a waiting game restart or end, a game restart
  // yields to the end, and game_end() overrides all. Between room changes the last call wins.
  if (transition_.kind == Transition::GameEnd || transition_.kind == Transition::GameRestart) return;
  transition_ = {Transition::Goto, r};
}

void Runtime::room_restart() {
  if (transition_.kind == Transition::GameEnd || transition_.kind == Transition::GameRestart) return;
  transition_ = {Transition::Restart, room_};
}

void Runtime::game_restart() {
  if (transition_.kind == Transition::GameEnd) return;
  transition_ = {Transition::GameRestart, 0};
}

void Runtime::game_end() { transition_ = {Transition::GameEnd, 0}; }

void Runtime::request_quit() {
  if (on_quit_request)
    on_quit_request();
  else
    game_end();
}

void Runtime::apply_transition() {
  Transition t = transition_;
  // Cleared before the handlers run, so a room change asked for in room_end, room_start or the
  // room's code is kept for the end of the next frame.
  transition_ = {};
  switch (t.kind) {
    case Transition::None:
      return;
    case Transition::Goto:
      leave_room();
      enter_room(t.target);
      return;
    case Transition::Restart:
      leave_room();
      enter_room(room_);
      return;
    // Ending or restarting the game: the room's exit, then the game-end handlers of every
    // instance (the room's own too: they free what they hold), then everything goes.
    case Transition::GameRestart:
      leave_room(false);
      end_all_for_restart();
      enter_room(0);
      return;
    case Transition::GameEnd:
      leave_room(false);
      end_all_for_restart();
      ended_ = true;
      return;
  }
}

// Passing false removes nobody, so that game_end can still reach the room's own instances. Those
// created by a room_end handler get no room_end themselves.
void Runtime::leave_room(bool remove_room_instances) {
  phase_ = Phase::RoomEnd;
  const std::size_t n = order_.size();
  for (std::size_t k = 0; k < n; ++k) {
    Instance* i = order_[k].get();
    if (i->live()) i->room_end(*host_);
  }
  // The room's own instances go without their destroy handlers.
  if (remove_room_instances)
    for (auto& owned : order_)
      if (!owned->persistent_) remove(*owned);
  canvas->room_left();
  compact();
  phase_ = Phase::None;
}

void Runtime::end_all_for_restart() {
  phase_ = Phase::GameEnd;
  const std::size_t n = order_.size();
  for (std::size_t k = 0; k < n; ++k) {
    Instance* i = order_[k].get();
    if (i->live()) i->game_end(*host_);
  }
  // Persistent ones go as well, and those a game_end handler has just created. next_id_ is not
  // reset, so ids are not reused after a restart.
  for (auto& owned : order_) remove(*owned);
  compact();
  async_queue_.clear();
  phase_ = Phase::None;
}

void Runtime::enter_room(RoomId r) {
  room_ = r;
  const Room& info = rooms_[static_cast<std::size_t>(r)];
  room_width = info.width;
  room_height = info.height;
  phase_ = Phase::RoomStart;
  if (info.code) info.code(*host_);
  // Residents first (they were made earlier), then what the entry creates, each once.
  for (std::size_t k = 0; k < order_.size(); ++k) {
    Instance* i = order_[k].get();
    if (i->live()) i->room_start(*host_);
  }
  compact();
  phase_ = Phase::None;
}

// ---- determinism -----------------------------------------------------------------------------

std::uint64_t Runtime::state_hash() const {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t k = 0; k < n; ++k) h = (h ^ p[k]) * 1099511628211ull;
  };
  auto mixd = [&](double v) { mix(&v, sizeof v); };
  mix(&frame_, sizeof frame_);
  mix(&room_, sizeof room_);
  const std::uint64_t r = random.state_hash();
  mix(&r, sizeof r);
  for (auto& owned : order_) {
    const Instance& i = *owned;
    // Left out, so the hash does not depend on whether compact() has already run; inactive
    // instances are included.
    if (i.dying_) continue;
    mix(&i.id, sizeof i.id);
    mix(&i.object_index, sizeof i.object_index);
    mixd(i.x);
    mixd(i.y);
    mixd(i.speed);
    mixd(i.direction);
    mixd(i.depth);
    mixd(i.image_index);
    mix(&i.sprite_index, sizeof i.sprite_index);
  }
  return h;
}

}  // namespace plat
