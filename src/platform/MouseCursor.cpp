/*
 * Draws the application's named cursors in code on a 16 by 16 grid, makes cursors from given
 * pictures, and turns both into Qt cursors. A name is looked up in kArts; drawArt paints that
 * entry on first use and the result stays in loaded() at the same index, so later lookups get the
 * same object. Native::cursor builds the QCursor only when a cursor is first shown or asked for,
 * and keeps it in the object. The lists behind loaded() and missing() are shared by the whole
 * program and have no lock.
 */
#include "platform/MouseCursor.h"

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <initializer_list>

#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RGBSurface.h"
#include "platform/Strings.h"
#include "platform/internal/Native.h"
#include "platform/testing/platformTesting.h"

namespace {

// The application's cursor resources. Each picture is drawn once, in code: the body shapes in one
// colour, an outline of the other colour one pixel wide all around them (so that the cursor shows on
// light and dark pages alike, and a one-pixel gap between two shapes becomes a dividing line), then the
// marks inside in the outline colour.
constexpr Integer kSide = 16;

enum class Style { WhiteBody, BlackBody };
using Draw = void (*)(Graphics&);

// The body decides the outline, so it should stay within 1 to 14 on both axes: the outline needs
// one more pixel on each side, and whatever falls off the grid is not drawn. The marks may be
// null.
struct Art {
  const char* name;
  Integer hotX;
  Integer hotY;
  Style style;
  Draw body;
  Draw marks;
};

// A polygon in the framework's layout: element 0 unused, then x1, y1, x2, y2, ...
std::vector<Integer> poly(std::initializer_list<Integer> xy) {
  // The braces make one element holding 0, not an empty vector: poly({1, 1, 1, 13}) gives 0, 1, 1,
  // 1, 13.
  std::vector<Integer> v{0};
  v.insert(v.end(), xy);
  return v;
}

void crossArms(Graphics& g, Integer gapFrom, Integer gapTo) {
  // Arms of a cross through (7, 7), leaving out gapFrom..gapTo on both lines.
  g.FillRect(7, 1, 1, gapFrom - 1);
  // The arms end at 13. With the gap 5 to 9, the upper arm covers rows 1 to 4 and this one rows 10
  // to 13, four pixels each.
  g.FillRect(7, gapTo + 1, 1, 13 - gapTo);
  g.FillRect(1, 7, gapFrom - 1, 1);
  g.FillRect(gapTo + 1, 7, 13 - gapTo, 1);
}

void lens(Graphics& g) {
  g.FillOval(1, 1, 11, 11);
  g.DrawLine(10, 10, 13, 13);
}
// The handle is drawn again here on purpose. In the body it gets an outline around it; as a mark
// it takes the outline colour itself, so it shows as a thick solid stroke.
void lensMarks(Graphics& g) {
  g.DrawLine(10, 10, 13, 13);
  g.DrawLine(4, 6, 8, 6);
}

void watch(Graphics& g) {
  g.FillRect(6, 1, 3, 1);
  g.FillOval(1, 2, 13, 13);
}
void watchCentre(Graphics& g) {
  g.FillRect(7, 8, 1, 1);
}

// Shared by the hand cursors. It starts at row 8, and their fingers reach at least that row, so
// hand and fingers join into one shape.
void palm(Graphics& g) {
  g.FillRoundRect(3, 8, 11, 7, 4, 4);
}

// An entry's position is also its index in loaded(). The lookup stops at the first matching name,
// so names must differ by more than case. The lambdas must capture nothing, or they no longer
// convert to Draw.
const Art kArts[] = {
    {"PrivcursFlechMac", 1, 1, Style::BlackBody,
     [](Graphics& g) {
       g.FillPolygon(poly({1, 1, 1, 13, 4, 10, 6, 14, 8, 13, 6, 9, 10, 9}));
     },
     nullptr},
    {"PrivcursDoigt", 6, 1, Style::WhiteBody,
     [](Graphics& g) {
       g.FillRect(5, 1, 3, 8);
       g.FillRoundRect(4, 7, 10, 8, 4, 4);
       g.FillRoundRect(1, 8, 4, 3, 2, 2);
     },
     [](Graphics& g) {
       g.DrawLine(9, 7, 9, 9);
       g.DrawLine(11, 7, 11, 9);
     }},
    {"PrivcursMain", 8, 10, Style::WhiteBody,
     [](Graphics& g) {
       g.FillRoundRect(3, 1, 11, 9, 2, 2);
       palm(g);
       g.FillRect(1, 9, 3, 3);
     },
     [](Graphics& g) {
       // The fingers are one block here, so the lines between them have to come from marks.
       g.DrawLine(5, 2, 5, 8);
       g.DrawLine(8, 2, 8, 8);
       g.DrawLine(11, 2, 11, 8);
     }},
    {"PrivcursTraine", 1, 1, Style::WhiteBody,
     [](Graphics& g) {
       g.FillPolygon(poly({1, 1, 1, 10, 3, 8, 5, 11, 6, 10, 4, 7, 7, 7}));
       g.FillRect(8, 9, 6, 5);
     },
     [](Graphics& g) { g.DrawLine(10, 11, 11, 11); }},
    {"PrivcursMainOuverte", 8, 10, Style::WhiteBody,
     [](Graphics& g) {
       // Fingers two pixels wide at 3, 6, 9 and 12 leave columns 5, 8 and 11 empty, and the
       // outline fills those gaps as dividing lines.
       g.FillRect(3, 4, 2, 6);
       g.FillRect(6, 1, 2, 9);
       g.FillRect(9, 1, 2, 9);
       g.FillRect(12, 3, 2, 7);
       palm(g);
       g.FillPolygon(poly({1, 5, 3, 5, 5, 10, 5, 13, 3, 13}));
     },
     nullptr},
    {"PrivcursGrid", 7, 7, Style::BlackBody,
     [](Graphics& g) {
       g.FillRect(7, 1, 1, 13);
       g.FillRect(1, 7, 13, 1);
     },
     nullptr},
    {"PrivcursJusteici", 7, 7, Style::BlackBody,
     [](Graphics& g) {
       crossArms(g, 5, 9);
       g.FillRect(7, 7, 1, 1);
     },
     nullptr},
    {"PrivcursPrends", 8, 10, Style::WhiteBody,
     [](Graphics& g) {
       g.FillRoundRect(3, 5, 2, 5, 2, 2);
       g.FillRoundRect(6, 4, 2, 6, 2, 2);
       g.FillRoundRect(9, 4, 2, 6, 2, 2);
       g.FillRoundRect(12, 6, 2, 4, 2, 2);
       palm(g);
       g.FillRoundRect(1, 9, 3, 3, 2, 2);
     },
     nullptr},
    {"PrivcursPris", 8, 10, Style::WhiteBody,
     [](Graphics& g) {
       g.FillRoundRect(3, 6, 2, 4, 2, 2);
       g.FillRoundRect(6, 5, 2, 4, 2, 2);
       g.FillRoundRect(9, 5, 2, 4, 2, 2);
       g.FillRoundRect(12, 6, 2, 4, 2, 2);
       palm(g);
     },
     [](Graphics& g) { g.DrawLine(5, 11, 8, 11); }},
    {"PrivcursPick", 7, 7, Style::BlackBody,
     [](Graphics& g) {
       crossArms(g, 5, 9);
       g.DrawRect(5, 5, 5, 5);
       g.FillRect(7, 7, 1, 1);
     },
     nullptr},
    {"PrivcursPickDrag", 7, 7, Style::BlackBody,
     [](Graphics& g) {
       crossArms(g, 5, 9);
       // Covers 5 to 9 both ways, exactly the gap crossArms leaves.
       g.FillRect(5, 5, 5, 5);
     },
     nullptr},
    {"Privcurs4arrows", 7, 7, Style::BlackBody,
     [](Graphics& g) {
       g.FillRect(7, 1, 1, 13);
       g.FillRect(1, 7, 13, 1);
       // The four arrow heads.
       g.FillRect(6, 2, 3, 1);
       // Each head widens inward from the line's tip: one pixel at row 1, three at row 2, five at
       // row 3.
       g.FillRect(5, 3, 5, 1);
       g.FillRect(6, 12, 3, 1);
       g.FillRect(5, 11, 5, 1);
       g.FillRect(2, 6, 1, 3);
       g.FillRect(3, 5, 1, 5);
       g.FillRect(12, 6, 1, 3);
       g.FillRect(11, 5, 1, 5);
     },
     nullptr},
    {"PrivcursCenter", 7, 7, Style::BlackBody,
     [](Graphics& g) {
       g.DrawOval(2, 2, 11, 11);
       g.FillRect(7, 6, 1, 3);
       g.FillRect(6, 7, 3, 1);
     },
     nullptr},
    {"PrivcursZoomin", 6, 6, Style::WhiteBody, lens,
     [](Graphics& g) {
       lensMarks(g);
       g.DrawLine(6, 4, 6, 8);
     }},
    {"PrivcursZoomout", 6, 6, Style::WhiteBody, lens, lensMarks},
    {"PrivcursTexte", 7, 8, Style::BlackBody,
     [](Graphics& g) {
       g.FillRect(7, 2, 1, 12);
       g.FillRect(5, 1, 2, 1);
       g.FillRect(8, 1, 2, 1);
       g.FillRect(5, 14, 2, 1);
       g.FillRect(8, 14, 2, 1);
       g.FillRect(6, 9, 3, 1);
     },
     nullptr},
    {"privcursNote", 2, 1, Style::WhiteBody,
     [](Graphics& g) {
       g.FillPolygon(poly({2, 1, 9, 1, 13, 5, 13, 15, 2, 15}));
     },
     [](Graphics& g) {
       g.DrawLine(9, 1, 9, 5);
       g.DrawLine(9, 5, 12, 5);
       g.DrawLine(4, 8, 10, 8);
       g.DrawLine(4, 10, 10, 10);
       g.DrawLine(4, 12, 8, 12);
     }},
    {"privcursElasti", 4, 4, Style::BlackBody,
     [](Graphics& g) {
       g.FillRect(4, 1, 1, 7);
       g.FillRect(1, 4, 7, 1);
       g.DrawRect(8, 8, 6, 6);
     },
     nullptr},
    {"PrivcursCheck", 6, 11, Style::BlackBody,
     [](Graphics& g) {
       g.FillPolygon(poly({1, 8, 3, 6, 6, 9, 12, 2, 14, 4, 6, 13}));
     },
     nullptr},
    {"PrivcursChrono1", 7, 8, Style::WhiteBody, watch,
     [](Graphics& g) {
       watchCentre(g);
       // The four watches differ only in the hand, which starts at the hot spot (7, 8) and points
       // up, right, down, then left.
       g.DrawLine(7, 8, 7, 4);
     }},
    {"PrivcursChrono2", 7, 8, Style::WhiteBody, watch,
     [](Graphics& g) {
       watchCentre(g);
       g.DrawLine(7, 8, 11, 8);
     }},
    {"PrivcursChrono3", 7, 8, Style::WhiteBody, watch,
     [](Graphics& g) {
       watchCentre(g);
       g.DrawLine(7, 8, 7, 12);
     }},
    {"PrivcursChrono4", 7, 8, Style::WhiteBody, watch,
     [](Graphics& g) {
       watchCentre(g);
       g.DrawLine(7, 8, 3, 8);
     }},
};
constexpr size_t kArtCount = sizeof(kArts) / sizeof(kArts[0]);

const Color kWhite(0xFFFFFF);
const Color kBlack(0x000000);

// The pixels a drawing inks, drawn in black on white without antialiasing.
std::vector<bool> inked(Draw draw) {
  std::vector<bool> out(size_t(kSide * kSide), false);
  // No drawing means no inked pixels, so an entry without marks needs no special case in drawArt.
  if (!draw) return out;
  auto pic = Picture::create(kSide, kSide, 24);
  if (!pic) return out;
  auto g = pic->Graphics();
  // Blended edge pixels would not be white, so the test below would count them as ink and fatten
  // the shape.
  g->setAntiAlias(false);
  g->setForeColor(kBlack);
  draw(*g);
  auto s = pic->RGBSurface();
  // Stored row by row: pixel (3, 2) is at 2 * 16 + 3 = 35, the index drawArt reads. The test
  // relies on a new picture starting out white.
  for (Integer y = 0; y < kSide; ++y)
    for (Integer x = 0; x < kSide; ++x) out[size_t(y * kSide + x)] = s->Pixel(x, y) != kWhite;
  return out;
}

// Works out each pixel from the two ink maps: marks win over body, body over outline, and the rest
// is see-through. Gives nil when the picture or its mask cannot be made.
Ref<Picture> drawArt(const Art& art) {
  auto body = inked(art.body);
  auto marks = inked(art.marks);
  auto pic = Picture::create(kSide, kSide, 32);
  if (!pic) return nullptr;
  auto mask = pic->Mask();
  if (!mask) return nullptr;
  Color fill = art.style == Style::WhiteBody ? kWhite : kBlack;
  Color edge = art.style == Style::WhiteBody ? kBlack : kWhite;
  // Neighbours run from -1 to 16. Without the range check, (16, 0) would read index 16, which is
  // pixel (0, 1) on the next row.
  auto isBody = [&](Integer x, Integer y) {
    return x >= 0 && y >= 0 && x < kSide && y < kSide && body[size_t(y * kSide + x)];
  };
  auto pixels = pic->RGBSurface();
  auto greys = mask->RGBSurface();
  for (Integer y = 0; y < kSide; ++y) {
    for (Integer x = 0; x < kSide; ++x) {
      // True when this pixel or one of its eight neighbours is body. It is therefore true inside
      // the body as well, which is why the body is tested before it below.
      bool outline = false;
      for (Integer dy = -1; dy <= 1 && !outline; ++dy)
        for (Integer dx = -1; dx <= 1 && !outline; ++dx) outline = isBody(x + dx, y + dy);
      Color c = kWhite;
      bool opaque = true;
      if (marks[size_t(y * kSide + x)])
        c = edge;
      else if (isBody(x, y))
        c = fill;
      else if (outline)
        c = edge;
      else
        opaque = false;
      pixels->setPixel(x, y, c);
      // In the mask, black is opaque and white see-through.
      greys->setPixel(x, y, opaque ? kBlack : kWhite);
    }
  }
  return pic;
}

// One slot for each entry of kArts, nil until that cursor is first asked for. The slots hold
// strong references, which keeps a cursor's identity stable even when no caller holds it.
std::vector<Ref<MouseCursor>>& loaded() {
  static std::vector<Ref<MouseCursor>> cursors(kArtCount);
  return cursors;
}

std::vector<String>& missing() {
  static std::vector<String> names;
  return names;
}

}  // namespace

