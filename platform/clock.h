#pragma once
// The calendar date and time of day. In a window it is the local time; headless it is a
// settable start time that advances with the frames, so tests can stand on any date.
#include <cstdint>

namespace plat {

struct DateTime {
  int year = 2026, month = 1, day = 1;  // month 1 to 12, day 1 to 31
  int hour = 12, minute = 0, second = 0;
  int weekday() const;      // 0 Sunday to 6 Saturday
  int day_of_year() const;  // 1 to 366
};

class Clock {
 public:
  // Real local time from now on.
  void use_system_time() { fixed_ = false; }
  // A fixed start that advances with the frame count at 30 frames per second.
  void set(const DateTime& start, std::uint64_t at_frame);
  DateTime now(std::uint64_t frame) const;
  bool fixed() const { return fixed_; }

 private:
  bool fixed_ = false;
  DateTime start_;
  std::uint64_t start_frame_ = 0;
};

}  // namespace plat
