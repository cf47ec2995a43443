#pragma once
// A key-value record delivered to the game by an asynchronous service (the ads provider).
// Its "type" names the answer.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {

struct AsyncEvent {
  std::vector<std::pair<std::string, std::string>> fields;

  AsyncEvent& set(std::string key, std::string value) {
    for (auto& f : fields)
      if (f.first == key) { f.second = std::move(value); return *this; }
    fields.emplace_back(std::move(key), std::move(value));
    return *this;
  }
  std::string_view get(std::string_view key) const {
    for (auto& f : fields)
      if (f.first == key) return f.second;
    return {};
  }
  bool has(std::string_view key) const {
    for (auto& f : fields)
      if (f.first == key) return true;
    return false;
  }
  std::string_view type() const { return get("type"); }
  double number(std::string_view key) const;  // 0 when absent or not a number
};

}  // namespace plat
