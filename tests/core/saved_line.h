#pragma once
// Reading back what the game wrote to its save folder.
#include <fstream>
#include <string>

#include "tests/support.h"

namespace test {

// The line (1 = first) of a save file, or "" when it is missing.
inline std::string saved_line(const ScratchDir& dir, const std::string& file, int line) {
  std::ifstream in(dir / file);
  std::string s;
  for (int k = 0; k < line && std::getline(in, s); ++k) {
  }
  return in ? s : "";
}

}  // namespace test
