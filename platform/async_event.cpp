/*
 * Turns a field's text into a double with strtod, so "12px" or "inf" gives 0, not 12 or infinity.
 */
#include "platform/async_event.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace plat {

double AsyncEvent::number(std::string_view key) const {
  std::string s(get(key));
  if (s.empty()) return 0;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(v) ? v : 0;
}

}  // namespace plat
