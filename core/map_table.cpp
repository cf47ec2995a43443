#include "core/map_table.h"

#include "assets/names.h"
#include "core/globals.h"

namespace {

struct MapRow {
  int unlock_state;
  const char* tile_layer;
  int wall_rarity;
  bool buyable;
  int price;
  Words title;
  Words hint;
};

constexpr Words kNoHint{"", "", ""};

// One row per map, in map order; map 0 is open from the start, the buyable ones cost 1000 gold,
// and the four others open in play (a dated present on Christmas Eve, the first Giant killed,
// a present at midnight, a rare present).
// unlock state, tile layer, wall rarity, buyable, price, title {en, ru, es}, hint {en, ru, es}
constexpr MapRow kMapRows[kMapCount] = {
    {1, "t_back", 5, false, 0, {"Cursed forest", "Проклятый лес", "Bosque maldito"}, kNoHint},
    {0, "t_back_1", 9, true, 1000, {"Peaceful forest", "Мирный лес", "Bosque pacífico"}, kNoHint},
    {0, "t_back_2", 6, true, 1000, {"Lifeless valley", "Безжизненная долина", "Valle sin vida"}, kNoHint},
    {0, "t_back_3", 8, false, 0, {"Santa's sanctuary", "Святилище Санты", "Santuario de papa noel"},
     {"Can be found on Christmas Eve..", "Может быть найдено в канун Рождества..", "Se puede encontrar en Nochebuena.."}},
    {0, "t_back_4", 5, true, 1000, {"Pine swamp", "Сосновое болото", "Pantano de pinos"}, kNoHint},
    {0, "t_back_5", 11, true, 1000, {"Great libruary", "Великая библиотека", "Gran biblioteca"}, kNoHint},
    {0, "t_back_6", 7, true, 1000, {"Withered sea", "Иссохшее море", "Mar marchito"}, kNoHint},
    {0, "t_back_7", 11, false, 0, {"Olimpus", "Олимп", "Olimpo"},
     {"Kill 1 giant", "Убить 1 гиганта", "Mata a 1 gigante"}},
    {0, "t_back_8", 11, true, 1000, {"Valhalla", "Вальгалла", "Valhala"}, kNoHint},
    {0, "t_back_9", 17, true, 1000, {"Great East", "Великий Восток", "Gran este"}, kNoHint},
    {0, "t_back_10", 17, false, 0, {"Evil Spirits sanctuary", "Святилище злых духов", "Santuario de los malos espíritus"},
     {"Can only be found at midnight..", "Может быть найден лишь в полночь..", "Solo se puede encontrar a medianoche.."}},
    {0, "t_back_11", 37, false, 0, {"Kentlworth castle", "Замок Кентлворт", "Castillo de Kentlworth"},
     {"Hidden somewhere in the world..", "Спрятан где-то в мире..", "Escondido en algún lugar del mundo.."}},
    {0, "t_back_12", 15, true, 1000, {"Mystery shack", "Загадочная хижина", "Cabaña misteriosa"}, kNoHint},
    {0, "t_back_13", 15, true, 1000, {"Desert planet", "Пустынная планета", "Planeta desierto"}, kNoHint},
};

}  // namespace

std::vector<map_entry> map_rows() {
  std::vector<map_entry> rows;
  rows.reserve(kMapCount);
  for (int m = 0; m < kMapCount; ++m) {
    const MapRow& r = kMapRows[m];
    map_entry e;
    e.unlock_state = r.unlock_state;
    e.preview_sprite = spr::s_map_preview_0;
    e.preview_frame = m;
    e.tile_layer = r.tile_layer;
    e.wall_rarity = r.wall_rarity;
    e.title = r.title.text();
    e.buyable = r.buyable;
    e.price = r.price;
    e.hint = r.hint.text();
    e.best_time = 0;
    rows.push_back(std::move(e));
  }
  return rows;
}

void map_table_build(Globals& g) { g.map_array = map_rows(); }
