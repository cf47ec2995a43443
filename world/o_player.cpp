/*
 * Runs the character's whole frame in end_step: timers, firing, the hp comparison, regeneration,
 * walking, wall contact, pick-ups and finally death. Whatever changed _hp since the last frame is
 * shown by holding it against _hp_prev, so that field may only be renewed after feedback has read
 * it. Walking has to come before the wall test and the wall test before the touches, so that
 * things are collected from the corrected position. While g._gameover is set, end_step stops after
 * the timers and the sound listener.
 */
#include "world/o_player.h"

#include <cmath>
#include <string>

#include "assets/names.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/scr_monolog.h"
#include "core/scr_trace.h"
#include "interface/window_gameover.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/collision.h"
#include "platform/math.h"
#include "weapons/weapon_object.h"
#include "world/o_astrolog.h"
#include "world/o_bonus.h"
#include "world/o_chest.h"
#include "world/o_dmg_area_bonus.h"
#include "world/o_gold.h"
#include "world/o_guide.h"
#include "world/o_musician.h"
#include "world/o_photographer.h"
#include "world/o_programmer.h"
#include "world/o_trader.h"
#include "world/o_trap.h"
#include "world/o_velna.h"
#include "world/o_wall.h"
#include "world/scr_effects.h"

namespace {

// Red sits in the lowest byte of a colour: 255 is full red, and 32768 is 128 × 256, a half-bright
// green.
constexpr plat::Colour kRed = 255;
constexpr plat::Colour kGreen = 32768;
constexpr double kHurtTintFrames = 6;  // 0.2 s of red after a loss
constexpr double kRegenFrames = 30;    // one regeneration tick a second
constexpr double kHeartHp = 25;

}  // namespace

void o_player::create(Game& g) {
  g.rt.audio->set_listener_orientation(0, 1, 0, 0, 0, 1);
  _alarm[static_cast<std::size_t>(kWeaponCount - 1)] = 0;  // one firing timer per weapon, all at 0
  _hp_base = 100 * g._hp_up;
  _hp_max = _hp_base * g.buff[buff_hp_max];
  _hp = _hp_max;
  _hp_prev = _hp;
  _hp_reg_timer = 0;
  _move = 0;
  _dmg_timer = 0;
  _speed = kBaseSpeed * g._speed_up;
  sprite_index = spr::s_hero_0;
  image_speed = 0;
}

// Death is tested last, so a heart or a regeneration tick can still save the character: at -10 hp,
// a heart picked up in the same end step gives 15 and the run goes on.
void o_player::end_step(Game& g) {
  // 1.
  scr_alarm_count(g, _alarm);
  g.rt.audio->set_listener(x, y, 0);
  // 2. Dead: standing still until the revive or the end of the room.
  if (truth(g._gameover)) {
    // Without this the runtime would go on carrying the body along its last mouse or joystick
    // direction.
    speed = 0;
    image_blend = plat::c_white;
    return;
  }
  // 3.
  fire_weapons(g);
  // 4. to 9.
  _dmg_timer -= g.game_speed;
  // Capped before the comparison, so a gain above the maximum shows no number and a lowered
  // maximum leaves _hp equal to _hp_max, the case feedback passes over.
  if (_hp > _hp_max) _hp = _hp_max;
  feedback(g);
  // Taken before regeneration and pick-ups, so what those add shows in the next end step, netted
  // against any damage dealt in between.
  _hp_prev = _hp;
  image_blend = truth(_dmg_timer) ? kRed : plat::c_white;
  // 10.
  regenerate(g);
  // 11.
  if (g._os == 0) desktop_controls(g);
  // 12. Walking by keys alone leaves the runtime's speed at 0: the character then faces right.
  if (truth(_move)) {
    image_speed = 0.25;
    const double h = hspeed();
    image_xscale = h > 0 ? 1 : (h < 0 ? -1 : 1);
  } else {
    image_speed = 0;
    image_index = 0;
  }
  // 13.
  slide_along_walls(g);
  // 14.
  touches(g);
  // 15.
  if (_hp > _hp_max) _hp = _hp_max;
  // 16.
  if (num_le(_hp, 0)) die(g);
}

