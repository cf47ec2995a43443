#pragma once
// The game speaks three languages; every text of a table is kept in all three at once.
#include <array>
#include <string>

inline constexpr int kLanguageCount = 3;  // the language index: 0 English, 1 Russian, 2 Spanish

// One text in the three languages, indexed by the language index (option_language).
using LangText = std::array<std::string, kLanguageCount>;

// A text as authored in a table row: English, Russian, Spanish.
struct Words {
  const char* en;
  const char* ru;
  const char* es;
  LangText text() const { return {en, ru, es}; }
};
