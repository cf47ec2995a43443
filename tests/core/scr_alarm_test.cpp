// Countdown timers: how a slot runs down under the world's time scale and when it has run out.
#include "core/scr_alarm.h"

#include <gtest/gtest.h>

#include "core/globals.h"

namespace {

TEST(Alarms, SlotsCountDownByTheWorldsTimeScale) {
  struct Case {
    double armed, game_speed;
    int counts;
    double left;
    bool ran_out;
  };
  const Case cases[] = {
      {3, 1, 2, 1, false},     // N whole frames run out after N counts
      {3, 1, 3, 0, true},
      {0.7, 1, 1, -0.3, true},  // passes below 0...
      {0.7, 1, 2, 0, true},     // ...and settles at 0 at the next count
      {0.7, 1, 0, 0.7, false},  // 0.7 and 0.6 have not run out; 0.5 has
      {0.6, 1, 0, 0.6, false},
      {0.5, 1, 0, 0.5, true},
      {45, 0, 30, 45, false},   // a frozen world: nothing positive moves
      {-2, 0, 1, 0, true},      // but a spent slot still settles at 0
      {0, 1, 5, 0, true},
  };
  for (const Case& c : cases) {
    Globals g;
    g.game_speed = c.game_speed;
    Alarms alarm;
    alarm[0] = c.armed;
    for (int k = 0; k < c.counts; ++k) scr_alarm_count(g, alarm);
    EXPECT_DOUBLE_EQ(alarm[0], c.left) << c.armed << " x" << c.counts;
    EXPECT_EQ(alarm.ran_out(0), c.ran_out) << c.armed << " x" << c.counts;
  }
}

TEST(Alarms, SlotsNeverStoredReadZeroAndStoringReachesThatFar) {
  Alarms alarm;
  const Alarms& read_only = alarm;
  EXPECT_EQ(read_only[7], 0);
  EXPECT_TRUE(read_only.ran_out(7));
  EXPECT_EQ(alarm.size(), 0u);
  alarm[3] = 10;
  EXPECT_EQ(alarm.size(), 4u);
  EXPECT_EQ(alarm[1], 0);
  Globals g;
  scr_alarm_count(g, alarm);
  EXPECT_EQ(alarm[3], 9);
  EXPECT_EQ(alarm[0], 0);
  // Far slots (the character keeps one per weapon) count and copy like the first ones.
  alarm[111] = 5;
  EXPECT_EQ(alarm.size(), 112u);
  EXPECT_EQ(read_only[60], 0);
  scr_alarm_count(g, alarm);
  EXPECT_EQ(alarm[111], 4);
  EXPECT_EQ(alarm[3], 8);
  const Alarms copy = alarm;
  alarm[111] = 0;
  EXPECT_EQ(copy[111], 4);
  EXPECT_EQ(copy[3], 8);
  EXPECT_EQ(copy.size(), 112u);
}

}  // namespace
