#include "core/weapon_rows.h"

#include "core/object_types.h"

namespace {

// Spawn depths: over the upper particles, with them, with the lower ones, under them.
constexpr int kOver = kDepthOverUpperParticles;
constexpr int kUpper = kDepthUpperParticles;
constexpr int kLower = kDepthLowerParticles;
constexpr int kUnder = kDepthUnderLowerParticles;

}  // namespace

// Order keys: a whole map number for a weapon found in that map's weapon chest; map + .01 or
// + .02 for surviving the map's first time limit or 20 minutes; 90 and above for achievements.
// area object, period (s), period min (s; 0: set by the pass), spawn depth, order key, survive (min)
const WeaponRow kWeaponRows[kWeaponCount] = {
    {obj::o_dmg_area_0,   1,    0,   kUpper, 11,     0},   // 0 Phantom sword
    {obj::o_dmg_area_1,   2,    0,   kUpper, 8,      0},   // 1 Battle ax
    {obj::o_dmg_area_2,   1.2,  0,   kUpper, 0,      0},   // 2 Ice staff
    {obj::o_dmg_area_3,   1.2,  0,   kUpper, 0,      0},   // 3 Fire staff
    {obj::o_dmg_area_4,   1,    0,   kUpper, 0.01,   5},   // 4 Morning scythe
    {obj::o_dmg_area_5,   2.5,  0,   kOver,  7,      0},   // 5 Thunderstorm manuscript
    {obj::o_dmg_area_6,   1.5,  0,   kUpper, 6,      0},   // 6 Cthulhu manuscript
    {obj::o_dmg_area_7,   2,    0,   kUpper, 8,      0},   // 7 Scandinavian hammer
    {obj::o_dmg_area_8,   1.5,  0,   kUpper, 8,      0},   // 8 The Chakram
    {obj::o_dmg_area_9,   1,    0,   kUpper, 11,     0},   // 9 Morgenshtern
    {obj::o_dmg_area_10,  1.5,  0,   kUpper, 11,     0},   // 10 Hunting bow
    {obj::o_dmg_area_11,  6,    0,   kUpper, 4,      0},   // 11 Vial of poison
    {obj::o_dmg_area_12,  1,    0,   kUpper, 5,      0},   // 12 Flame manuscript
    {obj::o_dmg_area_13,  1,    0,   kUpper, 5,      0},   // 13 Ice manuscript
    {obj::o_dmg_area_14,  1,    0,   kLower, 1.01,   10},  // 14 Asabikeshiinh
    {obj::o_dmg_area_15,  0.25, 0,   kUpper, 2,      0},   // 15 Dark particles
    {obj::o_dmg_area_16,  1.5,  0,   kUpper, 2,      0},   // 16 Vampire fang
    {obj::o_dmg_area_17,  1,    0,   kUpper, 0,      0},   // 17 Zombie hand
    {obj::o_dmg_area_18,  3,    0,   kUpper, 13,     0},   // 18 Meteorite
    {obj::o_dmg_area_19,  1.5,  0,   kUpper, 2,      0},   // 19 Bones
    {obj::o_dmg_area_20,  3,    0,   kUpper, 8,      0},   // 20 Scandinavian shield
    {obj::o_dmg_area_21,  6,    0,   kUpper, 1,      0},   // 21 Holy water
    {obj::o_dmg_area_22,  4,    0,   kUnder, 6,      0},   // 22 Ring of fire
    {obj::o_dmg_area_23,  9,    1.8, kUnder, 6,      0},   // 23 Ring of ice
    {obj::o_dmg_area_24,  1,    0,   kUnder, 90,     0},   // 24 Hot crystal ball
    {obj::o_dmg_area_25,  1,    0,   kUnder, 90,     0},   // 25 Cold crystal ball
    {obj::o_dmg_area_26,  1,    0,   kUnder, 90,     0},   // 26 Dark crystal ball
    {obj::o_dmg_area_27,  0.6,  0,   kUpper, 4,      0},   // 27 Thief's dagger
    {obj::o_dmg_area_28,  1,    0,   kOver,  4,      0},   // 28 Tiki mask
    {obj::o_dmg_area_29,  1,    0,   kOver,  2,      0},   // 29 Undead skull
    {obj::o_dmg_area_30,  2,    0,   kUpper, 9,      0},   // 30 Sai
    {obj::o_dmg_area_31,  4,    0,   kUpper, 1.02,   20},  // 31 Triangular prism
    {obj::o_dmg_area_32,  1,    0,   kUpper, 1,      0},   // 32 Friendly glowworm
    {obj::o_dmg_area_33,  2,    0,   kUpper, 3,      0},   // 33 Candy canes
    {obj::o_dmg_area_34,  1,    0,   kLower, 2.01,   10},  // 34 Shadow worm
    {obj::o_dmg_area_35,  1,    0,   kOver,  1,      0},   // 35 Cross
    {obj::o_dmg_area_36,  1.5,  0,   kUpper, 5,      0},   // 36 Hurricane manuscript
    {obj::o_dmg_area_37,  0.25, 0,   kUpper, 7,      0},   // 37 Particles of light
    {obj::o_dmg_area_38,  2.5,  0,   kUpper, 7,      0},   // 38 Thunderstorm staff
    {obj::o_dmg_area_39,  12,   2.4, kUnder, 13.02,  20},  // 39 Black hole
    {obj::o_dmg_area_40,  1,    0,   kUpper, 9,      0},   // 40 Tatsu
    {obj::o_dmg_area_41,  1.5,  0,   kUpper, 3,      0},   // 41 Christmas cookies
    {obj::o_dmg_area_42,  1.5,  0,   kUpper, 6,      0},   // 42 Guide to the worlds
    {obj::o_dmg_area_43,  1.5,  0,   kUpper, 5.01,   10},  // 43 Sunstrike scroll
    {obj::o_dmg_area_44,  1.5,  0,   kUpper, 9,      0},   // 44 Shuriken
    {obj::o_dmg_area_45,  3,    0,   kUpper, 9.01,   10},  // 45 Fireworks
    {obj::o_dmg_area_46,  1,    0,   kOver,  3.01,   10},  // 46 Snowman head
    {obj::o_dmg_area_47,  1,    0,   kOver,  9,      0},   // 47 Sakura petals
    {obj::o_dmg_area_48,  12,   2.4, kLower, 8.01,   10},  // 48 Scandinavian runes
    {obj::o_dmg_area_49,  10,   2,   kLower, 10,     0},   // 49 Demonic runes
    {obj::o_dmg_area_50,  5,    0,   kLower, 6.02,   20},  // 50 Trident of Poseidon
    {obj::o_dmg_area_51,  2,    0,   kUpper, 6,      0},   // 51 Anchor
    {obj::o_dmg_area_52,  1,    0,   kUpper, 10,     0},   // 52 Witch's broom
    {obj::o_dmg_area_53,  1,    0,   kOver,  10,     0},   // 53 Scary pumpkin
    {obj::o_dmg_area_54,  5,    0,   kUpper, 10.01,  13},  // 54 Black cat
    {obj::o_dmg_area_55,  1.5,  0,   kUpper, 0,      0},   // 55 Stick
    {obj::o_dmg_area_56,  2,    0,   kUpper, 100.01, 0},   // 56 Gravestone
    {obj::o_dmg_area_57,  1,    0,   kUpper, 100.04, 0},   // 57 Uroboros
    {obj::o_dmg_area_58,  5,    0,   kUpper, 100.03, 0},   // 58 Shadow clone
    {obj::o_dmg_area_59,  5,    0,   kUpper, 100.02, 0},   // 59 Samsara wheel
    {obj::o_dmg_area_60,  3,    0,   kUpper, 11.01,  10},  // 60 Rat
    {obj::o_dmg_area_61,  0.5,  0,   kUpper, 0,      0},   // 61 Aspen stake
    {obj::o_dmg_area_62,  1,    0,   kOver,  11,     0},   // 62 Flower from gravestone
    {obj::o_dmg_area_63,  1,    0,   kUpper, 5.02,   20},  // 63 Light ray
    {obj::o_dmg_area_64,  2,    0,   kUpper, 110,    0},   // 64 Sack of gold
    {obj::o_dmg_area_65,  12,   2.4, kLower, 120,    0},   // 65 Geyser ring
    {obj::o_dmg_area_66,  12,   2.4, kLower, 120,    0},   // 66 Volcano ring
    {obj::o_dmg_area_67,  1,    0,   kLower, 90,     0},   // 67 Dazzling light crystal ball
    {obj::o_dmg_area_68,  3,    0,   kUpper, 13,     0},   // 68 Strange red cube
    {obj::o_dmg_area_69,  5,    0,   kUpper, 12,     0},   // 69 Diary #1
    {obj::o_dmg_area_70,  2,    0,   kUpper, 12,     0},   // 70 Diary #2
    {obj::o_dmg_area_71,  2.5,  0,   kUpper, 12,     0},   // 71 Diary #3
    {obj::o_dmg_area_72,  1,    0,   kOver,  12,     0},   // 72 Demon summon scroll
    {obj::o_dmg_area_73,  1,    0,   kUpper, 13.01,  10},  // 73 Solar sistem
    {obj::o_dmg_area_74,  1,    0,   kUpper, 130,    0},   // 74 Faithful dog
    {obj::o_dmg_area_75,  30,   6,   kUpper, 200,    0},   // 75 Holy incineration
    {obj::o_dmg_area_76,  4,    0,   kUpper, 150,    0},   // 76 Midas coin
    {obj::o_dmg_area_77,  2,    0,   kUpper, 140,    0},   // 77 Bottomless chest
    {obj::o_dmg_area_78,  6,    0,   kUpper, 4.01,   10},  // 78 Bristle shell
    {obj::o_dmg_area_79,  1.5,  0,   kUpper, 160,    0},   // 79 Card deck
    {obj::o_dmg_area_80,  1,    0,   kUpper, 140,    0},   // 80 Lock of thouthends keys
    {obj::o_dmg_area_81,  1,    0,   kUpper, 190,    0},   // 81 Heart of The Danko
    {obj::o_dmg_area_82,  1,    0,   kUpper, 150,    0},   // 82 Rain of gold
    {obj::o_dmg_area_83,  1,    0,   kOver,  180,    0},   // 83 Stack of books
    {obj::o_dmg_area_84,  0.5,  0,   kUpper, 120,    0},   // 84 Starfall
    {obj::o_dmg_area_85,  2,    0,   kOver,  180,    0},   // 85 Rainbow glaive
    {obj::o_dmg_area_86,  0.8,  0,   kUpper, 210,    0},   // 86 Musical instrument
    {obj::o_dmg_area_87,  0.75, 0,   kOver,  7.02,   20},  // 87 The Torch
    {obj::o_dmg_area_88,  5,    0,   kOver,  5,      0},   // 88 Water bolt
    {obj::o_dmg_area_89,  1,    0,   kOver,  13,     0},   // 89 Space wyvern
    {obj::o_dmg_area_90,  1,    0,   kOver,  13,     0},   // 90 Star Dragon
    {obj::o_dmg_area_91,  1,    0,   kOver,  9.02,   20},  // 91 Sakura
    {obj::o_dmg_area_92,  1,    0,   kLower, 3,      0},   // 92 Krampus horn
    {obj::o_dmg_area_93,  1,    0,   kOver,  250,    0},   // 93 Artist's brush
    {obj::o_dmg_area_94,  1,    0,   kOver,  6.01,   10},  // 94 Old seine
    {obj::o_dmg_area_95,  4,    0,   kOver,  1,      0},   // 95 Sun glaive
    {obj::o_dmg_area_96,  1,    0,   kOver,  310,    0},   // 96 Observer
    {obj::o_dmg_area_97,  1,    0,   kLower, 220,    0},   // 97 The Happiness
    {obj::o_dmg_area_98,  2,    0,   kOver,  230,    0},   // 98 The Beer
    {obj::o_dmg_area_99,  1,    0,   kOver,  13,     0},   // 99 Brain in jar
    {obj::o_dmg_area_100, 1,    0,   kOver,  240,    0},   // 100 Camera
    {obj::o_dmg_area_101, 1,    0,   kUpper, 7.01,   10},  // 101 Apofiz
    {obj::o_dmg_area_102, 1,    0,   kUpper, 260,    0},   // 102 Electric Creature
    {obj::o_dmg_area_103, 1,    0,   kUpper, 270,    0},   // 103 Bad luck
    {obj::o_dmg_area_104, 1,    0,   kUpper, 280,    0},   // 104 Sand Clock
    {obj::o_dmg_area_105, 30,   6,   kUpper, 290,    0},   // 105 Clock
    {obj::o_dmg_area_106, 1,    0,   kLower, 300,    0},   // 106 Ankh
    {obj::o_dmg_area_107, 0.9,  0,   kUpper, 260,    0},   // 107 Chaos
    {obj::o_dmg_area_108, 1,    0,   kUpper, 300,    0},   // 108 Reapers taunt
    {obj::o_dmg_area_109, 1,    0,   kOver,  245,    0},   // 109 Voodoo Doll
    {obj::o_dmg_area_110, 5,    0,   kLower, 2.02,   20},  // 110 Earthquake ring
    {obj::o_dmg_area_111, 1,    0,   kOver,  320,    0},   // 111 Bait bucket
};