// Every owned weapon whose timer has run out fires once: its object is made where the row says,
// and told how many copies its chain may make.
void o_player::fire_weapons(Game& g) {
  const int rows = static_cast<int>(g.weapon_array.size());
  for (int i = 0; i < rows && i < kWeaponCount; ++i) {
    // The reference is still read after instance_create, so nothing that runs during that creation
    // may resize g.weapon_array.
    const weapon_entry& w = g.weapon_array[static_cast<std::size_t>(i)];
    const auto slot = static_cast<std::size_t>(i);
    if (w.run_state != kWeaponOwned || !_alarm.ran_out(slot)) continue;
    // The period is in seconds: 2 s with a cooldown factor of 0.5 gives 30 frames. The timer is
    // rewound even when the row has no object to make.
    _alarm[slot] = w.period * 30 * g.buff[buff_cooldown];
    if (w.area_object == plat::no_type) continue;
    plat::Instance& made = g.rt.instance_create(x + w.spawn_dx, y + w.spawn_dy, w.spawn_depth, w.area_object);
    // The cast holds only for weapon types, hence the test. The count is written after the
    // object's create has run, so create can't rely on it.
    if (g.weapon_world.is_weapon(w.area_object))
      static_cast<WeaponObject&>(made)._count_max = w.count + g.buff[buff_count];
  }
}

// What was gained and lost since the last end step: a green or red number, particles, a sound.
void o_player::feedback(Game& g) {
  if (_hp_prev < _hp) {
    scr_monolog(g, *this, std::string("+").append(number_text(_hp - _hp_prev)), kGreen);
    const plat::Box box = g.rt.collision->bbox(*this);
    for (int k = 0; k < 15; ++k) {
      const double px = g.rt.random.random_range(box.left, box.right);
      const double py = g.rt.random.random_range(box.top, box.bottom);
      scr_pt_burst(g, static_cast<int>(g.rt.random.irandom(1)), px, py, pt::pt_heal_0, 1);
    }
  }
  // A loss that only brings _hp down to a lowered maximum shows nothing.
  if (_hp_prev > _hp && !num_eq(_hp, _hp_max)) {
    scr_monolog(g, *this, std::string("-").append(damage_text(_hp_prev - _hp)), kRed);
    _dmg_timer = kHurtTintFrames;
    if (!g.rt.audio->is_playing(snd::snd_player_dmg_0))
      scr_sound_at(g, snd::snd_player_dmg_0, x, y, 1, g.rt.random.random_range(0.8, 1.2));
  }
}

// The timer starts at 0, so the first tick falls in the first frame. A world at speed 0 doesn't
// count it down, which also stops the healing.
void o_player::regenerate(Game& g) {
  _hp_reg_timer -= g.game_speed;
  if (_hp_reg_timer > 0) return;
  _hp_reg_timer = kRegenFrames;
  _hp += g.buff[buff_hp_regen] + g._hp_reg_up;
}

void o_player::desktop_controls(Game& g) {
  _move = 0;
  const plat::Input& in = g.rt.input;
  const double step = _speed * g.buff[buff_speed] * g.game_speed;
  if (!in.key_held(plat::Key::Rmb)) {
    // Each key moves by itself: two keys walk diagonally by a full step on both axes.
    if (in.key_held(plat::Key::W)) { y -= step; _move = 1; }
    if (in.key_held(plat::Key::S)) { y += step; _move = 1; }
    if (in.key_held(plat::Key::A)) { x -= step; _move = 1; }
    if (in.key_held(plat::Key::D)) { x += step; _move = 1; }
    // Clears the speed a mouse walk left behind, or the runtime would add it to the keys' motion.
    // The direction stays as it was, and the spawner reads it to decide what lies ahead.
    speed = 0;
    return;
  }
  // The mouse: its window position seen through the view.
  const plat::View& v = g.rt.canvas->view;
  const plat::Pointer& mouse = in.pointer(0);
  // A window size of 0 is replaced by 1 to avoid dividing by zero. With a view 640 wide in a
  // window of 1280, the mouse at 320 lies 160 px into the view.
  const double ww = g.rt.display.window_w > 0 ? g.rt.display.window_w : 1;
  const double wh = g.rt.display.window_h > 0 ? g.rt.display.window_h : 1;
  const double mx = v.x + mouse.x * (v.w > 0 ? v.w / ww : 1);
  const double my = v.y + mouse.y * (v.h > 0 ? v.h / wh : 1);
  _move = 1;
  speed = step;
  direction = plat::point_direction(x, y, mx, my);
}

// The character slides along a wall: only the part of this frame's motion that ran into it is undone.
void o_player::slide_along_walls(Game& g) {
  // Going from (100, 50) to (103, 53) against a wall on the right, the spot (100, 53) is free, so
  // only x goes back. Undoing x is tried first, then y, then both.
  plat::Collision& c = *g.rt.collision;
  if (!c.meeting(*this, x, y, obj::o_wall)) return;
  if (!c.meeting(*this, xprevious, y, obj::o_wall)) {
    x = xprevious;
  } else if (!c.meeting(*this, x, yprevious, obj::o_wall)) {
    y = yprevious;
  } else {
    x = xprevious;
    y = yprevious;
  }
  c.moved(*this);
}

