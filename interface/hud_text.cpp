/*
 * Holds the interface's wording in three languages as compile-time tables, turns them into one
 * run-time table of rows, and looks words up in it. The builder copies the plain rows first, then
 * puts the three lists over their placeholders, so a row's number is also its index in the
 * finished table. Lookups go by row, then entry, then language, and each index is checked before
 * use. They hand back references into the stored texts instead of copies. The build has to come
 * before the first useful lookup, because the lookups read the table kept in the globals and do
 * not create it.
 */
#include "interface/hud_text.h"

#include "core/globals.h"

namespace {

// A value joined to a text follows it with no separator, so the blank (or its absence) at the
// end of rows 4, 6 and 78, and at the start of row 11, belongs to each language's own text.
// Rows 58, 68 and 84 are lists, kept below; their place here holds nothing.
// row: {English, Russian, Spanish}
constexpr Words kPlainRows[kUiTextRows] = {
    /* 0 */ {"start", "старт", "comenzar"},
    /* 1 */ {"collection", "коллекция", "colección"},
    /* 2 */ {"options", "опции", "opciones"},
    /* 3 */ {"exit", "выход", "salir"},
    /* 4 */ {"buy ", "купить ", "comprar"},
    /* 5 */ {"back", "назад", "atrás"},
    /* 6 */ {"Can be found in ", "Может быть найден в ", "Se puede encontrar en "},
    /* 7 */ {"sound: on", "звук: вкл", "sonido: sí"},
    /* 8 */ {"sound: off", "звук: выкл", "sonido: no"},
    /* 9 */ {"controller side: right", "джойстик: справа", "control: a la derecha"},
    /* 10 */ {"controller side: left", "джойстик: слева", "control: a la izquierda"},
    /* 11 */ {" lvl", " ур.", "lvl"},
    /* 12 */ {"+ hp max", "+ макс. здоровье", "+ vida máx."},
    /* 13 */ {"increase health by 1% forever", "навсегда +1% к здоровью", "aumenta la vida un 1% para siempre"},
    /* 14 */ {"+ hp regen", "+ регенерация", "+ regeneración"},
    /* 15 */
    {"increase health regeneration by 0.1/sec forever", "навсегда +0.1/сек к регенерации здоровья",
     "aumenta la regeneración de vida 0.1/s para siempre"},
    /* 16 */ {"+ weapon dmg", "+ урон оружия", "+ daño de armas"},
    /* 17 */ {"increase damage by 1% forever", "навсегда +1% к урону", "aumenta el daño un 1% para siempre"},
    /* 18 */ {"- cooldown", "- перезарядка", "- enfriamiento"},
    /* 19 */ {"decrease weapon cooldown", "оружие перезаряжается быстрее", "reduce el enfriamiento del arma"},
    /* 20 */ {"+ count", "+ количество", "+ cantidad"},
    /* 21 */ {"increase projectile count", "больше снарядов", "más proyectiles"},
    /* 22 */ {"+ scale", "+ размер", "+ tamaño"},
    /* 23 */ {"increase weapon scale", "оружие становится больше", "aumenta el tamaño del arma"},
    /* 24 */ {"+ dmg", "+ урон", "+ daño"},
    /* 25 */ {"increase weapon damage", "оружие бьёт сильнее", "aumenta el daño del arma"},
    /* 26 */ {"new weapon", "новое оружие", "arma nueva"},
    /* 27 */ {"+ weapon scale", "+ размер оружия", "+ tamaño de armas"},
    /* 28 */ {"increase all weapons scale", "всё оружие становится больше", "aumenta el tamaño de todas las armas"},
    /* 29 */ {"+ weapon count", "+ снаряды оружия", "+ proyectiles de armas"},
    /* 30 */
    {"increase all weapons projectile count", "больше снарядов у всего оружия", "más proyectiles para todas las armas"},
    /* 31 */ {"- weapon cd", "- перезарядка оружия", "- enfriamiento de armas"},
    /* 32 */
    {"decrease all weapons cooldown", "всё оружие перезаряжается быстрее", "reduce el enfriamiento de todas las armas"},
    /* 33 */ {"+ weapon dmg", "+ урон оружия", "+ daño de armas"},
    /* 34 */ {"increase all weapons damage", "всё оружие бьёт сильнее", "aumenta el daño de todas las armas"},
    /* 35 */ {"+ exp radius pick up", "+ радиус сбора опыта", "+ radio de recogida"},
    /* 36 */ {"increase bonus pickup radius", "бонусы собираются издалека", "aumenta el radio para recoger bonus"},
    /* 37 */ {"+ exp multiplier", "+ множитель опыта", "+ multiplicador de exp."},
    /* 38 */ {"increase experience multiplier", "больше опыта за каждого врага", "aumenta el multiplicador de experiencia"},
    /* 39 */ {"+ hp max", "+ макс. здоровье", "+ vida máx."},
    /* 40 */ {"increase health", "больше здоровья", "aumenta la vida"},
    /* 41 */ {"+ hp regen", "+ регенерация", "+ regeneración"},
    /* 42 */ {"increase health regeneration", "здоровье восстанавливается быстрее", "aumenta la regeneración de vida"},
    /* 43 */ {"+ speed", "+ скорость", "+ velocidad"},
    /* 44 */ {"increase speed", "ты двигаешься быстрее", "aumenta la velocidad"},
    /* 45 */ {"GAME OVER", "ИГРЕ КОНЕЦ", "FIN DEL JUEGO"},
    /* 46 */ {"restart", "заново", "reiniciar"},
    /* 47 */ {"menu", "меню", "menú"},
    /* 48 */ {"PAUSE", "ПАУЗА", "PAUSA"},
    /* 49 */ {"continue", "продолжить", "continuar"},
    /* 50 */ {"language: English", "язык: Русский", "idioma: español"},
    /* 51 */ {"hp bars: on", "полоски здоровья: вкл", "barras de vida: sí"},
    /* 52 */ {"hp bars: off", "полоски здоровья: выкл", "barras de vida: no"},
    /* 53 */ {"/sec", "/сек", "/s"},
    /* 54 */ {"Giant defeated", "Гигант побеждён", "Gigante derrotado"},
    /* 55 */ {"Time", "Время", "Tiempo"},
    /* 56 */ {"Evil spirits", "Нечисть", "Espíritus malignos"},
    /* 57 */ {"Gold", "Золото", "Oro"},
    /* 58 */ {"", "", ""},
    /* 59 */ {"increase\nprojectiles", "больше\nснарядов", "más\nproyectiles"},
    /* 60 */ {"increase\nmax hp", "больше\nздоровья", "más\nvida máxima"},
    /* 61 */ {"increase\ndmg", "больше\nурона", "más\ndaño"},
    /* 62 */ {"increase\nevil spirits\nmax hp", "больше\nздоровья\nнечисти", "más vida\npara los\nespíritus"},
    /* 63 */ {"decrease\nmax hp", "меньше\nздоровья", "menos\nvida máxima"},
    /* 64 */ {"decrease\ndmg", "меньше\nурона", "menos\ndaño"},
    /* 65 */ {"gold", "золото", "oro"},
    /* 66 */ {"death", "смерть", "muerte"},
    /* 67 */ {"decrease\nevil spirits\nmax hp", "меньше\nздоровья\nнечисти", "menos vida\npara los\nespíritus"},
    /* 68 */ {"", "", ""},
    /* 69 */
    {"No money for texture.\nThe programmer\nwanted to eat", "Нет денег на текстуру.\nПрограммист\nхотел есть",
     "No hubo dinero para la textura.\nEl programador\ntenía hambre"},
    /* 70 */ {"Tip:", "Подсказка:", "Consejo:"},
    /* 71 */ {"Click again to exit", "Нажмите ещё раз, чтобы выйти", "Haga clic de nuevo para salir"},
    /* 72 */ {"Click again to restart", "Нажмите ещё раз, чтобы начать заново", "Haga clic de nuevo para reiniciar"},
    /* 73 */ {"New weapons", "Новое оружие", "Nuevas armas"},
    /* 74 */ {"Reincarnation", "Реинкарнация", "Reencarnación"},
    /* 75 */
    {"Click again to reincarnate after advertise", "Нажмите ещё раз, чтобы переродиться после рекламы",
     "Haga clic de nuevo para reencarnar tras el anuncio"},
    /* 76 */ {"dmg show: on", "показ урона: вкл", "ver el daño: sí"},
    /* 77 */ {"dmg show: off", "показ урона: выкл", "ver el daño: no"},
    /* 78 */ {"you have earned ", "Ты получил ", "has ganado"},
    /* 79 */ {"orientation: vertical", "ориентация: вертикальная", "orientación: vertical"},
    /* 80 */ {"orientation: horizontal", "ориентация: горизонтальная", "orientación: horizontal"},
    /* 81 */ {"The Observer defeated", "Наблюдатель побеждён", "El Observador derrotado"},
    /* 82 */ {"The Worm defeated", "Червь побеждён", "El Gusano derrotado"},
    /* 83 */ {"The Cultist defeated", "Культист побеждён", "Cultista derrotado"},
    /* 84 */ {"", "", ""},
    /* 85 */ {"Progress can't be saved: ", "Прогресс не сохраняется: ", "No se puede guardar el progreso: "},
    /* 86 */ {"Progress can't be read: ", "Прогресс не читается: ", "No se puede leer el progreso: "},
    /* 87 */ {"another copy of the game is using it", "его использует другая копия игры",
              "otra copia del juego la está usando"},
};

// Row 58: under the run time of a game over that set the map's record.
constexpr Words kRecordLine[] = {
    {"New record", "Новый рекорд", "Nuevo registro"},
};

// Row 68: the tip line of the menus and of the game-over screen.
constexpr Words kTips[] = {
    {"Visit The Trader", "Загляни к Торговцу", "Visita al Comerciante"},
    {"Trader sells very useful stuff", "Торговец продаёт очень полезные вещи", "El Comerciante vende cosas muy útiles"},
    {"Upgrade your skills at the Trader", "Прокачивай навыки у Торговца", "Mejora tus habilidades con el Comerciante"},
    {"The more damage, the more damage", "Чем больше урона, тем больше урона", "Cuanto más daño, más daño"},
    {"Some weapons are more effective than others in the beginning", "Поначалу одно оружие полезнее другого",
     "Al principio, unas armas rinden más que otras"},
    {"Collect chests", "Собирай сундуки", "Recoge cofres"},
    {"Better upgrades can be found in chests", "В сундуках попадаются улучшения получше",
     "En los cofres hay mejoras más potentes"},
    {"Don't forget to check the collection", "Не забывай заглядывать в коллекцию", "No olvides revisar la colección"},
    {"Look for The Astrologists", "Ищи Астрологов", "Busca a los Astrólogos"},
    {"The Astrologist can both save you and kill you", "Астролог может и спасти, и убить",
     "El Astrólogo puede salvarte o matarte"},
    {"Look for runes on the ground", "Ищи руны на земле", "Busca runas en el suelo"},
    {"Activating runes is a risk", "Активировать руны рискованно", "Activar runas es un riesgo"},
    {"Already brushed your teeth??", "Зубы уже почистил??", "¿¿Ya te lavaste los dientes??"},
    {"Don't sit on the cold", "Не сиди на холодном", "No te sientes en el suelo frío"},
    {"There is a 1% chance that Ostrology cards will kill you", "С шансом 1% карты Астролога тебя убьют",
     "Hay un 1% de que las cartas del Astrólogo te maten"},
    {"Runes can give and take life", "Руны могут и дать жизнь, и отнять", "Las runas dan y quitan la vida"},
    {"Runes are unpredictable", "Руны непредсказуемы", "Las runas son impredecibles"},
    {"Don't starve!!", "Не голодай!!", "¡¡No pases hambre!!"},
};

// Row 84: the how-to-play captions of the first run after launch, 5 s each.
constexpr Words kHowToPlay[] = {
    {"Use controller to walk.", "Управляй джойстиком, чтобы идти.", "Usa el control para caminar."},
    {"Avoid your enemies.", "Избегай врагов.", "Evita a tus enemigos."},
    {"Watch your step. There are rune traps there", "Смотри под ноги. Там руны-ловушки",
     "Mira dónde pisas. Hay runas trampa"},
    {"Upgrade your weapons.", "Улучшай оружие.", "Mejora tus armas."},
    {"Upgrade your stats with the merchant.", "Улучшай характеристики у торговца.",
     "Mejora tus atributos con el mercader."},
    {"Collect chests and astrologer cards.", "Собирай сундуки и карты астролога.",
     "Recoge cofres y cartas del astrólogo."},
    {"Icons of useful items are visible at the edges of the screen.", "Значки полезных вещей видны по краям экрана.",
     "Los iconos de cosas útiles se ven en los bordes de la pantalla."},
    {"Unlock new weapons. Check your collection.", "Открывай новое оружие. Загляни в коллекцию.",
     "Desbloquea armas nuevas. Revisa tu colección."},
};

// Takes the array by reference so that the compiler deduces its length N. A line added to one of
// the lists above therefore lengthens its row with no count to update here. A plain pointer would
// not match this parameter, so a list cannot be passed without its length.
template <std::size_t N>
UiTextRow list_row(const Words (&entries)[N]) {
  UiTextRow row;
  // Source order is kept, so the k-th line of the list becomes entry k of the row. Each entry
  // carries all three languages together, which is why a list has the same length in every
  // language.
  for (const Words& w : entries) row.push_back(w.text());
  return row;
}

}  // namespace

