/*
 * Turns a frame number into a calendar date and time. With a fixed start, the start becomes
 * seconds since 1970, elapsed frames are added as seconds, and the sum is split back into fields,
 * so day, month and leap-year rollovers follow from the arithmetic. Otherwise the system's local
 * time is read and the frame is ignored.
 */
#include "platform/clock.h"

#include <ctime>

namespace plat {
namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t days_from_civil(int y, int m, int d) {
  // January and February count as months of the year before, so the leap day falls at the year's
  // end.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

DateTime civil_from_seconds(std::int64_t secs) {
  // Rounds down before 1970 too, keeping rem within 0 to 86399: -1 gives day -1 and 23:59:59.
  std::int64_t days = secs >= 0 ? secs / 86400 : (secs - 86399) / 86400;
  std::int64_t rem = secs - days * 86400;
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(days - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  DateTime t;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (t.month <= 2));
  t.hour = static_cast<int>(rem / 3600);
  t.minute = static_cast<int>(rem % 3600 / 60);
  t.second = static_cast<int>(rem % 60);
  return t;
}

std::int64_t to_seconds(const DateTime& t) {
  return days_from_civil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

}  // namespace

int DateTime::weekday() const {
  const std::int64_t d = days_from_civil(year, month, day);
  // Adding 11 keeps the sum positive for days before 1970; day 0 gives 4, Thursday.
  return static_cast<int>(((d % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}

int DateTime::day_of_year() const {
  return static_cast<int>(days_from_civil(year, month, day) - days_from_civil(year, 1, 1)) + 1;
}

void Clock::set(const DateTime& start, std::uint64_t at_frame) {
  fixed_ = true;
  start_ = start;
  start_frame_ = at_frame;
}

DateTime Clock::now(std::uint64_t frame) const {
  if (fixed_) {
    // Whole seconds only: 45 frames add 1. The subtraction is unsigned, so frame must not precede
    // start_frame_.
    const std::int64_t elapsed = static_cast<std::int64_t>((frame - start_frame_) / 30);
    return civil_from_seconds(to_seconds(start_) + elapsed);
  }
  std::time_t raw = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &raw);
#else
  localtime_r(&raw, &local);
#endif
  DateTime t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = local.tm_sec;
  return t;
}

}  // namespace plat
