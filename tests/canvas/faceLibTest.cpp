// The interface picture library the build wrote: every name of its manifest is there as a picture with a
// mask, and a contact sheet of all of them is written for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

#include "builtLibrary.h"
#include "canvas/uiBitmapLibrary.h"
#include "foundation/generalUtils.h"
#include "foundation/traceCapture.h"
#include "graphics/lowASCII.h"
#include "graphics/multimageChar.h"
#include "platform/Dictionary.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "store/BinaryFile.h"
#include "store/bSerialFactory.h"
#include "store/ddDepot.h"
#include "store/ddFIleUtils.h"
#include "store/pBitmap.h"
#include "support/testSupport.h"

using testSupport::Restore;

namespace {
struct ManifestEntry {
  String name;
  Integer w, h;
};

std::vector<ManifestEntry> manifest() {
  std::vector<ManifestEntry> out;
  std::ifstream in(ZIB_FACELIB_MANIFEST);
  String line;
  while (std::getline(in, line)) {
    String text = Trim(line);
    if (text.empty() || text[0] == '#') continue;
    std::vector<String> parts = Split(text, "|");
    if (parts.size() != 3) continue;
    std::vector<String> size = Split(Trim(parts[1]), "x");
    out.push_back({Trim(parts[0]), Integer(Val(size[0])), Integer(Val(size.size() > 1 ? size[1] : "0"))});
  }
  return out;
}

using canvasTest::BuiltLibrary;
}  // namespace

TEST_F(BuiltLibrary, HoldsEveryPictureOfTheManifestAtItsSize) {
  auto entries = manifest();
  ASSERT_GT(entries.size(), 100u);
  // Names are looked up case-blind: two lines for one name would hide one picture.
  for (size_t i = 0; i < entries.size(); ++i)
    for (size_t j = i + 1; j < entries.size(); ++j)
      EXPECT_FALSE(sameText(entries[i].name, entries[j].name)) << entries[j].name;
  for (const auto& e : entries) {
    Ref<bBitmap> b = uiBitmapLibrary::getAppBmp(e.name);
    ASSERT_TRUE(b && b->pic) << e.name;
    EXPECT_EQ(b->pic->Width(), e.w) << e.name;
    EXPECT_EQ(b->pic->Height(), e.h) << e.name;
    EXPECT_TRUE(b->hasMask) << e.name;
  }
  // The names are case-blind, and a name that is not there is traced and answers nil.
  EXPECT_TRUE(uiBitmapLibrary::getAppBmp("ICO undo"));
  TraceCapture traces;
  EXPECT_EQ(uiBitmapLibrary::getAppBmpPicture("ico NOSUCHPICTURE"), nullptr);
  EXPECT_TRUE(traces.has("image [\xE2\x80\xA2ico NOSUCHPICTURE] is not in the appLibrary file"));
}

namespace {
// Whether some 2 x 2 block of a dense picture's device pixels holds two colours: detail that a picture
// of one device pixel a logical pixel cannot have.
bool hasFinerDetail(const Ref<Picture>& dense) {
  Ref<Picture> px = dense->DevicePixels();
  Ref<Graphics> g = px->Graphics();
  for (Integer y = 0; y + 1 < px->Height(); y += 2)
    for (Integer x = 0; x + 1 < px->Width(); x += 2) {
      const Color c = g->Pixel(x, y);
      if (g->Pixel(x + 1, y) != c || g->Pixel(x, y + 1) != c || g->Pixel(x + 1, y + 1) != c) return true;
    }
  return false;
}
}  // namespace