// Builds the whole table by value and touches no global; o_hud's creation stores the result. Rows
// are matched to numbers by position alone. Inserting one in the middle of the plain rows would
// shift every later row away from its constant in text_row, and would break the pairs found by
// arithmetic: buff 2 has its title at 27 + 4 = 31 and its line at 32.
UiTextTable hud_text_build() {
  UiTextTable table;
  // Reserving sets aside memory but leaves the table with no rows, so the loop below must append
  // and cannot assign by index.
  table.reserve(kUiTextRows);
  // The inner braces make a row of exactly one entry. The array's declared size rejects a surplus
  // row at compile time, but a missing one at the end would compile and leave a default-made row,
  // so kUiTextRows and the list of rows must change together.
  for (const Words& w : kPlainRows) table.push_back({w.text()});
  // These assignments must follow the loop: indexing a vector is unchecked and does not grow it,
  // so rows 58, 68 and 84 have to exist already. Each assignment replaces the placeholder row
  // whole rather than adding to it, which leaves 1, 18 and 8 entries.
  table[text_row::new_record] = list_row(kRecordLine);
  table[text_row::tips] = list_row(kTips);
  table[text_row::how_to_play] = list_row(kHowToPlay);
  return table;
}

// The result is a reference, either into the global table or to the shared empty string. One that
// points into the table stays good only until the table is replaced, so copy the text if it must
// outlive that. With the entry left out, entry 0 is read, the only one a plain row has.
const std::string& ui_text(const Globals& g, int row, int entry) {
  static const std::string kNone;  // immutable: a row or entry that does not exist reads empty
  // The negative test comes first, and the size is cast to int, so that the comparison stays
  // signed; against an unsigned size, -1 would turn into a huge number. With 88 rows, 87 is the
  // last that passes and 88 reads as empty. Before the table is filled, no row number passes.
  if (row < 0 || row >= static_cast<int>(g._text.size())) return kNone;
  const UiTextRow& r = g._text[static_cast<std::size_t>(row)];
  // The same test within the row: in the tips, entry 17 is the last line and 18 gives the empty
  // string, as does entry 1 of a plain row.
  if (entry < 0 || entry >= static_cast<int>(r.size())) return kNone;
  // The language is chosen in one place, so the table's words and the content tables' texts fall
  // back alike.
  return lang_text(g, r[static_cast<std::size_t>(entry)]);
}

// Returns a reference into the text passed in, so that text must outlive the use of the result; a
// reference kept from a temporary would dangle.
const std::string& lang_text(const Globals& g, const LangText& text) {
  int lang = g.language();
  // Index 0 is English, the first column of the rows above. Only the local copy is corrected and
  // the stored setting stays as it is, so the check runs on every lookup: a stored 7 reads column
  // 0 each time, while 2 reads Spanish.
  if (lang < 0 || lang >= kLanguageCount) lang = 0;
  return text[static_cast<std::size_t>(lang)];
}

// Valid entries run from 0 to one less than this count: row 84 gives 8, so its captions are 0 to
// 7, and a plain row gives 1.
int ui_text_entries(const Globals& g, int row) {
  // A row that does not exist counts as having no entries, so a caller that picks an entry by this
  // count must allow for 0.
  if (row < 0 || row >= static_cast<int>(g._text.size())) return 0;
  return static_cast<int>(g._text[static_cast<std::size_t>(row)].size());
}
