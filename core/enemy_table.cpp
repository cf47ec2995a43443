#include "core/enemy_table.h"

#include "assets/names.h"
#include "core/game.h"
#include "core/rooms.h"

namespace {

constexpr double kHpMultiplier = 1;  // the table's hp multiplier; every hp below is multiplied by it

struct EnemyRow {
  plat::SpriteId sprite;
  double hp;
  double damage;  // as stored: per frame for melee kinds, per shot for shooters
  double speed;   // px per second
  double reach;   // px
  double shot_period;  // s; 0: a melee kind
  const char* shot_type;
};

// sprite, hp, damage, speed (px/s), reach (px), shot period (s), shot type
constexpr EnemyRow kEnemyRows[kEnemyKindCount] = {
    {spr::s_enemy_0, 80, 3, 15, 8, 0, ""},
    {spr::s_enemy_1, 50, 2, 20, 8, 0, ""},
    {spr::s_enemy_2, 70, 4, 20, 8, 0, ""},
    {spr::s_enemy_3, 100, 4, 15, 8, 0, ""},
    {spr::s_enemy_4, 150, 2, 10, 8, 0, ""},
    {spr::s_enemy_5, 100, 5, 15, 8, 0, ""},
    {spr::s_enemy_6, 60, 4.5, 15, 96, 15, "fire"},
    {spr::s_enemy_7, 120, 3, 30, 8, 0, ""},
    {spr::s_enemy_8, 130, 5, 25, 8, 0, ""},
    {spr::s_enemy_9, 130, 5, 30, 8, 0, ""},
    {spr::s_enemy_10, 20, 2, 45, 8, 0, ""},
    {spr::s_enemy_11, 150, 5, 15, 8, 0, ""},
    {spr::s_enemy_12, 170, 3, 10, 8, 0, ""},
    {spr::s_enemy_13, 100, 5, 25, 8, 0, ""},
    {spr::s_enemy_14, 100, 2, 15, 8, 0, ""},
    {spr::s_enemy_15, 60, 3, 20, 8, 0, ""},
    {spr::s_enemy_16, 100, 4, 15, 8, 0, ""},
    {spr::s_enemy_17, 90, 3, 25, 8, 0, ""},
    {spr::s_enemy_18, 110, 2, 25, 8, 0, ""},
    {spr::s_enemy_19, 140, 2, 25, 8, 0, ""},
    {spr::s_enemy_20, 140, 2, 30, 8, 0, ""},
    {spr::s_enemy_21, 170, 1, 25, 8, 0, ""},
    {spr::s_enemy_22, 200, 2, 15, 8, 0, ""},
    {spr::s_enemy_23, 110, 3, 30, 8, 0, ""},
    {spr::s_enemy_24, 90, 3, 30, 8, 0, ""},
    {spr::s_enemy_25, 90, 3, 25, 72, 11, "poison"},
    {spr::s_enemy_26, 100, 5, 30, 8, 0, ""},
    {spr::s_enemy_27, 80, 4, 20, 8, 0, ""},
    {spr::s_enemy_28, 90, 5, 25, 8, 0, ""},
    {spr::s_enemy_29, 90, 4, 30, 8, 0, ""},
    {spr::s_enemy_30, 90, 6, 30, 104, 18, "light"},
    {spr::s_enemy_31, 100, 4, 15, 8, 0, ""},
    {spr::s_enemy_32, 70, 2, 25, 8, 0, ""},
    {spr::s_enemy_33, 100, 6, 20, 8, 0, ""},
    {spr::s_enemy_34, 60, 4.5, 15, 82, 13, "fire"},
    {spr::s_enemy_35, 150, 4, 15, 8, 0, ""},
    {spr::s_enemy_36, 180, 3, 10, 8, 0, ""},
    {spr::s_enemy_37, 100, 9, 5, 8, 0, ""},
    {spr::s_enemy_38, 500, 100, 0, 8, 0, ""},
    {spr::s_enemy_39, 120, 5, 15, 8, 0, ""},
    {spr::s_enemy_40, 140, 4, 25, 8, 0, ""},
    {spr::s_enemy_41, 200, 3, 10, 8, 0, ""},
    {spr::s_enemy_42, 110, 4, 15, 8, 0, ""},
    {spr::s_enemy_43, 300, 2, 10, 8, 0, ""},
    {spr::s_enemy_44, 70, 3.9, 15, 82, 13, "stick"},
};

}  // namespace

std::vector<enemy_entry> enemy_rows() {
  std::vector<enemy_entry> rows;
  rows.reserve(kEnemyKindCount);
  for (const EnemyRow& r : kEnemyRows) {
    enemy_entry e;
    e.sprite = r.sprite;
    e.hp = r.hp * kHpMultiplier;
    e.damage = r.damage;
    e.speed = r.speed / 30;
    e.reach = r.reach;
    e.shooter = r.shot_period > 0;
    e.shot_period = r.shot_period;
    e.shot_type = r.shot_type;
    rows.push_back(std::move(e));
  }
  return rows;
}

void enemy_table_build(Game& g) {
  // Whatever copies a previous entry left are freed first, so no sprite is ever duplicated.
  enemy_table_free_hit_sprites(g);
  g.enemy_array = enemy_rows();
  if (g.rt.room() == room::r_preloader) return;
  // Weapons test their hits against one rectangle over every frame's visible pixels.
  for (enemy_entry& e : g.enemy_array) e.hit_sprite = g.rt.sprites.duplicate_with_rectangle_mask(e.sprite);
}

void enemy_table_free_hit_sprites(Game& g) {
  for (enemy_entry& e : g.enemy_array) {
    if (e.hit_sprite != plat::no_sprite) g.rt.sprites.free(e.hit_sprite);
    e.hit_sprite = plat::no_sprite;
  }
}

void enemy_table_scale_hp(Globals& g, double factor) {
  for (enemy_entry& e : g.enemy_array) e.hp *= factor;
}