TEST_F(BuiltLibrary, HoldsEveryPictureAtTwiceItsSizeForHighDensityScreens) {
  for (const auto& e : manifest()) {
    Ref<Picture> pic = uiBitmapLibrary::getAppBmpPicture(e.name);
    ASSERT_TRUE(pic) << e.name;
    EXPECT_EQ(pic->DevicePixelRatio(), 1.0) << e.name;
    Ref<Picture> sharp = pic->Dense();
    ASSERT_TRUE(sharp) << e.name;
    EXPECT_EQ(sharp->DevicePixelRatio(), 2.0) << e.name;
    EXPECT_EQ(sharp->Width(), e.w) << e.name;
    EXPECT_EQ(sharp->Height(), e.h) << e.name;
    EXPECT_TRUE(sharp->HasMask()) << e.name;
  }
  // Rendered from the icon theme's drawing and drawn anew, not the small picture made larger: slanted and
  // round edges fall inside a logical pixel.
  for (const char* name :
       {"ico CHECK2", "ico undo", "ico arrowup", "ico radio 1", "btn tool 0", "ico BOITUN"})
    EXPECT_TRUE(hasFinerDetail(uiBitmapLibrary::getAppBmpPicture(name)->Dense())) << name;
}

TEST(PictureLibrary, APictureTakesItsSharperFormFromTheLibrarysSecondObject) {
  auto store = make<ddDepot>();
  auto small = store->asIDsystem("BMP");
  auto large = store->asIDsystem(uiBitmapLibrary::denseObjectName("BMP"));
  auto add = [&](const Ref<ddID>& object, const String& name, Integer w, Integer h, Color c) {
    auto pic = Picture::create(w, h, 32);
    pic->Graphics()->setForeColor(c);
    pic->Graphics()->FillRect(0, 0, w, h);
    pic->Mask();
    auto stored = make<pBitmap>();
    stored->setBitmap(pic);
    store->directAdd(object, store->asIDsystem(name), Variant(Ref<Object>(stored)));
  };
  struct Case {
    const char* name;
    const char* largeName;  // nullptr: none at 2x
    Integer w2, h2;
    bool sharp;
  };
  const Case cases[] = {
      {"fits", "fits", 8, 6, true},
      {"odd size", "odd size", 9, 6, false},
      {"another size", "another size", 6, 4, false},
      {"only small", nullptr, 0, 0, false},
      // Names are case-blind in both objects.
      {"Other Case", "OTHER case", 8, 6, true},
  };
  for (const Case& c : cases) {
    add(small, c.name, 4, 3, Color(0xFF0000));
    if (c.largeName) add(large, c.largeName, c.w2, c.h2, Color(0x0000FF));
  }
  add(large, "only large", 8, 6, Color(0x0000FF));
  store->directAdd(large, store->asIDsystem("not a picture"), Variant(Integer(7)));
  add(small, "not a picture", 4, 3, Color(0xFF0000));

  TraceCapture traces;
  Ref<Dictionary> library = uiBitmapLibrary::libraryOf(store, "BMP");
  generalUtils::appLibrary = library;
  EXPECT_EQ(library->Count(), Integer(std::size(cases)) + 1);
  for (const Case& c : cases) {
    Ref<Picture> pic = uiBitmapLibrary::getAppBmpPicture(c.name);
    ASSERT_TRUE(pic) << c.name;
    // The small picture is found by its name as before, whatever the second object holds.
    EXPECT_EQ(pic->Width(), 4) << c.name;
    EXPECT_EQ(pic->Graphics()->Pixel(1, 1), Color(0xFF0000)) << c.name;
    Ref<Picture> sharp = pic->Dense();
    EXPECT_EQ(bool(sharp), c.sharp) << c.name;
    if (sharp) {
      EXPECT_EQ(sharp->Graphics()->Pixel(7, 5), Color(0x0000FF)) << c.name;
    }
  }
  EXPECT_FALSE(uiBitmapLibrary::getAppBmpPicture("only large"));
  EXPECT_FALSE(uiBitmapLibrary::getAppBmpPicture("not a picture")->Dense());
  EXPECT_TRUE(traces.has("image [\xE2\x80\xA2odd size] at 2x is not twice its size"));
  EXPECT_TRUE(
      traces.has("image [\xE2\x80\xA2"
                 "another size] at 2x is not twice its size"));
  // A library without the second object draws as before.
  auto plainStore = make<ddDepot>();
  auto only = plainStore->asIDsystem("BMP");
  store = plainStore;
  small = only;
  add(only, "fits", 4, 3, Color(0xFF0000));
  Ref<Dictionary> plain = uiBitmapLibrary::libraryOf(plainStore, "BMP");
  ASSERT_EQ(plain->Count(), 1);
  EXPECT_FALSE(plain->valueAt(0).objectAs<bBitmap>()->pic->Dense());
}

