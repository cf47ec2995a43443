#pragma once
// What the player does with pointers and keys, as the game polls it inside its handlers.
// Pointer 0 is the mouse (left button) or the first finger: a finger that comes down while
// pointer 0 is free takes it, any other finger the lowest free pointer from 1 to 15.
// Edges (went down, released) hold for exactly one frame.
#include <array>
#include <cstdint>

namespace plat {

enum class Key { W, A, S, D, R, Esc, F11, Rmb, Count };

struct Pointer {
  bool pressed = false;   // went down in this frame
  bool held = false;      // is down now
  bool released = false;  // came up in this frame
  double x = 0, y = 0;    // GUI coordinates (window pixels)
};

class Input {
 public:
  static constexpr int kPointers = 16;

  const Pointer& pointer(int i) const { return pointers_[static_cast<std::size_t>(i)]; }
  bool key_held(Key k) const { return keys_[idx(k)].held; }
  bool key_pressed(Key k) const { return keys_[idx(k)].pressed; }
  bool key_released(Key k) const { return keys_[idx(k)].released; }

  // Fed by the backend (window events or a script), between frames.
  void begin_frame();  // clears the one-frame edges of the previous frame
  void pointer_down(int i, double x, double y);
  void pointer_up(int i, double x, double y);
  void pointer_move(int i, double x, double y);
  void key_down(Key k);
  void key_up(Key k);
  // The mouse (its left button and where it is) and the fingers, by the touch system's ids, on
  // the pointers they take as told above. A finger that takes no pointer (16 already down) is
  // ignored until it lifts; the mouse leaves pointer 0 alone while a finger holds it.
  void mouse_down(double x, double y);
  void mouse_up(double x, double y);
  void mouse_move(double x, double y);
  void finger_down(std::int64_t finger, double x, double y);
  void finger_up(std::int64_t finger, double x, double y);
  void finger_move(std::int64_t finger, double x, double y);
  void release_all();  // focus lost: nothing stays held
  // Something over the game (an ad's card) took the pointers: none is held any more, and
  // lifting a finger afterwards releases nothing.
  void forget_pointers();

 private:
  struct KeyState {
    bool pressed = false, held = false, released = false;
  };
  static std::size_t idx(Key k) { return static_cast<std::size_t>(k); }
  int finger_pointer(std::int64_t finger) const;  // -1: the finger holds none
  std::array<Pointer, kPointers> pointers_{};
  std::array<std::int64_t, kPointers> finger_{};
  std::array<bool, kPointers> finger_owns_{};  // the pointer is a finger's, not the mouse's
  std::array<KeyState, static_cast<std::size_t>(Key::Count)> keys_{};
};

}  // namespace plat
