#pragma once
// The owner of the game-wide state (core/globals.h): it sets every default and reads the save
// files when created, resets the run and rebuilds the content tables at every room entry, saves
// at every room exit, and every frame runs the restart key, the gold-drop limiter and, in a
// battle, the seen marks, the view rectangles and the unlock rules.
#include "core/object_types.h"
#include "core/scr_alarm.h"
#include "platform/instance.h"

class o_globals : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_globals;
  static constexpr double kGoldDropPause = 15 * 30;  // a new coin blocks further drops this long

  Alarms _alarm, _alarm_max;  // slot 0: the gold-drop limiter

  void create(Game& g) override;
  void step(Game& g) override;
  void room_start(Game& g) override;
  void room_end(Game& g) override;

 private:
  void run_reset(Game& g);
  void gold_drop_limiter(Game& g);
  void seen_marks(Game& g);
  void view_rectangles(Game& g);
};