TEST_F(BuiltLibrary, ContactSheetOfAllPictures) {
  auto entries = manifest();
  const Integer cell = 120, rowH = 76, columns = 8;
  const Integer rows = (Integer(entries.size()) + columns - 1) / columns;
  // Once as an ordinary screen shows the pictures, once as a screen of twice the density does.
  for (const double ratio : {1.0, 2.0}) {
    auto sheet = Picture::create(columns * cell, rows * rowH, 32, ratio);
    auto g = sheet->Graphics();
    g->setForeColor(Color(0xFFFFFF));
    g->FillRect(0, 0, sheet->Width(), sheet->Height());
    g->setTextFont("DejaVu Sans");
    g->setTextSize(9);
    for (size_t i = 0; i < entries.size(); ++i) {
      const Integer x = Integer(i % columns) * cell, y = Integer(i / columns) * rowH;
      g->setForeColor(Color(0xF0F0F0));
      g->DrawRect(x, y, cell, rowH);
      Ref<Picture> pic = uiBitmapLibrary::getAppBmpPicture(entries[i].name);
      if (pic && pic->Width() <= 28 && pic->Height() <= 28) {
        // Small pictures at their size and, beside, twice as large for a closer look.
        const Integer w = pic->Width(), h = pic->Height();
        g->DrawPicture(pic, x + 30 - w / 2, y + 28 - h / 2, w, h);
        g->DrawPicture(pic, x + 85 - w, y + 28 - h, 2 * w, 2 * h);
      } else if (pic) {
        const Integer w = std::min(pic->Width(), cell - 8), h = std::min(pic->Height(), rowH - 20);
        g->DrawPicture(pic, x + (cell - w) / 2, y + 4 + (rowH - 20 - h) / 2, w, h);
      }
      g->setForeColor(Color(0x303030));
      g->DrawString(entries[i].name, x + 3, y + rowH - 5);
    }
    testSupport::saveLook(sheet->DevicePixels(),
                          ratio > 1 ? "faceLib-contact-sheet-2x.png" : "faceLib-contact-sheet.png");
  }
}

