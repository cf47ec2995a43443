#pragma once
// The interface's words: 88 rows, each in English, Russian and Spanish. A plain row holds one
// entry; rows 58, 68 and 84 hold lists (the record line, the tips, the how-to-play captions).
// Built once by o_hud's creation into the global _text and never changed afterwards; every word
// the interface shows is read from it by row number in the current language.
#include <string>
#include <vector>

#include "core/language.h"

struct Globals;

using UiTextRow = std::vector<LangText>;  // entry k, then the language index
using UiTextTable = std::vector<UiTextRow>;

inline constexpr int kUiTextRows = 88;

// The rows other parts of the game name.
namespace text_row {
inline constexpr int lvl = 11;
inline constexpr int upgrade_first = 18;  // upgrade u: title 18 + 2u, line 19 + 2u
inline constexpr int new_weapon = 26;
inline constexpr int buff_first = 27;  // buff b: title 27 + 2b, line 28 + 2b
inline constexpr int game_over = 45;
inline constexpr int restart = 46;
inline constexpr int menu = 47;
inline constexpr int pause = 48;
inline constexpr int resume = 49;
inline constexpr int giant_defeated = 54;  // text_giant_defeated
inline constexpr int time = 55;
inline constexpr int evil_spirits = 56;
inline constexpr int gold = 57;
inline constexpr int new_record = 58;  // a list of one
inline constexpr int tips = 68;        // a list of 18
inline constexpr int no_money = 69;
inline constexpr int tip = 70;
inline constexpr int click_again_exit = 71;
inline constexpr int click_again_restart = 72;
inline constexpr int reincarnation = 74;
inline constexpr int click_again_reincarnate = 75;
inline constexpr int earned = 78;
inline constexpr int observer_defeated = 81;  // text_observer_defeated
inline constexpr int worm_defeated = 82;      // text_worm_defeated
inline constexpr int cultist_defeated = 83;   // text_cultist_defeated
inline constexpr int how_to_play = 84;        // a list of 8
inline constexpr int progress_unsaved = 85;  // followed by the reason, naming the folder or file
inline constexpr int progress_unread = 86;   // likewise
inline constexpr int folder_taken = 87;      // the reason when another copy holds the folder
}  // namespace text_row

UiTextTable hud_text_build();

// Entry `entry` of a row in the current language. A language index that a damaged options file
// left outside the three shows English.
const std::string& ui_text(const Globals& g, int row, int entry = 0);
// A content table's text (a map's title, a weapon's hint) in the current language, by the same
// rule: English for a language index outside the three.
const std::string& lang_text(const Globals& g, const LangText& text);
// The number of entries of a list row (the same in every language).
int ui_text_entries(const Globals& g, int row);
