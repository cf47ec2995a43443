#pragma once
// Every instance's own countdown timers, in frames of world time.
//
// An object type with timers holds two of these as members, named as the game names them:
//     Alarms _alarm;      // the countdowns, slot k is timer k
//     Alarms _alarm_max;  // the reload values by slot (plain storage, never counted)
// and counts _alarm down once per frame with scr_alarm_count(g, _alarm), in the one handler its
// rules name. A slot is armed by storing frames in it (_alarm[0] = _alarm_max[0]); it has run out
// once it holds 0.5 or less (_alarm.ran_out(0)). Every slot reads 0 until stored; storing slot k
// makes the array reach slot k. The first few slots live in the instance itself, so counting an
// enemy's timers touches no memory of its own.
#include <cstddef>
#include <vector>

#include "core/numbers.h"

struct Globals;

class Alarms {
 public:
  double operator[](std::size_t k) const { return k < size_ ? slot(k) : 0; }
  double& operator[](std::size_t k) {
    if (k >= size_) reach(k + 1);
    return slot(k);
  }
  // A slot has run out when it is no longer true: 0.5 or less.
  bool ran_out(std::size_t k) const { return !truth((*this)[k]); }
  std::size_t size() const { return size_; }

  // One frame: every positive slot drops by speed; a slot at 0 or below settles at 0.
  void count_down(double speed) {
    const std::size_t near = size_ < kNear ? size_ : kNear;
    for (std::size_t k = 0; k < near; ++k) near_[k] = near_[k] > 0 ? near_[k] - speed : 0;
    for (double& s : more_) s = s > 0 ? s - speed : 0;
  }

 private:
  // Most types use a few slots (an enemy four): those live in the instance itself, and only the
  // character's slot per weapon reaches further, onto the heap.
  static constexpr std::size_t kNear = 4;
  double slot(std::size_t k) const { return k < kNear ? near_[k] : more_[k - kNear]; }
  double& slot(std::size_t k) { return k < kNear ? near_[k] : more_[k - kNear]; }
  void reach(std::size_t n) {
    if (n > kNear) more_.resize(n - kNear, 0);
    size_ = n;
  }

  std::size_t size_ = 0;
  double near_[kNear] = {};
  std::vector<double> more_;  // slots kNear and on
};

// Counts the caller's timers down by one frame of world time (game_speed): they stand still
// while the world is frozen.
void scr_alarm_count(const Globals& g, Alarms& alarm);