namespace {
// Every picture the program asks the library for by a name written out in its code.
const char* const namesAskedFor[] = {
    // Buttons, boxes, scroll bars and backgrounds of the canvas and its chrome
    "popArrow", "fond toolbox", "fond toolbar2", "fond topnavig v", "fond bottomnavig v", "fond dialogTOP",
    "fond dialogBOT", "fond panelGrilleLT v", "fond panelPlain v", "fond panelLined v", "fond marqrela",
    "fond bulle", "btn indexbulle", "fond game", "fond backGAME", "handle toolbar2", "handle toolbar vd",
    "handle toolbar vp", "handle BETWEENZONES", "ico arrowup", "ico arrowdown", "ico arrowleft",
    "ico arrowright", "fond scrollerV v", "fond scrollerH v", "creux scrollerV v", "creux scrollerH v",
    "ico scrollergripV v", "ico scrollergripH v", "ico radio 0", "ico radio 1", "ico checked 0",
    "ico checked 1", "ico CHECK2", "ico ZOOMSCALE2b", "cur ZOOMSCALE", "cur ALONE", "helper 2", "helper 3",
    // Tools and commands
    "mode SELECT", "mode TEXT", "mode PAN", "mode CENTER", "mode CENTEROBJ", "mode ADDLNK", "ico ADDBOX",
    "ico ADDLINKBOX", "ico STYLEPAN", "ico SEARCH2", "ico RUN", "ico PRINT2", "ico PRINTSETUP",
    "ico PAGEVIEW index", "ico PAGEVIEW new", "ico Dup", "ico Copy", "ico showclip", "ico TMPLPROJ",
    "ico BLANKPROJ", "ico ADDMATWK", "ico ADDSCHWK", "ico ADDNOTEdrab", "ico CONFIGAGENDA", "ico CONFIGWORK",
    "ico FILE VYX2", "ico FILE VYX KB", "ico LOZA b", "ico LOZA j", "ico LOZA r", "ico LOZA v", "ico PICO n",
    // The bold, italic and underline button of each language
    "ico BOITUN", "ico GRITSO",
    // Panels
    "sic NOTE", "sic LINK", "sic BOX", "sic SCALE", "sic ZONE", "sic Q&R", "sic FIELD", "sic INDEX",
    "sic labeltop", "sic labelside", "sic fldUp", "sic fldDn", "sic fldheight", "sic recwidth",
    "sic locksquare", "sic surfattach", "sic imagesize", "sic textsize", "sic dxLeft", "sic dxRight",
    "sic dxFirst", "sic dyTop", "sic dyBottom", "sic interline", "sic dontquestion", "sic dontQuestionBig",
    "sic noFill", "chx deco0", "chx deco1", "chx deco2", "chx deco3", "chx deco4", "link L none",
    "link L arrow", "link L circle", "link L lozange", "link strait", "link curve", "link ortho",
    "link R none", "link R arrow", "link R circle", "link R lozange", "icoBIG newGRP", "icoBIG newTPG",
    "icoBIG newREC", "icoBIG newSCA", "icoBIG newQ&A", "icoBIG choose", "i chk1 18", "i goVIEW 24",
    "i goFILE 24", "i goWEB 24",
    // The study window's zone-bar tabs and the writing workshop's seven section tabs
    "zone DEFINITION", "halo DEFINITION", "shadow DEFINITION", "zone TRAVAIL", "halo TRAVAIL",
    "shadow TRAVAIL", "zone PRATIQUE", "halo PRATIQUE", "shadow PRATIQUE", "zone PROCESS", "halo PROCESS",
    "shadow PROCESS", "zone PROJECT", "halo PROJECT", "shadow PROJECT", "zone CHAR", "halo CHAR", "zone VOCA",
    "halo VOCA", "shadow LIDB", "zone PLAN", "halo PLAN", "shadow PLAN", "zone EDIT", "halo EDIT",
    "shadow EDIT", "zone LAYOUT3", "halo LAYOUT3", "shadow LAYOUT3",
    // The workshop: random draw, linking words, styles, booklet and lists
    "ico HAZARD", "chapeaumagique", "card4one", "card4three", "card4five", "card4cover", "ico relaword",
    "ico marqrela", "ico STYLE", "ico ADDTASK2", "ico ELASMENU", "ico NEWNOTE", "ico NEWELAS",
    "ico NEWRECORD", "ico NEWFIELD", "ico goPrev", "ico goNext", "ico txtTop", "ico txtBot", "zibSIGNATURE",
    "ico 5pagesTop", "ico 5pagesBot", "ico layout1", "ico layout2", "ico layout3", "here layout1",
    "here layout2", "here layout3"};

// The faces of the button kinds: "btn " and "hi " + kind, with " 0" and, for toggles, " 1".
const char* const toggleFaceKinds[] = {"tool", "wtxt", "anyv"};
const char* const plainFaceKinds[] = {"jumbo+",   "JumbOK+", "Jumbo",   "wtxtred",
                                      "colorBtn", "little",  "litRound"};
}  // namespace

