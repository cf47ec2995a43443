// The Stack of books: five flying tomes, one per kind, each bound in its own colour with a gold
// emblem on the cover and a block of pale pages showing at the fore-edge. Drawn large and worn
// at half size, centred.
#include "assets/names.h"
#include "assets/painters.h"
#include "assets/rig.h"

namespace art {
namespace {

// c cover, C its shade, s spine, b pages, B page lines, y gold fittings, ! the emblem's stone
constexpr const char* kBook[] = {
    "..ssccccccccccccccc...",
    ".sscccccccccccccccccb.",
    ".sscyyccccccccccyycbb.",
    ".ssccccccccccccccccbb.",
    ".sscccccyyyyyccccccbB.",
    ".ssccccyyC!Cyyc.cccbb.",
    ".ssccccyC!!!Cyccc.cbB.",
    ".ssccccyy!!!yyccccccbb",
    ".ssccccyC!!!CyccccccbB",
    ".ssccccyyC!Cyycccccbbb",
    ".sscccccyyyyyccccccbBb",
    ".ssccccccccccccccccbbb",
    ".sscyyccccccccccyycbBb",
    ".ssCCCCCCCCCCCCCCCCbbb",
    "..sbBbBbBbBbBbBbBbBbb.",
    "..ssCCCCCCCCCCCCCCCC..",
};

constexpr Ramp kCover[5] = {bone, frost, gold, mauve, moss};
constexpr Rgba kStone[5] = {kWhite, kEyeCyan, kEyeYellow, kEyeViolet, kEyeGreen};

Image book(int kind) {
  const Ramp cover = kCover[kind];
  // a gold cover wears its fittings in bone, so they still read
  const Ramp fittings = cover == gold ? bone : gold;
  Layer l(24, 18);
  const Legend legend = standard_legend()
                            .with('c', Ink::mat(cover))
                            .with('C', Ink::mat(cover, 1))
                            .with('s', Ink::mat(cover, 2))
                            .with('b', Ink::tone(bone, 0))
                            .with('B', Ink::tone(stone, 1))
                            .with('y', Ink::mat(fittings))
                            .with('!', Ink::fixed(kStone[kind]));
  l.stamp(1, 1, kBook, legend);
  return render(l);
}

}  // namespace

void paint_book_stack(SpriteSet& out) {
  const std::vector<Image> books = each_frame(5, book);
  out.put(spr::s_dmg_area_83_0, make_sprite(books, Origin::centre(books[0])));
}

}  // namespace art
