// The texts of weapons and maps in the three languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"
#include "platform/fonts.h"
#include "tests/font_glyphs.h"

namespace {

// Checks the weapon and map tables without a running game: the fixture builds both into a fresh
// Globals before each test, and the tests only read them. One test sweeps the weapon rows with
// rules that compare the languages, two pin exact strings and separators, and the last pools
// weapon, map and HUD texts and looks their characters up in the font files. Language index 0 is
// English, 1 Russian and 2 Spanish throughout.
struct Texts : ::testing::Test {
  Globals g;
  void SetUp() override {
    map_table_build(g);
    weapon_table_build(g);
  }
  const weapon_entry& row(int n) const { return g.weapon_array[static_cast<std::size_t>(n)]; }
};

// One character in U+0400 to U+04FF is enough, so a text that mixes alphabets passes. The bytes
// must be decoded first: "Ф" is stored as D0 A4 and only becomes U+0424 through code_points.
bool has_cyrillic(const std::string& s) {
  for (char32_t c : test::code_points(s))
    if (c >= 0x400 && c <= 0x4FF) return true;
  return false;
}

TEST_F(Texts, EveryWeaponHasItsTextsInAllThreeLanguages) {
  for (int n = 0; n < kWeaponCount; ++n) {
    SCOPED_TRACE("weapon " + std::to_string(n));
    const weapon_entry& w = row(n);
    // Chest weapons have no hint in any language; every other text is there in all three.
    const bool chest = w.unlock_hint[0].empty();
    // The English hint decides what the other languages must do, so a hint present in one language
    // and empty in another fails in either direction.
    for (int lang = 0; lang < kLanguageCount; ++lang) {
      EXPECT_FALSE(w.title[lang].empty());
      EXPECT_FALSE(w.description[lang].empty());
      EXPECT_EQ(w.unlock_hint[lang].empty(), chest) << "language " << lang;
    }
    // Russian is written in Cyrillic throughout; Spanish keeps English only for a few names.
    EXPECT_TRUE(has_cyrillic(w.title[1]) && has_cyrillic(w.description[1]));
    if (!chest) {
      EXPECT_TRUE(has_cyrillic(w.unlock_hint[1]));
      EXPECT_NE(w.unlock_hint[2], w.unlock_hint[0]);
    }
    // The comparison with this list works both ways: a Spanish title left in English elsewhere
    // fails, and so does translating one of these six. Only row 4 keeps its description as well.
    const bool spanish_keeps_the_name = n == 4 || n == 14 || n == 30 || n == 40 || n == 44 || n == 91;
    EXPECT_EQ(w.title[2] == w.title[0], spanish_keeps_the_name);
    EXPECT_EQ(w.description[2] == w.description[0], n == 4);
  }
}

TEST_F(Texts, QuotedTextsStandAsWritten) {
  // One comparison of a LangText covers all three languages, in index order.
  struct Case {
    int n;
    const char* field;
    LangText text;
  };
  const Case cases[] = {
      {0, "title", {"Phantom sword", "Фантомный меч", "Espada fantasma"}},
      {0, "description",
       {"Cut through any material.. Even ectoplasm", "Рассекает любой материал.. Даже эктоплазму",
        "Corta cualquier material... Incluso el ectoplasma"}},
      {4, "title", {"Morning scythe", "Утренний жнец", "Morning scythe"}},
      {4, "description", {"Morning harvest time", "Время утренней жатвы", "Morning harvest time"}},
      {14, "title", {"Asabikeshiinh", "Асабикешиинх", "Asabikeshiinh"}},
      {56, "hint", {"Die 1 time", "Умереть 1 раз", "Muere 1 vez"}},
      {64, "hint", {"Find The Trader", "Найти Торговца", "Encuentra al comerciante"}},
      {72, "hint", {"Collect all 3 diaries", "Собери все три дневника", "Colecciona los 3 diarios"}},
      {97, "title", {"The Happiness", "Счастье", "La felicidad"}},
      {97, "hint", {"Find The Happiness", "Найти Счастье", "Encuentra la felicidad"}},
      {103, "hint", {"Is it friday the 13th??", "Сегодня пятница 13-е?", "¿¿es viernes 13??"}},
      {104, "hint", {"Survive at least 30 minutes", "Выжить 30 мин.", "Sobrevive al menos 30 minutos"}},
      {105, "hint", {"Survive at least 60 minutes", "Выжить 60 мин.", "Sobrevive al menos 60 minutos"}},
      {24, "hint", {"Kill 1.000 evil spirits", "Убить 1.000 злых духов", "Mata 1.000 espíritus malignos"}},
  };
  for (const Case& c : cases) {
    const weapon_entry& w = row(c.n);
    const std::string f = c.field;
    // A field name other than "title" or "description" falls through to the unlock hint, so a
    // misspelt name in a case would compare the wrong text.
    const LangText& got = f == "title" ? w.title : f == "description" ? w.description : w.unlock_hint;
    EXPECT_EQ(got, c.text) << "weapon " << c.n << " " << f;
  }
}

TEST_F(Texts, EnglishSpellingsAndSeparatorsAsTheGameHasThem) {
  // These spellings are the expected values; correcting them in the table makes the test fail.
  EXPECT_EQ(row(80).title[0], "Lock of thouthends keys");
  EXPECT_EQ(row(73).title[0], "Solar sistem");
  EXPECT_EQ(row(51).description[0], "Keep you steady in life\u2019s stormy waters");  // a curly apostrophe
  EXPECT_EQ(row(104).description[0], "Time..");
  EXPECT_EQ(row(105).description[0], "Time..");
  EXPECT_EQ(row(102).unlock_hint, row(107).unlock_hint);
  // Kills and deaths are counted with a dot between thousands in every language; gold is not.
  for (int n : {25, 26, 57, 67})
    for (int lang = 0; lang < kLanguageCount; ++lang)
      EXPECT_NE(row(n).unlock_hint[lang].find(".000"), std::string::npos) << n << " " << lang;
  // "1.000" does not contain "1000", so a dot added to the gold amount is caught here.
  for (int lang = 0; lang < kLanguageCount; ++lang)
    EXPECT_NE(row(82).unlock_hint[lang].find("1000"), std::string::npos) << lang;
}

TEST_F(Texts, EveryTextRendersWithTheGameFonts) {
  // The literals add digits, signs, colons and a slash to the characters taken from the tables
  // below.
  std::vector<std::string> texts = {"Choose your language", "x:-1234.56\ny:0.10", "+12 x3 15:0 0:1:2:5 1/28"};
  for (const weapon_entry& w : g.weapon_array)
    for (const LangText* t : {&w.title, &w.description, &w.unlock_hint}) texts.insert(texts.end(), t->begin(), t->end());
  for (const map_entry& m : g.map_array)
    for (const LangText* t : {&m.title, &m.hint}) texts.insert(texts.end(), t->begin(), t->end());
  for (const UiTextRow& row : hud_text_build())
    for (const auto& entry : row) texts.insert(texts.end(), entry.begin(), entry.end());
  for (std::string& s : texts) std::erase(s, '\n');  // line breaks are layout, not glyphs
  // Every face the game draws with: a character missing from one would show as a box.
  for (const plat::FontFace f : {plat::FontFace::Sans, plat::FontFace::SansBold, plat::FontFace::Pixel}) {
    const std::string face = plat::font_file(f);
    const test::FontGlyphs font(face);
    // An unreadable font would report every character as missing, so the test stops here instead
    // of failing once per text.
    ASSERT_TRUE(font.loaded()) << face;
    // An empty text, such as a chest weapon's hint, has no characters to miss and passes.
    for (const std::string& s : texts) EXPECT_TRUE(font.missing(s).empty()) << face << ": \"" << s << "\"";
  }
  // The title's face carries the title.
  const test::FontGlyphs title(plat::font_file(plat::FontFace::PixelTitle));
  // This face answers for one word only; it need not hold the Cyrillic and accented letters
  // required of the other three.
  ASSERT_TRUE(title.loaded());
  EXPECT_TRUE(title.missing("GRIMVALE").empty());
}

}  // namespace
