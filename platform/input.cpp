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

void Input::release_all() {
  for (int i = 0; i < kPointers; ++i)
    if (pointers_[static_cast<std::size_t>(i)].held)
      pointer_up(i, pointers_[static_cast<std::size_t>(i)].x, pointers_[static_cast<std::size_t>(i)].y);
  for (std::size_t k = 0; k < keys_.size(); ++k)
    if (keys_[k].held) key_up(static_cast<Key>(k));
}

void Input::forget_pointers() {
  for (auto& p : pointers_) p.pressed = p.held = p.released = false;
}

}  // namespace plat
