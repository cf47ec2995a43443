#pragma once
// One of the three books circling The Cultist, each in its own sense and at its own pace,
// spiralling out to 32 to 48 px; it goes when its Cultist does.
#include "core/object_types.h"
#include "core/scr_trace.h"
#include "platform/instance.h"

class o_mega_cultist_book : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_mega_cultist_book;

  plat::InstanceId _parent = plat::noone;
  double _angle_delta_dir = -1;  // -1 books 0 and 2, +1 book 1
  double _angle_delta = 1;       // circling speed factor
  double _radius_new = 32;       // the distance it creeps towards
  double _radius = 0;
  double _rot = 0;  // degrees around the Cultist
  TraceBody _trace_body;

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

 private:
  void draw_new_pace(Game& g);
};