Ref<MouseCursor> MouseCursor::fromResource(const String& name) {
  // Checked before the cache, so a name listed as missing gives nil even if its cursor was already
  // made. Once it is off the list, the same object comes back.
  for (const String& gone : missing())
    if (sameText(gone, name)) return nullptr;
  for (size_t i = 0; i < kArtCount; ++i) {
    if (!sameText(kArts[i].name, name)) continue;
    Ref<MouseCursor>& slot = loaded()[i];
    if (!slot) {
      auto pic = drawArt(kArts[i]);
      // The cursor takes the table's spelling of the name, not the caller's. If drawing failed,
      // the slot stays nil and the next call tries again.
      if (pic) slot = make<MouseCursor>(Key{}, pic, kArts[i].hotX, kArts[i].hotY, kArts[i].name);
    }
    return slot;
  }
  return nullptr;
}

// Lists the whole table, including names that missing() currently hides from fromResource.
std::vector<String> MouseCursor::resourceNames() {
  std::vector<String> names;
  for (const Art& a : kArts) names.emplace_back(a.name);
  return names;
}

Ref<MouseCursor> MouseCursor::create(const Ref<Picture>& picture, Integer hotX, Integer hotY) {
  if (!picture) return nullptr;
  // The cursor keeps its own copy, so that later drawing into the picture leaves it as it was.
  auto copy = Picture::create(picture->Width(), picture->Height(), 32);
  if (!copy) return nullptr;
  auto copyPixels = [](const Ref<Picture>& from, const Ref<Picture>& to) {
    auto src = from->RGBSurface();
    auto dst = to->RGBSurface();
    for (Integer y = 0; y < to->Height(); ++y)
      for (Integer x = 0; x < to->Width(); ++x) dst->setPixel(x, y, src->Pixel(x, y));
  };
  copyPixels(picture, copy);
  // Without a mask on the source, the copy takes over its transparency setting instead.
  auto mask = picture->HasMask() ? copy->Mask() : Ref<Picture>();
  if (mask)
    copyPixels(picture->Mask(), mask);
  else
    copy->setTransparent(picture->Transparent());
  // For a width of 16, a hot spot at 20 becomes 15 and one at -3 becomes 0. std::clamp needs an
  // upper bound no lower than 0, so the copy must be at least one pixel wide and high.
  hotX = std::clamp<Integer>(hotX, 0, copy->Width() - 1);
  hotY = std::clamp<Integer>(hotY, 0, copy->Height() - 1);
  // Not cached: two calls with one picture give two different cursors.
  return make<MouseCursor>(Key{}, copy, hotX, hotY, String());
}

