#pragma once
// A dated present: its touch unlocks one of three maps for good (with its popup, which saves).
// The spawner places it on the year's last and first days, at midnight or by a rare chance,
// and sets its kind, look and HUD marker right after making it.
#include "core/object_types.h"
#include "platform/instance.h"

class o_chest_event : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_chest_event;

  double _type = 0;  // 1, 2 or 3: the map it opens; 0 none yet
  double _tracking = 0;  // the HUD marks it off-screen
  double _tracking_dist = 0;  // px over which the mark fades
  plat::SpriteId _tracking_spr = plat::no_sprite;  // the mark's icon

  // The map a present of this kind opens; -1 for no kind.
  static int map_of(double type);

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;
};
