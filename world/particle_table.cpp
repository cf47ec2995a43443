/*
 * Builds the table that pairs each particle name with a finished description of its look and
 * motion. Rows start from a default T and chain setters onto it; flame and mote supply the chains
 * that several rows share, and a row may go on chaining after them, as the explosion does to give
 * its flame a direction and speed. The function reads no game state and returns the array by
 * value, so each call yields an equal, independent table. The colour constants are shared between
 * rows, so changing one recolours every row that uses it.
 */
#include "world/particle_table.h"

#include "assets/names.h"
#include "world/scr_effects.h"

namespace {

// Being constexpr, it lets the colours below be fixed at compile time.
constexpr plat::Colour rgb(int r, int g, int b) { return colour_rgb(r, g, b); }

constexpr plat::Colour kYellow = rgb(255, 255, 0);
constexpr plat::Colour kRed = rgb(255, 0, 0);
// Green at half strength, 128 and not 255. The poison, healing and skvern rows all take it, so a
// change here shows in each of them.
constexpr plat::Colour kGreen = rgb(0, 128, 0);
constexpr plat::Colour kBlue = rgb(0, 0, 255);
constexpr plat::Colour kCyan = rgb(0, 255, 255);
constexpr plat::Colour kTeal = rgb(0, 128, 128);
constexpr plat::Colour kOlive = rgb(128, 128, 0);
// The middle colour of every flame and of both volcano rows.
constexpr plat::Colour kDarkRed = rgb(128, 0, 0);
constexpr plat::Colour kDarkGrey = rgb(64, 64, 64);
constexpr plat::Colour kGrey = rgb(128, 128, 128);
constexpr plat::Colour kLightGrey = rgb(192, 192, 192);
constexpr plat::Colour kWhite = plat::c_white;
constexpr plat::Colour kBlack = plat::c_black;

using T = plat::ParticleType;

// Flames and embers: yellow, glowing dark red at half-life, ash grey at the end.
T flame(double size_lo, double size_hi, double life_lo, double life_hi, double grow = 0) {
  // Sets size, colour, fade and life but no direction or speed, which a row adds itself where it
  // needs them. A size of 0.03 to 0.08 is about 2 to 5 px on the 64 px square. grow is added per
  // second of life: the explosion's 0.045 is nearly 3 px a second, so a particle that starts at
  // 0.02 and lives the full 3 s ends at 0.155, about 10 px.
  return T().size(size_lo, size_hi, grow).colour3(kYellow, kDarkRed, kDarkGrey).alpha2(1, 0).life(life_lo, life_hi);
}

// The slow drifting motes that trail the serpents, dragons and thrown blades.
T mote(plat::Colour from, plat::Colour to, double life_lo, double life_hi) {
  // Leaves in any direction at 1 to 7 px/s, so it stays close to where it was made: at most 21 px
  // away after a life of 3 s, and 10.5 px after 1.5 s. Equal from and to colours, as in the
  // goldfish and sun glaive rows, give a mote that only fades.
  return T().size(0.01, 0.03).colour2(from, to).alpha2(1, 0).life(life_lo, life_hi).direction(0, 360).speed(1, 7);
}

}  // namespace