TEST_F(BuiltLibrary, HoldsEveryPictureTheProgramAsksFor) {
  std::vector<String> names(std::begin(namesAskedFor), std::end(namesAskedFor));
  for (const char* kind : toggleFaceKinds)
    for (const char* state : {" 0", " 1"})
      for (const char* face : {"btn ", "hi "}) names.push_back(face + String(kind) + state);
  for (const char* kind : plainFaceKinds)
    for (const char* face : {"btn ", "hi "}) names.push_back(face + String(kind) + " 0");
  for (const char* kind : {"wtxt", "wtxtred"})
    for (const char* face : {"btn ", "hi "}) names.push_back(face + String(kind));
  // The picture glyphs of texts, by the program's own table of glyphs and sizes.
  Restore<std::vector<String>> icons{lowASCII::lowASCIIicons};
  Restore<std::vector<Ref<imageChar>>> glyphs{lowASCII::lowASCIItable};
  Restore<bool> built{lowASCII::lowASCIIinit};
  lowASCII::initLowASCII();
  for (const String& glyph : lowASCII::lowASCIIicons) {
    if (glyph.empty()) continue;
    auto sizes = make<multimageChar>(glyph);
    for (Integer size : sizes->multSize) names.push_back("i " + glyph + " " + Str(size));
  }

  std::vector<String> listed;
  for (const auto& e : manifest()) listed.push_back(e.name);
  TraceCapture traces;
  for (const String& name : names) {
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [&](const String& n) { return sameText(n, name); }))
        << "not in the manifest: " << name;
    EXPECT_TRUE(uiBitmapLibrary::getAppBmpPicture(name)) << "not in the library: " << name;
  }
}

namespace {
// What a tool's picture shows, read from its pixels as an eye reads it: box outlines (dark closed frames)
// and links (blue lines, each with its two ends).
struct Drawing {
  struct Shape {
    std::vector<std::pair<Integer, Integer>> pixels;
    Integer left = 0, top = 0, right = 0, bottom = 0;
  };
  std::vector<Shape> boxes, links;
};

enum class Ink { none, frame, link };

Drawing readDrawing(const Ref<Picture>& pic) {
  const Integer w = pic->Width(), h = pic->Height();
  Ref<Graphics> g = pic->Graphics();
  Ref<Graphics> mask = pic->HasMask() ? pic->Mask()->Graphics() : nullptr;
  std::vector<Ink> ink(size_t(w * h), Ink::none);
  auto at = [&](Integer x, Integer y) -> Ink& { return ink[size_t(y * w + x)]; };
  for (Integer y = 0; y < h; ++y)
    for (Integer x = 0; x < w; ++x) {
      if (mask && mask->Pixel(x, y).Red() > 128) continue;  // mostly see-through
      const Color c = g->Pixel(x, y);
      const Integer r = c.Red(), gr = c.Green(), b = c.Blue();
      if (b - r > 60 && b > 120)
        at(x, y) = Ink::link;
      else if (std::max({r, gr, b}) < 100)
        at(x, y) = Ink::frame;
    }
  // Shapes are the areas of one ink that touch, corners included.
  std::vector<bool> seen(ink.size(), false);
  Drawing out;
  for (Integer y0 = 0; y0 < h; ++y0)
    for (Integer x0 = 0; x0 < w; ++x0) {
      const Ink kind = at(x0, y0);
      if (kind == Ink::none || seen[size_t(y0 * w + x0)]) continue;
      Drawing::Shape s{{}, x0, y0, x0, y0};
      std::vector<std::pair<Integer, Integer>> todo{{x0, y0}};
      seen[size_t(y0 * w + x0)] = true;
      while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        s.pixels.push_back({x, y});
        s.left = std::min(s.left, x), s.right = std::max(s.right, x);
        s.top = std::min(s.top, y), s.bottom = std::max(s.bottom, y);
        for (Integer dy = -1; dy <= 1; ++dy)
          for (Integer dx = -1; dx <= 1; ++dx) {
            const Integer nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h || at(nx, ny) != kind || seen[size_t(ny * w + nx)])
              continue;
            seen[size_t(ny * w + nx)] = true;
            todo.push_back({nx, ny});
          }
      }
      if (kind == Ink::link) {
        out.links.push_back(s);
        continue;
      }
      // A box: a frame at least 4 pixels each way whose four sides are drawn (a hook may sit on a side).
      const Integer sw = s.right - s.left + 1, sh = s.bottom - s.top + 1;
      if (sw < 4 || sh < 4) continue;
      auto drawn = [&](Integer x, Integer y) { return at(x, y) != Ink::none; };
      Integer covered = 0;
      for (Integer x = s.left; x <= s.right; ++x) covered += drawn(x, s.top) + drawn(x, s.bottom);
      for (Integer y = s.top; y <= s.bottom; ++y) covered += drawn(s.left, y) + drawn(s.right, y);
      if (covered * 10 >= 2 * (sw + sh) * 9) out.boxes.push_back(s);
    }
  return out;
}

