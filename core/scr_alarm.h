#pragma once
// Every instance's own countdown timers, in frames of world time.
//
// An object type with timers holds two of these as members, named as the game names them:
//     Alarms _alarm;      // the countdowns, slot k is timer k
//     Alarms _alarm_max;  // the reload values by slot (plain storage, never counted)
// and counts _alarm down once per frame with scr_alarm_count(g, _alarm), in the one handler its
// rules name. A slot is armed by storing frames in it (_alarm[0] = _alarm_max[0]); it has run out
// once it holds 0.5 or less (_alarm.ran_out(0)). Every slot reads 0 until stored; storing slot k
// makes the array reach slot k, so a type pays only for the slots it uses.
#include <cstddef>
#include <vector>

#include "core/numbers.h"

struct Globals;

class Alarms {
 public:
  double operator[](std::size_t k) const { return k < slots_.size() ? slots_[k] : 0; }
  double& operator[](std::size_t k) {
    if (k >= slots_.size()) slots_.resize(k + 1, 0);
    return slots_[k];
  }
  // A slot has run out when it is no longer true: 0.5 or less.
  bool ran_out(std::size_t k) const { return !truth((*this)[k]); }
  std::size_t size() const { return slots_.size(); }

  // One frame: every positive slot drops by speed; a slot at 0 or below settles at 0.
  void count_down(double speed) {
    for (double& s : slots_) s = s > 0 ? s - speed : 0;
  }

 private:
  std::vector<double> slots_;
};

// Counts the caller's timers down by one frame of world time (game_speed): they stand still
// while the world is frozen.
void scr_alarm_count(const Globals& g, Alarms& alarm);