// Sizes are factors (64 px at 1 for the square, an image's own size for images), lives in
// seconds, speeds in px/s, growths per second, gravity and speed growth in px/s².
std::array<ParticleRow, kParticleTypeCount> particle_table() {
  // More rows than kParticleTypeCount do not compile, but fewer do and leave default rows at the
  // end, so the count and the rows must change together. Speed, fall and life have to be tuned as
  // one. A gold_0 coin sent straight up at 100 px/s against a fall of 200 peaks after 0.5 s at 25
  // px and, living 0.9 s, vanishes on its way down at 9 px. Negative growth must not use up the
  // size: a waterbolt loses at most 0.0075 in 1.5 s from a start of at least 0.02.
  return {{
      {pt::pt_fire_0, flame(0.03, 0.08, 0.2, 3)},
      {pt::pt_fire_1, flame(0.03, 0.08, 0.5, 2.5)},
      {pt::pt_fire_2, flame(0.03, 0.04, 0.3, 1.5)},
      {pt::pt_fire_3, flame(0.03, 0.08, 0.2, 1)},
      {pt::pt_explosion_0, flame(0.02, 0.08, 0.2, 3, 0.045).direction(0, 360).speed(1, 10)},
      {pt::pt_star_0, T().size(0.01, 0.02).colour2(kCyan, kTeal).alpha2(1, 0).life(0.2, 1)},
      {pt::pt_star_1, T().size(0.02, 0.04).colour2(kTeal, kLightGrey).alpha2(1, 0).life(0.2, 0.6)},
      {pt::pt_waterbolt_0,
       T().size(0.02, 0.05, -0.005).colour2(rgb(30, 105, 249), rgb(114, 159, 193)).alpha2(1, 0).life(0.5, 1.5)},
      {pt::pt_waterbolt_1,
       T().size(0.02, 0.04, -0.005).colour2(rgb(48, 119, 181), rgb(114, 159, 193)).alpha2(1, 0).life(0.5, 1.5)},
      {pt::pt_poison_0, T().size(0.03, 0.08).colour1(kGreen).alpha3(0, 0.5, 0).life(0.5, 1.5)},
      {pt::pt_poison_1, T().size(0.03, 0.06).colour1(kGreen).alpha2(0.8, 0).life(0.5, 0.75)},
      {pt::pt_water_0, T().size(0.01, 0.05).colour3(kWhite, kCyan, kWhite).alpha3(0, 0.7, 0).life(0.1, 0.4)},
      {pt::pt_death_0,
       T().size(0.03, 0.09).colour2(kBlack, kDarkGrey).alpha2(0.9, 0).life(0.2, 1.4).direction(70, 110).speed(10, 50)},
      {pt::pt_heal_0, T().size(0.02, 0.05).colour1(kGreen).alpha2(0.9, 0).life(0.1, 0.7).direction(90, 90).speed(0, 50)},
      {pt::pt_dust_0,
       T().size(0.03, 0.1).colour2(kGrey, kDarkGrey).alpha2(0.9, 0).life(0.2, 1.4).direction(90, 90).speed(0, 50)},
      {pt::pt_lifepower_0, T().size(0.01, 0.03).colour2(kBlack, kDarkGrey).alpha2(1, 0).life(0.2, 1.4)},
      {pt::pt_lifepower_1, T().size(0.03, 0.07).colour3(kBlack, kBlack, kDarkGrey).alpha3(0, 1, 0).life(0.2, 1.4)},
      {pt::pt_skvern_0, T().size(0.01, 0.03).colour2(kGreen, kOlive).alpha2(1, 0).life(0.2, 1.4)},
      {pt::pt_skvern_1, T().size(0.03, 0.07).colour3(kOlive, kGreen, kOlive).alpha3(0, 1, 0).life(0.2, 1.4)},
      // The white ones take their caller's tint.
      {pt::pt_rainbow_0, T().size(0.03, 0.07).alpha3(0, 1, 0).life(0.2, 0.6)},
      {pt::pt_rainbow_1, T().size(0.02, 0.03).alpha3(0.5, 1, 0).life(1, 3).direction(0, 360).speed(0, 1)},
      {pt::pt_white_0, T().size(0.01, 0.04).alpha3(0, 1, 0).life(0.1, 0.7)},
      {pt::pt_fireworks_0, T().size(0.01, 0.04).alpha2(1, 0).life(0.2, 1.4)},
      {pt::pt_fireworks_1, T().size(0.01, 0.03, 0.03).alpha2(1, 0).life(0.2, 1.4)},
      {pt::pt_sakura_0,
       T().size(0.01, 0.04)
           .colour3(rgb(245, 184, 215), rgb(236, 142, 208), rgb(250, 227, 246))
           .alpha2(1, 0)
           .life(0.2, 1.4)
           .direction(0, 360)
           .speed(1, 7)},
      {pt::pt_water_1, T().size(0.01, 0.04).colour3(kWhite, kCyan, kWhite).alpha3(0, 0.7, 0).life(0.4, 1.8)},
      {pt::pt_gold_0,
       T().image(spr::s_pt_gold_0).size(0.5, 0.5).life(0.2, 0.9).direction(60, 120).speed(50, 100).falls(200)},
      {pt::pt_gold_1, T().image(spr::s_pt_gold_0).size(0.5, 0.5).life(0.2, 0.9).direction(60, 120).speed(0, 10).falls(200)},
      {pt::pt_geyser_0,
       T().size(0.02, 0.06)
           .colour3(kCyan, kCyan, kWhite)
           .alpha3(1, 0.9, 1)
           .life(0.8, 1.8)
           .direction(85, 90)
           .speed(130, 170)
           .falls(90)},
      {pt::pt_geyser_1,
       T().size(0.01, 0.05)
           .colour3(kCyan, kCyan, kWhite)
           .alpha3(1, 0.9, 1)
           .life(0.4, 0.9)
           .direction(60, 120)
           .speed(20, 100)
           .falls(100)},
      {pt::pt_volcano_0,
       T().size(0.01, 0.09)
           .colour3(kYellow, kDarkRed, kDarkGrey)
           .alpha3(1, 0.5, 1)
           .life(1.2, 2.7)
           .direction(80, 100)
           .speed(50, 80)
           .falls(30)},
      {pt::pt_volcano_1,
       T().size(0.01, 0.09)
           .colour3(kYellow, kDarkRed, kDarkGrey)
           .alpha3(1, 0.5, 1)
           .life(0.4, 0.9)
           .direction(60, 120)
           .speed(10, 50)
           .falls(50)},
      {pt::pt_spore_0, T().size(0.03, 0.08).colour1(kRed).alpha3(0, 0.5, 0).life(0.5, 1.5)},
      {pt::pt_cipher_0, T().size(0.03, 0.07).colour3(kBlue, kCyan, kWhite).alpha3(0.2, 0.5, 0).life(0.2, 0.5)},
      {pt::pt_cipher_1,
       T().size(0.03, 0.07)
           .colour3(kBlue, kCyan, kWhite)
           .alpha3(0.2, 0.5, 0)
           .life(0.2, 0.5)
           .direction(90, 90)
           .speed(10, 20)},
      {pt::pt_wyvern_0, mote(kWhite, kLightGrey, 1, 3)},
      {pt::pt_tatsu_0, mote(rgb(127, 12, 15), kYellow, 1, 3)},
      {pt::pt_dragon_0, mote(kBlue, kYellow, 1, 3)},
      {pt::pt_tentacles_0, mote(kBlack, kDarkGrey, 0.5, 1.5)},
      {pt::pt_tentacles_1, mote(rgb(0, 104, 171), kWhite, 0.5, 1.5)},
      {pt::pt_goldfish_0, mote(kYellow, kYellow, 1, 3)},
      {pt::pt_sun_glaive_0, mote(kYellow, kYellow, 1, 3)},
      {pt::pt_grass_0, T().image(spr::s_pt_grass_0).size(0.3, 0.4).alpha2(1, 0).life(1, 3)},
      {pt::pt_beer_0,
       T().size(0.01, 0.03).colour2(rgb(169, 168, 57), kWhite).alpha2(1, 0).life(1, 3).direction(270, 270).speed(1, 7, 30)},
      {pt::pt_brain_0,
       T().size(0.01, 0.03)
           .colour2(rgb(135, 204, 17), kWhite)
           .alpha2(1, 0)
           .life(0.1, 0.3)
           .direction(270, 270)
           .speed(1, 7, 30)},
      {pt::pt_brain_1,
       T().size(0.01, 0.03).colour1(rgb(135, 204, 17)).alpha2(1, 0).life(0.1, 0.5).direction(0, 360).speed(1, 7, 30)},
  }};
}