void o_player::touches(Game& g) {
  // The touched instances are gathered before any is acted on, because the actions destroy and
  // create instances; live() skips one that an earlier action ended. All calls share touched_, so
  // an action must not start another each_touched.
  plat::Collision& c = *g.rt.collision;
  auto each_touched = [&](plat::TypeId type, auto&& act) {
    touched_.clear();
    c.all_meeting(*this, x, y, type, touched_);
    for (plat::Instance* i : touched_)
      if (i->live()) act(*i);
    touched_.clear();
  };
  auto sound = [&](plat::SoundId s, double pitch) { scr_sound(g, s, pitch); };

  each_touched(obj::o_trader, [&](plat::Instance& i) {
    auto& trader = static_cast<o_trader&>(i);
    if (!truth(trader._trade)) return;
    g._trade = 1;
    trader._alarm[0] = 30;  // the touch rests for 1 s
    sound(snd::snd_trader_0, 1);
  });
  each_touched(obj::o_astrolog, [&](plat::Instance& i) {
    g._astrolog = 1;
    i.instance_destroy();
    sound(snd::snd_astrolog_0, 1);
  });
  // These five stay in the world, so their flags are simply set again on each frame of contact.
  // The counters further down need the thing destroyed or marked to count it once.
  each_touched(obj::o_musician, [&](plat::Instance&) { g._musician = 1; });
  each_touched(obj::o_velna, [&](plat::Instance&) { g._velna = 1; });
  each_touched(obj::o_programmer, [&](plat::Instance&) { g._programmer = 1; });
  each_touched(obj::o_photographer, [&](plat::Instance&) { g._photographer = 1; });
  each_touched(obj::o_guide, [&](plat::Instance&) { g._guide = 1; });
  each_touched(obj::o_chest, [&](plat::Instance& i) {
    // Type 0 adds 1 and type 2 adds 3, while _chests counts the chests themselves.
    g._chest += 1 + static_cast<o_chest&>(i)._type;
    g._chests += 1;
    i.instance_destroy();
    sound(snd::snd_chest_0, g.rt.random.random_range(0.9, 1.1));
  });
  each_touched(obj::o_gold, [&](plat::Instance& i) {
    g._gold += 1;
    g._gold_current += 1;
    g._gold_by_mobs += 1;
    i.instance_destroy();
    sound(snd::snd_gold_pick_0, g.rt.random.random_range(0.9, 1.1));
  });
  each_touched(obj::o_bonus, [&](plat::Instance& i) {
    // A bonus of a type other than 0 and 2 is left lying.
    const double type = static_cast<o_bonus&>(i)._type;
    if (num_eq(type, 0)) {
      // May pass the maximum for a moment: 90 of 100 becomes 115, end_step cuts it to 100, and the
      // next frame shows +10.
      _hp += kHeartHp;
      g._bonus_hearts += 1;
      i.instance_destroy();
      sound(snd::snd_bonus_0_pick_0, 5);
    } else if (num_eq(type, 2)) {
      g.rt.create<o_dmg_area_bonus>(x, y, 0);
      g._bonus_skulls += 1;
      i.instance_destroy();
      sound(snd::snd_bonus_2_pick_0, 0.7);
    }
  });
  each_touched(obj::o_trap, [&](plat::Instance& i) {
    auto& rune = static_cast<o_trap&>(i);
    if (truth(rune._active)) return;
    rune._active = 1;
    g._runes += 1;
  });
}

void o_player::die(Game& g) {
  if (!truth(g._gameover)) {
    g._death += 1;
    g._gameover = 1;
    // Has to come before the two game-over sounds, which it would otherwise cut off.
    g.rt.audio->stop_all();
    scr_sound(g, snd::snd_gameover_0, 0.7);
    scr_sound(g, snd::snd_gameover_1, 0.7);
    scr_hud_gameover_open(g);
    sprite_index = spr::s_wall_0_1;
    image_speed = 0;
    image_index = static_cast<double>(g.rt.random.irandom(99));
  }
  image_xscale = 2;
  image_yscale = 2;
}

void o_player::draw(Game& g) {
  // A character lower on the screen gets a smaller depth and is drawn in front: y 200 gives -200,
  // over an actor at -100.
  depth = -y;
  scr_move_draw_trace(g, *this, 7, 0.5);
  draw_self();
}
