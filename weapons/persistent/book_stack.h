#pragma once
// The Stack of books: flying books that hunt by steering with slowness, as the chasers do, each
// hurting every enemy it touches once per hit-list period. A book is one of five kinds, drawn at
// creation, each with its own cover, glow and sparks; a book of the second kind also slows what
// it hits for 4 s, setting the slow outright. Unlike the chasers a book keeps its hit list when it
// touches nothing: only its timer and a lost aim empty it.
#include "core/object_types.h"
#include "weapons/persistent/slowness_steering.h"
#include "weapons/weapon_family.h"
#include "weapons/weapon_object.h"

class BookStack : public PersistentWeaponObject, public SlownessSteering {
 public:
  int _kind = 0;  // 0 to 4: its cover, glow and sparks, and its frame

  void create(Game& g) override;
  void step(Game& g) override;
  void draw(Game& g) override;

  static constexpr const char* kFamily = "stack of books";
  static WeaponFacts facts(plat::TypeId kind);

 private:
  void hit(Game& g);
};

struct o_dmg_area_83 final : Member<BookStack, obj::o_dmg_area_83> {};  // Stack of books