// Public because make() reaches it through std::make_shared; the private Key steers callers to
// fromResource and create. Both check the picture first, since Width() and Height() throw on nil.
MouseCursor::MouseCursor(Key, Ref<Picture> picture, Integer hotX, Integer hotY, String name)
    : picture_(std::move(picture)), hotX_(hotX), hotY_(hotY), name_(std::move(name)) {}

// Defined here because the header only declares Shown, and deleting shown_ needs its full
// definition.
MouseCursor::~MouseCursor() = default;

Integer MouseCursor::Width() const {
  return picture_->Width();
}

Integer MouseCursor::Height() const {
  return picture_->Height();
}

struct MouseCursor::Shown {
  QCursor cursor;
};

// The reference stays good as long as the cursor object lives, as shown_ is never replaced. For
// the same reason, drawing into Image() after the first call does not change what is shown.
const QCursor& Native::cursor(const MouseCursor& c) {
  if (!c.shown_) {
    QImage img = drawingImage(*c.picture_).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    c.shown_ = std::make_unique<MouseCursor::Shown>(
        MouseCursor::Shown{QCursor(QPixmap::fromImage(img), c.hotX_, c.hotY_)});
  }
  return c.shown_->cursor;
}

// A null widget is ignored, and no Qt cursor is built for it.
void Native::showCursor(const MouseCursor& c, QWidget* w) {
  if (w) w->setCursor(cursor(c));
}

// Replaces the whole list, so an empty one makes every resource available again. Cursors already
// handed out are not affected.
void platformTesting::setMissingCursorResources(const std::vector<String>& names) {
  missing() = names;
}
