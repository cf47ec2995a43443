// The map table as a first start builds it.
#include "core/map_table.h"

#include <gtest/gtest.h>

#include <string>

#include "assets/names.h"

namespace {

// The expected values are written out for each map, while price, preview frame and hint follow
// from rules checked in the loop.
TEST(MapTable, FourteenMapsWithTheirGroundsPricesAndStates) {
  const auto maps = map_rows();
  ASSERT_EQ(maps.size(), 14u);
  struct Case {
    int map;
    const char* tile_layer;
    int wall_rarity;
    bool buyable;
  };
  const Case cases[] = {
      {0, "t_back", 5, false},    {1, "t_back_1", 9, true},     {2, "t_back_2", 6, true},
      {3, "t_back_3", 8, false},  {4, "t_back_4", 5, true},     {5, "t_back_5", 11, true},
      {6, "t_back_6", 7, true},   {7, "t_back_7", 11, false},   {8, "t_back_8", 11, true},
      {9, "t_back_9", 17, true},  {10, "t_back_10", 17, false}, {11, "t_back_11", 37, false},
      {12, "t_back_12", 15, true}, {13, "t_back_13", 15, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("map " + std::to_string(c.map));
    const map_entry& m = maps[static_cast<std::size_t>(c.map)];
    // State 1 is open but not yet seen; a battle on the map later raises it to 2.
    EXPECT_EQ(m.unlock_state, c.map == 0 ? 1 : 0);  // only the cursed forest is open, and new
    EXPECT_EQ(m.tile_layer, c.tile_layer);
    EXPECT_EQ(m.wall_rarity, c.wall_rarity);
    EXPECT_EQ(m.buyable, c.buyable);
    // The price goes with the buyable flag: map 1 costs 1000, while map 3 can't be bought and must
    // hold 0.
    EXPECT_EQ(m.price, c.buyable ? 1000 : 0);
    EXPECT_EQ(m.preview_sprite, spr::s_map_preview_0);
    // All maps share one preview sprite and pick their picture by index, so the rows and the
    // sprite's frames must keep the same order.
    EXPECT_EQ(m.preview_frame, c.map);
    EXPECT_EQ(m.best_time, 0);
    // Only the maps that open in play explain how, in every language.
    const bool opens_in_play = c.map == 3 || c.map == 7 || c.map == 10 || c.map == 11;
    for (int lang = 0; lang < kLanguageCount; ++lang) {
      EXPECT_FALSE(m.title[lang].empty());
      // This checks both ways: map 3 needs a hint in each language, so one missing translation
      // fails, and map 0 must have none.
      EXPECT_EQ(m.hint[lang].empty(), !opens_in_play) << "language " << lang;
    }
  }
}

TEST(MapTable, TitlesAndHintsAsTheGameSpellsThem) {
  const auto maps = map_rows();
  // Texts are compared letter for letter in the order English, Russian, Spanish, so even a
  // spelling change has to be made here too.
  EXPECT_EQ(maps[5].title, (LangText{"Great libruary", "Великая библиотека", "Gran biblioteca"}));
  EXPECT_EQ(maps[3].title, (LangText{"Santa's sanctuary", "Святилище Санты", "Santuario de papa noel"}));
  EXPECT_EQ(maps[7].hint, (LangText{"Kill 1 giant", "Убить 1 гиганта", "Mata a 1 gigante"}));
  EXPECT_EQ(maps[11].hint[0], "Hidden somewhere in the world..");
}

}  // namespace
