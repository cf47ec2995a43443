// Each boss in a battle, drawn, for a look (GRIMVALE_SHOT_DIR keeps the pictures).
#include <cstdlib>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "tests/world/mega_fixture.h"
#include "world/o_mega_cultist.h"

namespace {

using test::MegaBattle;

// The row is the boss's place in the spawner's _mega_array, and frames is how long the battle runs
// before the picture.
struct Shot {
  const char* name;
  int row;
  int frames;
  bool phase2;
};

// Every shot gets a battle of its own, so no boss, damage or phase carries over to the next
// picture. The check on the picture is coarse: enough different colours must appear, which a blank
// canvas could not give.
TEST(MegaShots, EachBossDrawsInABattle) {
  const Shot shots[] = {{"observer", 0, 40, false}, {"observer_phase2", 0, 40, true}, {"worm", 1, 70, false},
                        {"worm_phase2", 1, 70, true}, {"cultist", 2, 200, false}, {"cultist_late", 2, 400, true}};
  // The result is null when the variable is not set; the pictures then go to a folder inside the
  // battle's own directory.
  const char* out = std::getenv("GRIMVALE_SHOT_DIR");
  for (const Shot& s : shots) {
    SCOPED_TRACE(s.name);
    MegaBattle b;
    const std::filesystem::path folder = out ? std::filesystem::path(out) : b.dir / "shots";
    std::filesystem::create_directories(folder);
    auto& spawner = *b.g.rt.first<o_spawner>();
    // A row marked as spawned does not come again. For the cultist, row 2, this holds back rows 0
    // and 1.
    for (int k = 0; k < s.row; ++k) spawner._mega_array[static_cast<std::size_t>(k)].spawned = 1;  // alone
    b.arrive(s.row);
    // Near the character, so it shows in the view.
    plat::Instance* boss = nullptr;
    for (plat::TypeId t : {obj::o_mega_observer, obj::o_mega_worm, obj::o_mega_cultist})
      if (auto* i = b.g.rt.first(t)) boss = i;
    ASSERT_NE(boss, nullptr);
    boss->x = b.hero().x + 90;
    boss->y = b.hero().y - 30;
    if (auto* c = b.g.rt.first<o_mega_cultist>()) {
      c->_pos_x = boss->x;
      c->_pos_y = boss->y;
      c->_alarm[o_mega_cultist::kReposition] = 1e9;  // it stays in the view
    }
    b.frames(2);
    if (s.phase2) {
      // Just one of these three lookups finds a boss. Its hitbox drops to 40 %, below the half at
      // which the Observer and the Worm change phase; the Worm's head is entry 0 of its list.
      if (auto* o = b.g.rt.first<o_mega_observer>()) b.hitbox(o->_dmg_area_0)._hp = o->_hp_max * 0.4;
      if (auto* w = b.g.rt.first<o_mega_worm>()) b.hitbox(w->_dmg_area[0])._hp = w->_hp_max * 0.4;
      if (auto* c = b.g.rt.first<o_mega_cultist>()) b.hitbox(c->_dmg_area_0)._hp = c->_hp_max * 0.4;
    }
    b.frames(s.frames);
    // The view follows the character: stand it beside the boss for the picture.
    b.hero().x = boss->x - 60;
    b.hero().y = boss->y + 20;
    // Drawing is on for this one frame only, so the picture shows the positions set just above.
    b.g.rt.drawing_enabled = true;
    b.frames(1);
    b.g.rt.drawing_enabled = false;
    const std::string file = (folder / (std::string("boss_") + s.name + ".png")).string();
    ASSERT_TRUE(b.g.rt.canvas->save_screenshot(file));
    const plat::Image img = b.g.rt.canvas->screenshot();
    std::set<std::uint32_t> colours;
    // Every fifth pixel in both directions is enough for a count of colours and reads about 1 in
    // 25.
    for (int y = 0; y < img.h; y += 5)
      for (int x = 0; x < img.w; x += 5) {
        const plat::Rgba& p = img.at(x, y);
        // Packs the three channels into one number, so equal colours fall together in the set:
        // 255, 128, 0 becomes 16744448. Alpha is left out.
        colours.insert(p.r << 16 | p.g << 8 | p.b);
      }
    EXPECT_GT(colours.size(), 50u);
  }
}

}  // namespace