double distance(std::pair<Integer, Integer> a, std::pair<Integer, Integer> b) {
  return std::hypot(double(a.first - b.first), double(a.second - b.second));
}

// The two pixels of a line that lie farthest apart: its ends.
std::pair<std::pair<Integer, Integer>, std::pair<Integer, Integer>> endsOf(const Drawing::Shape& line) {
  std::pair<std::pair<Integer, Integer>, std::pair<Integer, Integer>> best{line.pixels[0], line.pixels[0]};
  for (const auto& a : line.pixels)
    for (const auto& b : line.pixels)
      if (distance(a, b) > distance(best.first, best.second)) best = {a, b};
  return best;
}

double gapTo(std::pair<Integer, Integer> p, const Drawing::Shape& box) {
  double best = 1e9;
  for (const auto& q : box.pixels) best = std::min(best, distance(p, q));
  return best;
}
}  // namespace

TEST_F(BuiltLibrary, EachDiagramToolsPictureShowsWhatTheToolMakes) {
  struct Case {
    const char* name;
    size_t boxes;
    size_t links;
    size_t boxesAtTheEnds;  // of the link: how many of its two ends rest on a box
  };
  const Case cases[] = {
      {"ico ADDBOX", 1, 0, 0},
      {"mode ADDLNK", 2, 1, 2},     // a line between two boxes' hooks
      {"ico ADDLINKBOX", 1, 1, 1},  // one box with a link coming to it from outside
  };
  for (const Case& c : cases) {
    Ref<Picture> small = uiBitmapLibrary::getAppBmpPicture(c.name);
    ASSERT_TRUE(small && small->Dense()) << c.name;
    for (const double ratio : {1.0, 2.0}) {
      SCOPED_TRACE(String(c.name) + (ratio > 1 ? " at 2x" : ""));
      const Drawing d = readDrawing(ratio > 1 ? small->Dense()->DevicePixels() : small);
      ASSERT_EQ(d.boxes.size(), c.boxes);
      ASSERT_EQ(d.links.size(), c.links);
      if (c.links == 0) continue;
      const auto [a, b] = endsOf(d.links[0]);
      EXPECT_GE(distance(a, b), 6 * ratio) << "a line, not a dot";
      // An end rests on a box when it lies within two pixels of its frame; each end on its own box.
      std::set<size_t> boxesReached;
      Integer endsOnABox = 0;
      for (const auto& end : {a, b})
        for (size_t i = 0; i < d.boxes.size(); ++i)
          if (gapTo(end, d.boxes[i]) <= 2 * ratio) {
            ++endsOnABox;
            boxesReached.insert(i);
            break;
          }
      EXPECT_EQ(size_t(endsOnABox), c.boxesAtTheEnds);
      EXPECT_EQ(boxesReached.size(), c.boxesAtTheEnds);
      if (c.boxesAtTheEnds == 1) {
        // The other end stands free, away from the box.
        EXPECT_GE(std::max(gapTo(a, d.boxes[0]), gapTo(b, d.boxes[0])), 4 * ratio);
      }
    }
  }
}
