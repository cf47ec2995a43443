/*
 * Turns mouse, finger and key events into state that is polled per frame. The mouse and finger
 * calls first settle which pointer an event belongs to, then pass it on to pointer_down(),
 * pointer_up() and pointer_move(). begin_frame() must run before a frame's events are fed, or it
 * would wipe their edges.
 */
#include "platform/input.h"

namespace plat {

void Input::begin_frame() {
  for (auto& p : pointers_) p.pressed = p.released = false;
  for (auto& k : keys_) k.pressed = k.released = false;
}

void Input::pointer_down(int i, double x, double y) {
  if (i < 0 || i >= kPointers) return;
  auto& p = pointers_[static_cast<std::size_t>(i)];
  p.x = x;
  p.y = y;
  // A repeated down while held is no new press. Down and up within one frame leave both edges set
  // and held false, so a quick tap is not lost.
  if (!p.held) p.pressed = true;
  p.held = true;
}

void Input::pointer_up(int i, double x, double y) {
  if (i < 0 || i >= kPointers) return;
  auto& p = pointers_[static_cast<std::size_t>(i)];
  p.x = x;
  p.y = y;
  if (p.held) p.released = true;
  p.held = false;
}

void Input::pointer_move(int i, double x, double y) {
  if (i < 0 || i >= kPointers) return;
  pointers_[static_cast<std::size_t>(i)].x = x;
  pointers_[static_cast<std::size_t>(i)].y = y;
}

void Input::key_down(Key k) {
  auto& s = keys_[idx(k)];
  if (!s.held) s.pressed = true;
  s.held = true;
}

void Input::key_up(Key k) {
  auto& s = keys_[idx(k)];
  if (s.held) s.released = true;
  s.held = false;
}

void Input::mouse_down(double x, double y) {
  if (!finger_owns_[0]) pointer_down(0, x, y);
}

void Input::mouse_up(double x, double y) {
  if (!finger_owns_[0]) pointer_up(0, x, y);
}

void Input::mouse_move(double x, double y) {
  if (!finger_owns_[0]) pointer_move(0, x, y);
}

int Input::finger_pointer(std::int64_t finger) const {
  // A slot keeps the id of a finger that has lifted, so the ownership flag has to be checked along
  // with the id.
  for (int i = 0; i < kPointers; ++i)
    if (finger_owns_[static_cast<std::size_t>(i)] && finger_[static_cast<std::size_t>(i)] == finger) return i;
  return -1;
}

void Input::finger_down(std::int64_t finger, double x, double y) {
  int p = finger_pointer(finger);
  // While the mouse holds pointer 0, the first finger gets 1. A finger that already has a pointer
  // keeps it, as the loop then does not run.
  for (int i = 0; p < 0 && i < kPointers; ++i)
    if (!finger_owns_[static_cast<std::size_t>(i)] && !(i == 0 && pointers_[0].held)) p = i;
  if (p < 0) return;
  finger_owns_[static_cast<std::size_t>(p)] = true;
  finger_[static_cast<std::size_t>(p)] = finger;
  pointer_down(p, x, y);
}

void Input::finger_up(std::int64_t finger, double x, double y) {
  const int p = finger_pointer(finger);
  if (p < 0) return;
  pointer_up(p, x, y);
  finger_owns_[static_cast<std::size_t>(p)] = false;
}

void Input::finger_move(std::int64_t finger, double x, double y) {
  if (const int p = finger_pointer(finger); p >= 0) pointer_move(p, x, y);
}

void Input::release_all() {
  for (int i = 0; i < kPointers; ++i)
    if (pointers_[static_cast<std::size_t>(i)].held)
      pointer_up(i, pointers_[static_cast<std::size_t>(i)].x, pointers_[static_cast<std::size_t>(i)].y);
  for (std::size_t k = 0; k < keys_.size(); ++k)
    if (keys_[k].held) key_up(static_cast<Key>(k));
  // Fingers still on the glass lose their pointers, so their later moves and lifts are ignored.
  finger_owns_.fill(false);
}

void Input::forget_pointers() {
  // Unlike release_all(), this raises no released edge and leaves the keys alone.
  for (auto& p : pointers_) p.pressed = p.held = p.released = false;
  finger_owns_.fill(false);
}

}  // namespace plat
