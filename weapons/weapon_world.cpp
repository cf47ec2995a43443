#include "weapons/weapon_world.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "core/all_objects.h"
#include "core/game.h"

namespace {

// Every shot blocker of both weapon families, fired ones first.
constexpr plat::TypeId kShotBlockers[] = {
    // fired
    obj::o_dmg_area_0, obj::o_dmg_area_1, obj::o_dmg_area_2, obj::o_dmg_area_3, obj::o_dmg_area_6,
    obj::o_dmg_area_8, obj::o_dmg_area_10, obj::o_dmg_area_19, obj::o_dmg_area_20, obj::o_dmg_area_27,
    obj::o_dmg_area_30, obj::o_dmg_area_31, obj::o_dmg_area_33, obj::o_dmg_area_36, obj::o_dmg_area_41,
    obj::o_dmg_area_44, obj::o_dmg_area_45, obj::o_dmg_area_50, obj::o_dmg_area_55, obj::o_dmg_area_58,
    obj::o_dmg_area_59, obj::o_dmg_area_61, obj::o_dmg_area_69, obj::o_dmg_area_75, obj::o_dmg_area_76,
    obj::o_dmg_area_77, obj::o_dmg_area_78_1, obj::o_dmg_area_79, obj::o_dmg_area_85, obj::o_dmg_area_86,
    obj::o_dmg_area_95, obj::o_dmg_area_98, obj::o_dmg_area_107,
    // persistent
    obj::o_dmg_area_4, obj::o_dmg_area_9, obj::o_dmg_area_12, obj::o_dmg_area_13, obj::o_dmg_area_14,
    obj::o_dmg_area_28, obj::o_dmg_area_29, obj::o_dmg_area_32, obj::o_dmg_area_35, obj::o_dmg_area_40,
    obj::o_dmg_area_40_1, obj::o_dmg_area_46, obj::o_dmg_area_47, obj::o_dmg_area_52, obj::o_dmg_area_53,
    obj::o_dmg_area_57, obj::o_dmg_area_57_1, obj::o_dmg_area_62, obj::o_dmg_area_63, obj::o_dmg_area_72,
    obj::o_dmg_area_73, obj::o_dmg_area_74, obj::o_dmg_area_80, obj::o_dmg_area_80_1, obj::o_dmg_area_81,
    obj::o_dmg_area_81_1, obj::o_dmg_area_83, obj::o_dmg_area_89, obj::o_dmg_area_89_1, obj::o_dmg_area_90,
    obj::o_dmg_area_90_1, obj::o_dmg_area_91, obj::o_dmg_area_91_1, obj::o_dmg_area_92, obj::o_dmg_area_93,
    obj::o_dmg_area_93_1, obj::o_dmg_area_94, obj::o_dmg_area_94_1, obj::o_dmg_area_96, obj::o_dmg_area_99,
    obj::o_dmg_area_99_1, obj::o_dmg_area_100, obj::o_dmg_area_100_1, obj::o_dmg_area_101,
    obj::o_dmg_area_101_1, obj::o_dmg_area_104, obj::o_dmg_area_108,
};

using Size = HoleSize;
using Strength = HoleStrength;

// Diameters at size 1 (the instance's |image_xscale|) unless fixed. The weapons whose light
// reads fields of their own (the falling strikes 18 and 84, the growing zone 22, the rocket 45,
// the wave 75, the grass patch 97_1, the chain lightnings 38 and 102_1) join with a function
// of their own, as the enemy shot's row in world/light_holes.cpp does.
constexpr std::array kLitWeapons = {
    // type                    D    size          strength
    LightSource{obj::o_dmg_area_3, 64, Size::scaled, Strength::image_alpha},  // 0.3 flying, 0 spent
    LightSource{obj::o_dmg_area_5, 128, Size::fixed},
    LightSource{obj::o_dmg_area_12, 64},
    LightSource{obj::o_dmg_area_24, 96},
    LightSource{obj::o_dmg_area_31, 32},
    LightSource{obj::o_dmg_area_32, 32},
    LightSource{obj::o_dmg_area_37, 32},
    LightSource{obj::o_dmg_area_43, 96},
    LightSource{obj::o_dmg_area_53, 64},
    LightSource{obj::o_dmg_area_66, 96},
    LightSource{obj::o_dmg_area_67, 64},
    LightSource{obj::o_dmg_area_70, 96},
    LightSource{obj::o_dmg_area_72, 64},
    LightSource{obj::o_dmg_area_72_1, 32},
    LightSource{obj::o_dmg_area_85, 32, Size::scaled, Strength::image_alpha},
    LightSource{obj::o_dmg_area_87, 64},
    LightSource{obj::o_dmg_area_88, 64},
    LightSource{obj::o_dmg_area_40, 32},
    LightSource{obj::o_dmg_area_40_1, 32},
    LightSource{obj::o_dmg_area_89, 32},
    LightSource{obj::o_dmg_area_89_1, 32},
    LightSource{obj::o_dmg_area_90, 32},
    LightSource{obj::o_dmg_area_90_1, 32},
    LightSource{obj::o_dmg_area_91, 32},
    LightSource{obj::o_dmg_area_91_1, 32},
    LightSource{obj::o_dmg_area_94, 32},
    LightSource{obj::o_dmg_area_94_1, 32},
    LightSource{obj::o_dmg_area_97, 32},
    LightSource{obj::o_dmg_area_99_1, 32},
    LightSource{obj::o_dmg_area_100_1, 32},
    LightSource{obj::o_dmg_area_101, 32},
    LightSource{obj::o_dmg_area_101_1, 32},
    LightSource{obj::o_dmg_area_106, 32},
};

}  // namespace

std::span<const plat::TypeId> weapon_shot_blockers() { return kShotBlockers; }

bool weapon_blocks_shots(plat::TypeId type) {
  return std::ranges::find(kShotBlockers, type) != std::end(kShotBlockers);
}

std::span<const LightSource> weapon_light_sources() { return kLitWeapons; }
