#pragma once
// The interface object: the one resident that draws every screen, the in-run HUD and every
// window in its GUI draw, holds the open flags of the windows that freeze the world, their
// fades and countdowns, and builds the UI text table _text at its creation.
#include <array>
#include <string>

#include "core/object_types.h"
#include "interface/gui_frame.h"
#include "interface/lvlup_offers.h"
#include "platform/canvas.h"
#include "platform/instance.h"

class o_hud : public plat::Instance {
 public:
  static constexpr plat::TypeId kind = obj::o_hud;
  static constexpr double kDepth = -10000;

  void create(Game& g) override;
  void room_start(Game& g) override;
  void room_end(Game& g) override;
  void draw_gui(Game& g) override;

  // ---- recomputed at the start of every frame ---------------------------------------------------
  plat::FontId _f_0 = plat::no_font;  // small: labels, counters, card lines, tips
  plat::FontId _f_1 = plat::no_font;  // medium: buttons, prompts, card titles, notices
  plat::FontId _f_2 = plat::no_font;  // large: the window titles
  plat::FontId _f_3 = plat::no_font;  // title: the game's name
  double _font_scale = 1;             // window height / 1400 in landscape, width / 1400 in portrait
  double _exp_delta = 24;             // experience step per level
  GuiSize _gui;                       // this frame's GUI size and unit

  // ---- the windows that hold the world (all closed at every room start) ------------------------
  bool _hud_open_lvlup = false;
  bool _hud_open_trade = false;
  bool _hud_open_astrolog = false;
  bool _hud_open_popup = false;
  bool _paused = false;  // the pause menu; also held while the ad-reward notice shows

  // ---- the popup ---------------------------------------------------------------------------------
  double _hud_open_popup_cd = 0;  // real frames before a tap may close it
  double _hud_open_popup_cd_max = 60;
  plat::SpriteId _hud_open_popup_img = plat::no_sprite;
  double _hud_open_popup_img_ind = 0;
  std::array<std::string, 3> _hud_open_popup_text;  // title, second line, third line

  // ---- the fade-in of the windows (real frames) ---------------------------------------------------
  double _hud_alpha = 1;
  double _hud_alpha_cd = 0;
  double _hud_alpha_cd_max = 30;

  // ---- game over ----------------------------------------------------------------------------------
  double _hud_open_gameover_cd = 0;  // real frames left in the reveal
  double _hud_open_gameover_cd_max = 90;
  bool _reincarnation = true;  // the revive may still be offered in this room visit

  // ---- confirmations: a second tap does it --------------------------------------------------------
  bool _click_again_exit_0 = false;  // main menu's exit
  bool _click_again_restart_0 = false;  // pause menu's restart
  bool _click_again_exit_1 = false;     // pause menu's menu
  bool _click_again_reincarnation_0 = false;

  // ---- the level-up --------------------------------------------------------------------------------
  std::array<hud_offer, kOfferSlots> _r{};
  bool _r_rolled = false;  // _r holds the offers of the window open now

  // ---- the in-run HUD ------------------------------------------------------------------------------
  double _how_to_play = 1;  // captions' progress, 1 down to 0, once per launch
  bool _hint = false;       // a tip has been chosen for this room visit
  int _hint_id = 0;
  std::array<double, 9> _astro_buffs_array{};  // per-run tallies of the astrologer's outcomes

  // ---- menus and ads -------------------------------------------------------------------------------
  bool _ads_rew_vid_active = false;  // a rewarded video may be offered on the menu screens
  double _gold_plus_alpha = 0, _gold_plus_alpha_delta = 1;
  double _name_alpha = 0, _name_alpha_delta = 1;
  double _backdrop_pan = 0;           // texels the menus' backdrop has drifted, kept between screens
  int _max_per_page = 4;              // cards or cells on a page of the screen shown now
  int _hud_map_choose = 0;             // the outlined map card: the pick
  int _hud_map_choose_count_min = 0;   // the map page's first index, kept between visits
  int _hud_map_choose_count_max = 0;   // one past the page's last index
  int _hud_weapon_choose = 2;          // the collection's selected weapon
  int _hud_weapon_choose_count_min = 0;  // the collection page's first sorted position
  int _hud_weapon_choose_count_max = 0;

  // ---- the astrologer ------------------------------------------------------------------------------
  struct AstroRoll {
    int outcome = 0;  // 0 to 8
    int grade = 0;    // 0 to 4; the strength is 1 + grade
  };
  AstroRoll _r_ast;
  int _hud_open_astrolog_choose = -1;  // the card chosen, 0 to 2, or -1 before the choice
};
