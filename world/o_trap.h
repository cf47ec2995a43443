#pragma once
// A rune: a hidden mark on the floor that shows itself faintly as the character comes near.
// The character's touch wakes it (in the character's end step) and it plays out its kind in a
// few pulses: coins, copies of enemies, healing, a curse, a blast, three chests, a freeze or a
// time stop. Done, it stays lit on the floor; one forgotten far behind removes itself.
#include <array>
#include <vector>

#include "core/object_types.h"
#include "core/scr_alarm.h"
#include "platform/instance.h"

class o_enemy;

enum RuneKind : int {
  kGoldRune,
  kSummoningRune,
  kHealingRune,
  kCurseRune,
  kBlastRune,
  kChestRune,
  kFreezeRune,
  kTimeStopRune,
  kRuneKinds
};

class o_trap : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_trap;
  static constexpr double kDepth = 10010000;  // on the floor, under the lower particles
  static constexpr double kSeenWithin = 150;  // px: it shows itself faintly within this

  double _type = 0;  // its kind (RuneKind), also its frame
  double _active = 0;  // 1 once touched: the rune acts
  double _done = 0;  // 1 once its last pulse has run
  double _done_count = 0;  // pulses so far
  std::array<plat::Colour, kRuneKinds> _col{};
  Alarms _alarm;  // slot 0: time to the next pulse

  // Seconds between pulses, and how many, of each kind.
  static double pulse_period(int kind);
  static int pulse_count(int kind);

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

 private:
  void pulse(Game& g, int kind);
  void summon_copy(Game& g);

  std::vector<o_enemy*> models_;  // kept warm for the summoning pulses
};
