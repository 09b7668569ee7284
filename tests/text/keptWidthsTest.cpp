// Widths kept by the runs from one measure against measuring every slice on the surface, in real fonts:
// the same widths, the same places from distances, the same lines and hits for a whole text at several
// zooms; the windowed relayout after edits against a fresh layout; typing cost against the text's size.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "../support/testSupport.h"
#include "../support/timeGrowth.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "layoutSupport.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "text/hyperString.h"
#include "text/paragPresenter.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"

namespace {

// A surface that measures through the platform like any other, but is not a plain bGraphics: runs
// measure every slice on it one by one instead of using their kept widths.
class measuringGraphics : public bGraphics {};

Ref<textStyle> font(const String& family, Integer size, bool bold = false, bool italic = false) {
  Ref<textStyle> s = make<textStyle>();
  s->set(family, size, bold, italic, false, Color(0));
  return s;
}

// Texts of every kind a run may hold: accents, multi-byte, zero-width and joining characters, marks,
// control characters drawn as glyphs, characters outside the first plane, other scripts, ligatures, emoji
// joined into one picture or coloured by the next one.
const String kTexts[] = {
    "Le petit chat « dort » sous l’été — où ? Tête-à-tête !",
    "naïve façon, Œuvre 1234,56 € AVATAR Tr. Vo",
    "e\xCC\x81t\xC3\xA9 a\xE2\x80\x8D"
    "b zero\xE2\x80\x8Bwidth",
    "tab\there\x0C page",
    "smile \xF0\x9F\x98\x80 then \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85",
    "office fine fl\xC3\xBB"
    "te",
    "x",
    "Привет, Мир! Ёлка «ТАУ» \xE2\x86\x92 Γειά σου; שָׁלוֹם שלום",
    "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7 "
    "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD "
    "fin\xE2\x80\xAF; Բարեւ ქართული",
};

TEST(KeptWidths, SlicesMeasureAsTheSurfaceMeasuresThem) {
  Ref<Picture> pic = Picture::create(50, 50);
  for (double zoom : {1.0, 1.5, 2.0}) {
    Ref<bGContext> ctx = make<bGContext>();
    ctx->z = zoom;
    Ref<bGraphics> kept = make<bGraphics>(pic->Graphics(), ctx);
    Ref<bGraphics> direct = make<measuringGraphics>();
    direct->use(pic->Graphics(), ctx, nullptr);
    for (const Ref<textStyle>& st :
         {font("Verdana", 14), font("Verdana", 13, true, true), font("Times New Roman", 20, false, true)}) {
      for (const String& text : kTexts) {
        SCOPED_TRACE(testing::Message() << zoom << " " << st->tFont << " " << text);
        Ref<textString> r = make<textString>();
        r->setTData(text);
        r->tStyle = st;
        const Integer n = r->length();
        int wrong = 0;
        for (Integer from = 1; from <= n; ++from) {
          for (Integer count = 0; from + count <= n + 1; ++count) {
            st->applyTo(kept);
            const double w = r->vSubstringWidth(kept, from, count);
            st->applyTo(direct);
            if (w != direct->stringWidth(r->slice(from, count), true)) ++wrong;
          }
        }
        EXPECT_EQ(wrong, 0);
        st->applyTo(kept);
        st->applyTo(direct);
        EXPECT_EQ(r->vSubstringWidth(kept), direct->stringWidth(text, true));
        // Places from distances, both ways of rounding, from every start.
        for (Integer from = 1; from <= n; from += 3) {
          for (double x = -2; x < 20 * n; x += 3.5) {
            for (bool nearest : {false, true}) {
              const Integer a = r->vLoc2Char(kept, x, from, n, nearest, true);
              const double wa = r->lastSUBW;
              const String ta = r->lastTSUB;
              const Integer b = r->vLoc2Char(direct, x, from, n, nearest, true);
              ASSERT_EQ(std::make_tuple(a, wa, ta), std::make_tuple(b, r->lastSUBW, r->lastTSUB))
                  << from << " " << x << " " << nearest;
            }
          }
        }
      }
    }
  }
}

// A text of styled paragraphs with links, built the same way every time.
Ref<textPresenter> styledText(int paragraphs, double width, unsigned seed) {
  const char* const words[] = {"le",    "chat",  "dort", "sous",      "l’été", "Tête-à-tête", "«",
                               "rêve",  "»",     "où",   "AVATAR",    "fine",  "office",      "x",
                               "1234,", "tab\t", "€",    "naïvement", "Vo",    "au-delà",     "!"};
  std::mt19937 rnd(seed);
  auto word = [&] { return String(words[rnd() % (sizeof(words) / sizeof(words[0]))]); };
  Ref<textStyle> styles[] = {font("Verdana", 14), font("Verdana", 14, true), font("Verdana", 14, false, true),
                             font("Times New Roman", 20)};
  Ref<textPresenter> t = make<textPresenter>();
  t->defaultTextStyle = styles[0];
  t->wrap = true;
  t->width = width;
  for (int p = 0; p < paragraphs; ++p) {
    const Integer index = t->addPrep(nullptr);
    for (int r = 0; r < 6; ++r) {
      String s;
      const int count = int(rnd() % 12);
      for (int i = 0; i < count; ++i) s += word() + " ";
      if (r == 4)
        t->addQuickTxt(index, make<hyperString>(1, "d" + Str(p), s.empty() ? "lien" : s, styles[0]));
      else
        t->addQuickStr(index, s, styles[rnd() % 4]);
    }
  }
  return t;
}

// Everything the layout says: the text's figures and each paragraph's arrays.
struct Figures {
  double height, width, biggest, ascent;
  std::vector<std::vector<double>> reals;
  std::vector<std::vector<Integer>> whole;
  bool operator==(const Figures&) const = default;
};

Figures figuresOf(const Ref<textPresenter>& t) {
  Figures f{t->height, t->width, t->biggestWidth, t->firstAscent, {}, {}};
  for (const Ref<paragObj>& p : t->chops) {
    Ref<paragPresenter> pp = textPresenter::presenterOf(p);
    if (!pp) continue;
    f.reals.push_back(pp->lnW);
    f.reals.push_back(pp->lnH);
    f.reals.push_back(pp->lnASC);
    f.reals.push_back({pp->height, pp->widthUnwrap});
    f.whole.push_back(pp->segTS);
    f.whole.push_back(pp->segAT);
    f.whole.push_back(pp->segLON);
    f.whole.push_back(pp->lnWRAP);
  }
  return f;
}

// Places of positions and positions of places, on a grid.
std::vector<double> hitsOf(const Ref<textPresenter>& t, Integer step) {
  std::vector<double> out;
  Ref<textLocator> loc = make<textLocator>();
  for (Integer ch = 0; ch <= t->length() + 1; ch += step) {
    t->char2Loc(ch, loc);
    out.insert(out.end(), {double(loc->pgiNo), double(loc->wrapLine), loc->x, loc->y, loc->h});
  }
  for (double y = -4; y < t->height + 8; y += 9) {
    for (double x = -3; x < t->width + 20; x += 23) {
      t->loc2char(x, y, loc);
      out.insert(out.end(), {double(loc->ch), double(loc->pgiNo), double(loc->wrapLine), loc->x});
    }
  }
  return out;
}

TEST(KeptWidths, LayoutAndHitsAreThoseOfMeasuringEachSlice) {
  for (double zoom : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(zoom);
    Ref<bGContext> ctx = make<bGContext>();
    ctx->z = zoom;
    Ref<textPresenter> t = styledText(30, 260, 7);
    t->setCtx(ctx);
    t->recalcAfter(true);
    const Figures kept = figuresOf(t);
    const std::vector<double> keptHits = hitsOf(t, 3);
    Ref<bGraphics> measuring = make<measuringGraphics>();
    testSupport::Restore<Ref<bGraphics>> guard(mathAndGraphics::PRIVbGraphics, measuring);
    Ref<textPresenter> m = styledText(30, 260, 7);
    m->setCtx(ctx);
    m->recalcAfter(true);
    EXPECT_TRUE(figuresOf(m) == kept);
    EXPECT_EQ(hitsOf(m, 3), keptHits);
  }
}

// Every position placed: where it lands and the styles found there.
struct Place {
  Integer ch, pgiNo, wrapLine;
  double x, y, h;
  const textStyle* tx;
  const paragStyle* pg;
  bool operator==(const Place&) const = default;
};

std::vector<Place> placesOf(const Ref<textPresenter>& t) {
  std::vector<Place> out;
  Ref<textLocator> loc = make<textLocator>();
  for (Integer ch = 0; ch <= t->length() + 2; ++ch) {
    t->char2Loc(ch, loc);
    out.push_back({loc->ch, loc->pgiNo, loc->wrapLine, loc->x, loc->y, loc->h, loc->peekTxStyle.get(),
                   loc->peekPgStyle.get()});
  }
  return out;
}

// The places found by measuring every run passed, as without kept segment widths.
std::vector<Place> measuredPlacesOf(const Ref<textPresenter>& t) {
  std::vector<std::vector<double>> kept;
  for (const Ref<paragObj>& p : t->chops) {
    Ref<paragPresenter> pp = textPresenter::presenterOf(p);
    kept.push_back(pp->segW);
    pp->segW.clear();
  }
  std::vector<Place> out = placesOf(t);
  for (size_t i = 0; i < t->chops.size(); ++i) textPresenter::presenterOf(t->chops[i])->segW = kept[i];
  return out;
}

// How many segments have kept widths, so that a test shows it placed through them.
size_t keptSegments(const Ref<textPresenter>& t) {
  size_t n = 0;
  for (const Ref<paragObj>& p : t->chops)
    for (double w : textPresenter::presenterOf(p)->segW) n += std::isnan(w) ? 0 : 1;
  return n;
}

// The kept widths of every paragraph, NaN written as -1 so that two layouts compare.
std::vector<std::vector<double>> keptWidthsOf(const Ref<textPresenter>& t) {
  std::vector<std::vector<double>> out;
  for (const Ref<paragObj>& p : t->chops) {
    Ref<paragPresenter> pp = textPresenter::presenterOf(p);
    std::vector<double> w;
    for (double v : pp->segW) w.push_back(std::isnan(v) ? -1 : v);
    for (Integer a : pp->segPXAt) w.push_back(a < 0 ? -1 : pp->segPX.at(size_t(a)));
    w.insert(w.end(), pp->segPX.begin(), pp->segPX.end());
    out.push_back(w);
  }
  return out;
}

TEST(KeptSegmentWidths, PlacesAreThoseOfMeasuringEveryRunPassed) {
  struct Case {
    double zoom;
    bool wrap;
    Integer align;
  };
  const std::vector<Case> cases = {{1, true, 1},  {1.5, true, 1}, {2, true, 1},
                                   {1, false, 1}, {1.5, true, 2}, {1.3, true, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.zoom << " " << c.wrap << " " << c.align);
    Ref<bGContext> ctx = make<bGContext>();
    ctx->z = c.zoom;
    Ref<textPresenter> t = styledText(12, 260, 11);
    t->wrap = c.wrap;
    Ref<paragStyle> ps = make<paragStyle>();
    ps->align = c.align;
    ps->dxFirst = 7;
    t->defaultParagStyle = ps;
    // A run longer than a line, cut on several lines, and texts whose widths are not kept.
    const Integer i = t->addPrep(nullptr);
    String longRun;
    for (int k = 0; k < 30; ++k) longRun += "naïvement au-delà ";
    t->addQuickStr(i, longRun, font("Verdana", 13, true));
    for (const String& text : kTexts) t->addQuickStr(i, text + " ", font("Times New Roman", 17));
    t->setCtx(ctx);
    t->recalcAfter(true);
    EXPECT_GT(keptSegments(t), 40u);
    EXPECT_EQ(placesOf(t), measuredPlacesOf(t));
  }
}

TEST(KeptSegmentWidths, EditsKeepTheWidthsOfAFreshLayout) {
  for (double zoom : {1.0, 1.5}) {
    SCOPED_TRACE(zoom);
    Ref<bGContext> ctx = make<bGContext>();
    ctx->z = zoom;
    Ref<textPresenter> t = styledText(6, 240, 5);
    t->setCtx(ctx);
    t->recalcAfter(true);
    Ref<textObj> slice = make<textObj>();
    slice->chopInParags("collé\rdeux mots\rtrois", nullptr, font("Verdana", 14, false, true));
    Ref<someParams> bold = make<someParams>();
    bold->setValue("bold", true);
    Ref<someParams> big = make<someParams>();
    big->setValue("size", 24);
    struct Edit {
      const char* name;
      std::function<void()> apply;
    };
    const std::vector<Edit> edits = {
        {"typing", [&] { t->paste(30, 0, "x", nullptr); }},
        {"typing again", [&] { t->paste(31, 0, "y", nullptr); }},
        {"Return", [&] { t->paste(50, 0, "\r", nullptr); }},
        {"a pasted word", [&] { t->paste(70, 0, "ajouté là ", nullptr); }},
        {"pasted paragraphs", [&] { t->paste(90, 0, slice); }},
        {"bold", [&] { t->pasteStyle(20, 60, bold); }},
        {"larger", [&] { t->pasteStyle(100, 15, big); }},
        {"a cut across paragraphs", [&] { t->cut(40, 90); }},
        {"Backspace", [&] { t->clear(35, 1); }},
    };
    for (const Edit& e : edits) {
      SCOPED_TRACE(e.name);
      e.apply();
      const std::vector<Place> edited = placesOf(t);
      EXPECT_EQ(edited, measuredPlacesOf(t));
      Ref<textPresenter> fresh = t->clone();
      fresh->setCtx(ctx);
      fresh->recalcAfter(true);
      EXPECT_EQ(keptWidthsOf(t), keptWidthsOf(fresh));
      std::vector<Place> again = placesOf(fresh);
      // The copy is another text: the same places, from its own paragraphs.
      ASSERT_EQ(again.size(), edited.size());
      for (size_t k = 0; k < edited.size(); ++k) {
        again[k].tx = edited[k].tx;
        again[k].pg = edited[k].pg;
      }
      EXPECT_EQ(edited, again);
    }
    EXPECT_GT(keptSegments(t), 10u);
  }
}

TEST(KeptSegmentWidths, AnotherZoomOrSurfaceMeasuresAgain) {
  struct Case {
    const char* name;
    std::function<void(const Ref<textPresenter>&, bGContext&)> change;
  };
  // A surface that measures otherwise than the fonts: every character 10 units wide.
  Ref<bGraphics> grid = make<layoutTest::gridGraphics>();
  const std::vector<Case> cases = {
      {"zoom changed in place", [](const Ref<textPresenter>&, bGContext& c) { c.z = 2; }},
      {"context swapped without layout",
       [](const Ref<textPresenter>& t, bGContext&) {
         Ref<bGContext> other = make<bGContext>();
         other->z = 1.5;
         t->ctx = other;
       }},
      {"another measuring surface",
       [&](const Ref<textPresenter>&, bGContext&) { mathAndGraphics::PRIVbGraphics = grid; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testSupport::Restore<Ref<bGraphics>> guard(mathAndGraphics::PRIVbGraphics);
    Ref<bGContext> ctx = make<bGContext>();
    Ref<textPresenter> t = styledText(4, 240, 9);
    t->setCtx(ctx);
    t->recalcAfter(true);
    ASSERT_GT(keptSegments(t), 10u);
    const std::vector<Place> before = placesOf(t);
    c.change(t, *ctx);
    const std::vector<Place> after = placesOf(t);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, measuredPlacesOf(t));
  }
}

// The pixels of a picture, row by row.
std::vector<Color> pixelsOf(const Ref<Picture>& pic) {
  Graphics& g = *pic->Graphics();
  std::vector<Color> out;
  for (int y = 0; y < g.Height(); ++y)
    for (int x = 0; x < g.Width(); ++x) out.push_back(g.Pixel(x, y));
  return out;
}

TEST(KeptWidths, DrawingFromKeptShapesGivesThePixelsOfDrawingEachSliceAsAString) {
  for (double zoom : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(zoom);
    Ref<bGContext> ctx = make<bGContext>();
    ctx->z = zoom;
    Ref<textPresenter> t = styledText(10, 260, 5);
    // Every kind of run text, plain and as an underlined link in another font, cut by the wrapping.
    for (const String& text : kTexts) {
      const Integer i = t->addPrep(nullptr);
      t->addQuickStr(i, text + " " + text, font("Verdana", 14));
      t->addQuickTxt(i, make<hyperString>(1, "d1", text, font("Times New Roman", 20, false, true)));
    }
    t->setCtx(ctx);
    t->recalcAfter(true);
    auto drawn = [&](bool slicesAsStrings) {
      Ref<Picture> pic = Picture::create(toInteger(300 * zoom), toInteger(t->height * zoom) + 10);
      mathAndGraphics::fillWithColor(pic, Color(0xFFFFFF));
      Ref<bGraphics> g;
      if (slicesAsStrings) {
        g = make<measuringGraphics>();
        g->use(pic->Graphics(), ctx, nullptr);
      } else {
        g = make<bGraphics>(pic->Graphics(), ctx);
      }
      t->draw(g, 0, 0, 0);
      return pixelsOf(pic);
    };
    const std::vector<Color> expected = drawn(true);
    EXPECT_EQ(drawn(false), expected);
    // The second time from the kept shapes.
    EXPECT_EQ(drawn(false), expected);
    // An edit drops the kept shapes of the runs it changes.
    t->paste(40, 0, "ajouté là ", nullptr);
    t->pasteStyle(60, 30, [] {
      Ref<someParams> bold = make<someParams>();
      bold->setValue("bold", true);
      return bold;
    }());
    t->recalcAfter(true);
    const std::vector<Color> edited = drawn(true);
    EXPECT_NE(edited, expected);
    EXPECT_EQ(drawn(false), edited);
  }
}

// One random edit of the kinds the editor makes: typing, Backspace, Return, pastes of one or several
// paragraphs, a cut across paragraphs, styling.
void randomEdit(const Ref<textPresenter>& t, std::mt19937& rnd) {
  const Integer len = t->length();
  const Integer at = 1 + Integer(rnd() % uint32_t(len + 1));
  switch (rnd() % 7) {
    case 0:
      t->paste(at, 0, "x", nullptr);
      break;
    case 1:
      if (at > 1) t->clear(at - 1, 1);
      break;
    case 2:
      t->paste(at, 0, "\r", nullptr);
      break;
    case 3:
      t->paste(at, 0, "des mots collés ici et là ", nullptr);
      break;
    case 4: {
      Ref<textObj> slice = make<textObj>();
      slice->chopInParags("un\rdeux trois\rquatre", nullptr, nullptr);
      t->paste(at, 0, slice);
      break;
    }
    case 5:
      t->cut(at, Integer(rnd() % 120));
      break;
    default: {
      Ref<someParams> bold = make<someParams>();
      bold->setValue("bold", true);
      t->pasteStyle(at, Integer(rnd() % 40), bold);
      break;
    }
  }
}

TEST(WindowedRelayout, EditsGiveTheLayoutOfAFreshOne) {
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    Ref<textPresenter> t = styledText(8, 240, seed);
    // Fractional spacing makes tops depend on the order they are cut in: those texts are walked.
    if (seed == 3) {
      Ref<paragStyle> ps = make<paragStyle>();
      ps->dyLine = 1.3;
      t->defaultParagStyle = ps;
    }
    t->recalcAfter(true);
    std::mt19937 rnd(seed);
    for (int step = 0; step < 30; ++step) {
      randomEdit(t, rnd);
      SCOPED_TRACE(step);
      const Figures edited = figuresOf(t);
      const std::vector<double> editedHits = hitsOf(t, 7);
      t->recalcAfter(true);
      ASSERT_TRUE(edited == figuresOf(t));
      ASSERT_EQ(editedHits, hitsOf(t, 7));
    }
  }
}

TEST(WindowedRelayout, TypingCostsTheSameInAFourTimesLongerText) {
  layoutTest::layoutSurface s;
  Ref<textPresenter> t;
  auto fill = [&](int paragraphs) {
    t = layoutTest::presenter(200);
    String text;
    for (int i = 0; i < paragraphs; ++i) text += "quelques mots dans un paragraphe\r";
    t->chopInParags(text);
    t->recalcAfter(true);
  };
  auto typing = [&](int paragraphs) {
    const Integer middle = Integer(paragraphs / 2) * 33 + 3;
    for (int i = 0; i < 300; ++i) t->paste(middle + i, 0, "x", nullptr);
  };
  EXPECT_TRUE(testSupport::growsLessThan(2.0, typing, 2000, fill));
}

}  // namespace
