// A kept drawing puts down exactly the pixels of drawing everything again, whatever changed from one time
// to the next, and paints again only where something changed.

#include "platform/KeptDrawing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/Picture.h"

namespace {

constexpr Integer kW = 360, kH = 240;

// One thing of a scene, drawn with a few operations.
struct Item {
  int kind = 0;
  Integer x = 0, y = 0, w = 0, h = 0;
  Color colour;
  Integer pen = 1;
  bool smooth = true;
  String text;
  ShapedText shaped;
};

struct Scene {
  std::vector<Item> items;
  Ref<Picture> stamp;
  Color ground{0xFFFFFF};
  // A band of another colour over the ground, as a view fills its own part of a window.
  bool band = false;

  void fill(Graphics& g) const {
    g.ClearRect(0, 0, kW, kH);
    g.setForeColor(ground);
    g.FillRect(0, 0, kW, kH);
    if (band) {
      g.setForeColor(Color(0xEEF4FF));
      g.FillRect(40, 30, 200, 120);
    }
  }

  void draw(Graphics& g) {
    for (Item& it : items) {
      g.setForeColor(it.colour);
      g.setPenWidth(it.pen);
      g.setPenHeight(it.pen);
      g.setAntiAlias(it.smooth);
      switch (it.kind) {
        case 0: {
          // A curve of many short segments, as links are drawn.
          std::vector<Integer> seg;
          Integer px = it.x, py = it.y;
          for (int i = 1; i <= 30; ++i) {
            const Integer nx = it.x + it.w * i / 30, ny = it.y + Integer(it.h * (i * (30 - i)) / 225);
            seg.insert(seg.end(), {px, py, nx, ny});
            px = nx;
            py = ny;
          }
          g.DrawLines(seg);
          break;
        }
        case 1:
          g.DrawLine(it.x, it.y, it.x + it.w, it.y + it.h);
          break;
        case 2:
          g.FillRect(it.x, it.y, it.w, it.h);
          g.setForeColor(Color(0x202020));
          g.DrawRect(it.x, it.y, it.w, it.h);
          break;
        case 3:
          g.FillRoundRect(it.x, it.y, it.w, it.h, 10, 8);
          g.DrawOval(it.x + 2, it.y + 2, it.w / 2 + 4, it.h / 2 + 4);
          break;
        case 4:
          g.FillPolygon({0, it.x, it.y, it.x - 14, it.y + 4, it.x - 8, it.y, it.x - 14, it.y - 4});
          g.DrawPolygon({0, it.x, it.y + 10, it.x + it.w, it.y + 14, it.x + 6, it.y + it.h});
          break;
        case 5:
          g.setTextSize(12 + it.pen);
          g.setBold(it.pen > 1);
          g.DrawShaped(it.text, it.x, it.y, it.shaped);
          break;
        case 6:
          g.setTextSize(13);
          g.DrawString(it.text, it.x, it.y);
          g.DrawString(it.text + " wrapped over lines", it.x, it.y + 16, 60);
          break;
        case 7:
          g.DrawPicture(stamp, it.x, it.y);
          g.DrawPicture(stamp, it.x + 20, it.y, 24, 12);
          break;
        default:
          g.FillOval(it.x, it.y, it.w, it.h);
          g.ClearRect(it.x + 2, it.y + 2, 3, 3);
          break;
      }
    }
  }
};

Item randomItem(std::mt19937& rng, int kind) {
  std::uniform_int_distribution<Integer> px(-20, kW), py(-20, kH), size(4, 120), colour(0, 0xFFFFFF);
  Item it;
  it.kind = kind;
  it.x = px(rng);
  it.y = py(rng);
  it.w = size(rng);
  it.h = size(rng) - 40;
  if (kind == 2 || kind == 3 || kind > 7) it.h = std::abs(it.h) + 4;
  it.colour = Color(uint32_t(colour(rng)));
  it.pen = 1 + Integer(rng() % 2);
  it.smooth = rng() % 4 != 0;
  it.text = "Box " + std::to_string(rng() % 1000) + " \xc3\xa9t\xc3\xa9";
  return it;
}

// Draws the scene on the kept picture through the kept drawing, and afresh on a picture of its own, and
// counts the pixels where the two differ.
struct Pair {
  Ref<Picture> kept = Picture::create(kW, kH, 32), fresh;
  KeptDrawing drawing;

  Integer drawBoth(Scene& s) {
    Graphics& g = *kept->Graphics();
    s.fill(g);
    EXPECT_TRUE(drawing.begin(g));
    s.draw(g);
    drawing.end();
    fresh = Picture::create(kW, kH, 32);
    Graphics& f = *fresh->Graphics();
    s.fill(f);
    s.draw(f);
    return differing();
  }
  Integer differing() const {
    Integer n = 0;
    for (Integer y = 0; y < kH; ++y)
      for (Integer x = 0; x < kW; ++x)
        if (kept->Graphics()->Pixel(x, y) != fresh->Graphics()->Pixel(x, y)) ++n;
    return n;
  }
};

Scene randomScene(std::mt19937& rng, int count) {
  Scene s;
  s.stamp = Picture::create(16, 16, 32);
  s.stamp->Graphics()->setForeColor(Color(0x3366CC));
  s.stamp->Graphics()->FillOval(0, 0, 16, 16);
  for (int i = 0; i < count; ++i) s.items.push_back(randomItem(rng, i % 9));
  return s;
}

}  // namespace

TEST(KeptDrawing, EveryChangeGivesThePixelsOfDrawingEverything) {
  std::mt19937 rng(7);
  Scene s = randomScene(rng, 90);
  // On top of the rest: a line, a curve, and two boxes one over the other.
  const size_t line = s.items.size();
  s.items.push_back(randomItem(rng, 1));
  s.items.push_back(randomItem(rng, 0));
  for (int i = 0; i < 2; ++i) {
    s.items.push_back(randomItem(rng, 2));
    s.items.back().x = 100 + 10 * i;
    s.items.back().y = 80;
  }
  s.items[line].x = 20;
  s.items[line].y = 20;
  s.items[line + 1].x = 150;
  s.items[line + 1].y = 120;
  Pair p;
  EXPECT_EQ(p.drawBoth(s), 0);
  EXPECT_TRUE(p.drawing.lastWhole());
  const Integer all = p.drawing.lastPainted();

  // Each change, then the drawing that must show it, painting again only where it was or now is.
  struct Change {
    const char* what;
    std::function<void(Scene&)> make;
    bool whole;
    // Whether it changes one place only (a picture drawn in many places changes them all).
    bool local = true;
  };
  const std::vector<Change> changes = {
      {"nothing", [](Scene&) {}, false},
      {"a curve moves", [](Scene& t) { t.items[0].x += 9; }, false},
      {"a line changes colour", [&](Scene& t) { t.items[line].colour = Color(0xFF0000); }, false},
      {"a box grows its pen", [](Scene& t) { t.items[2].pen = 3; }, false},
      {"a text changes", [](Scene& t) { t.items[5].text = "Changed"; }, false},
      {"a wrapped text changes", [](Scene& t) { t.items[6].text = "Other"; }, true},
      {"smoothing goes off", [&](Scene& t) { t.items[line + 1].smooth = !t.items[line + 1].smooth; }, false},
      {"one goes", [](Scene& t) { t.items.erase(t.items.begin() + 12); }, false},
      {"one comes", [&](Scene& t) { t.items.insert(t.items.begin() + 20, randomItem(rng, 3)); }, false},
      {"two swap in the order", [&](Scene& t) { std::swap(t.items[line + 2], t.items[line + 3]); }, false},
      {"the first goes to the end",
       [](Scene& t) {
         Item first = t.items.front();
         t.items.erase(t.items.begin());
         t.items.push_back(first);
       },
       false},
      {"a drawn picture changes",
       [](Scene& t) {
         t.stamp->Graphics()->setForeColor(Color(0xCC3300));
         t.stamp->Graphics()->FillRect(4, 4, 8, 8);
       },
       false, false},
      {"the fills under it change", [](Scene& t) { t.band = true; }, true},
      {"the ground changes", [](Scene& t) { t.ground = Color(0xF0F0E0); }, true},
      {"everything moves",
       [](Scene& t) {
         for (Item& it : t.items) it.y += 3;
       },
       true},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    const Ref<Picture> before = Picture::create(kW, kH, 32);
    before->Graphics()->DrawPicture(p.kept, 0, 0);
    c.make(s);
    EXPECT_EQ(p.drawBoth(s), 0);
    EXPECT_EQ(p.drawing.lastWhole(), c.whole);
    if (!c.whole && c.local) {
      EXPECT_LT(p.drawing.lastPainted(), all);
    }
    if (std::string(c.what) == "nothing") {
      EXPECT_EQ(p.drawing.lastPainted(), 0);
    } else {
      // What changed shows.
      Integer shown = 0;
      for (Integer y = 0; y < kH; ++y)
        for (Integer x = 0; x < kW; ++x)
          if (before->Graphics()->Pixel(x, y) != p.kept->Graphics()->Pixel(x, y)) ++shown;
      EXPECT_GT(shown, 0);
    }
  }
}

TEST(KeptDrawing, ReadingTheTargetWhileRecordingPaintsWhatWasRecorded) {
  std::mt19937 rng(11);
  Scene s = randomScene(rng, 20);
  Pair p;
  EXPECT_EQ(p.drawBoth(s), 0);
  Graphics& g = *p.kept->Graphics();
  s.fill(g);
  ASSERT_TRUE(p.drawing.begin(g));
  g.setAntiAlias(false);
  g.setForeColor(Color(0x123456));
  g.FillRect(10, 10, 5, 5);
  // The read sees the fill: what was recorded went down first, and the rest is drawn as it comes.
  EXPECT_EQ(g.Pixel(12, 12), Color(0x123456));
  s.draw(g);
  p.drawing.end();
  EXPECT_TRUE(p.drawing.lastWhole());
  Ref<Picture> fresh = Picture::create(kW, kH, 32);
  Graphics& f = *fresh->Graphics();
  s.fill(f);
  f.setAntiAlias(false);
  f.setForeColor(Color(0x123456));
  f.FillRect(10, 10, 5, 5);
  s.draw(f);
  p.fresh = fresh;
  EXPECT_EQ(p.differing(), 0);
  // The next time compares against nothing kept, and paints everything again.
  EXPECT_EQ(p.drawBoth(s), 0);
  EXPECT_TRUE(p.drawing.lastWhole());
}

TEST(KeptDrawing, IsNotKeptOverPixelsOtherThanFills) {
  Ref<Picture> pic = Picture::create(20, 20, 32);
  Graphics& g = *pic->Graphics();
  g.DrawLine(0, 0, 10, 10);
  KeptDrawing drawing;
  EXPECT_FALSE(drawing.begin(g));
  g.FillRect(0, 0, 20, 20);
  EXPECT_TRUE(drawing.begin(g));
  // One recording on a target at a time.
  KeptDrawing other;
  EXPECT_FALSE(other.begin(g));
  g.DrawLine(0, 0, 10, 10);
  drawing.end();
  EXPECT_NE(g.Pixel(5, 5), Color(0xFFFFFF));
}

// A recording left open takes in what is drawn on the picture after its caller's part (a window's panels
// over its page) and goes down when the pixels are read: the same pixels as drawing it all directly, and
// an unchanged time paints nothing.
TEST(KeptDrawing, AnOpenRecordingTakesInWhatFollowsAndGoesDownWhenRead) {
  std::mt19937 rng(23);
  Scene page = randomScene(rng, 40), panels = randomScene(rng, 12);
  panels.stamp = page.stamp;
  Ref<Picture> kept = Picture::create(kW, kH, 32);
  KeptDrawing drawing;
  auto drawBoth = [&] {
    Ref<Graphics> g = kept->Graphics();
    page.fill(*g);
    EXPECT_TRUE(drawing.beginOpen(g));
    page.draw(*g);
    panels.draw(*g);
    Ref<Picture> fresh = Picture::create(kW, kH, 32);
    Graphics& f = *fresh->Graphics();
    page.fill(f);
    page.draw(f);
    panels.draw(f);
    // The first read puts the recording down.
    Integer n = 0;
    for (Integer y = 0; y < kH; ++y)
      for (Integer x = 0; x < kW; ++x)
        if (g->Pixel(x, y) != f.Pixel(x, y)) ++n;
    return n;
  };
  EXPECT_EQ(drawBoth(), 0);
  ASSERT_TRUE(drawing.lastWhole());
  const Integer all = drawing.lastPainted();
  struct Change {
    const char* what;
    std::function<void()> make;
    bool nothing;
  };
  const std::vector<Change> changes = {
      {"nothing", [] {}, true},
      {"a panel's box moves", [&] { panels.items[2].x += 7; }, false},
      {"a panel's text changes", [&] { panels.items[5].text = "Other"; }, false},
      {"a thing of the page under the panels changes colour", [&] { page.items[3].colour = Color(0x00AA00); },
       false},
      {"nothing again", [] {}, true},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.make();
    EXPECT_EQ(drawBoth(), 0);
    EXPECT_FALSE(drawing.lastWhole());
    if (c.nothing)
      EXPECT_EQ(drawing.lastPainted(), 0);
    else
      EXPECT_LT(drawing.lastPainted(), all);
  }
  // Once down, what follows is drawn directly.
  Ref<Graphics> g = kept->Graphics();
  g->setAntiAlias(false);
  g->setForeColor(Color(0x123456));
  g->FillRect(1, 1, 4, 4);
  EXPECT_EQ(g->Pixel(2, 2), Color(0x123456));
}

// A recording nothing read yet goes down at the next begin or end, on its own picture, even when the
// window dropped that picture meanwhile.
TEST(KeptDrawing, AnOpenRecordingNeverReadGoesDownOnItsOwnPicture) {
  std::mt19937 rng(29);
  Scene s = randomScene(rng, 20);
  KeptDrawing drawing;
  Ref<Picture> first = Picture::create(kW, kH, 32);
  s.fill(*first->Graphics());
  ASSERT_TRUE(drawing.beginOpen(first->Graphics()));
  s.draw(*first->Graphics());
  drawing.end();
  Ref<Picture> fresh = Picture::create(kW, kH, 32);
  s.fill(*fresh->Graphics());
  s.draw(*fresh->Graphics());
  Integer n = 0;
  for (Integer y = 0; y < kH; ++y)
    for (Integer x = 0; x < kW; ++x)
      if (first->Graphics()->Pixel(x, y) != fresh->Graphics()->Pixel(x, y)) ++n;
  EXPECT_EQ(n, 0);

  s.fill(*first->Graphics());
  ASSERT_TRUE(drawing.beginOpen(first->Graphics()));
  s.draw(*first->Graphics());
  first = nullptr;
  Ref<Picture> second = Picture::create(kW, kH, 32);
  s.fill(*second->Graphics());
  ASSERT_TRUE(drawing.beginOpen(second->Graphics()));
  s.draw(*second->Graphics());
  n = 0;
  for (Integer y = 0; y < kH; ++y)
    for (Integer x = 0; x < kW; ++x)
      if (second->Graphics()->Pixel(x, y) != fresh->Graphics()->Pixel(x, y)) ++n;
  EXPECT_EQ(n, 0);
  EXPECT_EQ(drawing.lastPainted(), 0) << "the same drawing on the same fills is copied";
}

// Begun over a ground taken as filled, a recording shows the ground wherever nothing covers it, whether
// it paints everything, copies what it kept or cannot be made at all.
TEST(KeptDrawing, AGroundTakenAsFilledShowsWhereNothingCoversIt) {
  std::mt19937 rng(31);
  Scene s = randomScene(rng, 25);
  // What lay on the picture before is never shown.
  Ref<Picture> kept = Picture::create(kW, kH, 32);
  kept->Graphics()->setForeColor(Color(0xFF00FF));
  kept->Graphics()->FillRect(0, 0, kW, kH);
  KeptDrawing drawing;
  struct Time {
    const char* what;
    Color ground;
    // Another recording on the picture meanwhile: nothing is kept, the ground filled at once.
    bool taken;
    bool whole;
  };
  const std::vector<Time> times = {{"the first time", Color(0xF0F0E0), false, true},
                                   {"nothing changed", Color(0xF0F0E0), false, false},
                                   {"another ground", Color(0xE0F0FF), false, true},
                                   {"the picture taken by another recording", Color(0xE0F0FF), true, false},
                                   {"after it, copied still", Color(0xE0F0FF), false, false},
                                   {"nothing changed again", Color(0xE0F0FF), false, false}};
  for (const Time& t : times) {
    SCOPED_TRACE(t.what);
    Ref<Graphics> g = kept->Graphics();
    KeptDrawing other;
    if (t.taken) {
      g->FillRect(0, 0, kW, kH);
      ASSERT_TRUE(other.begin(*g));
    }
    EXPECT_EQ(drawing.beginOpen(g, t.ground), !t.taken);
    EXPECT_EQ(g->ForeColor(), t.ground);
    s.draw(*g);
    other.end();
    Ref<Picture> fresh = Picture::create(kW, kH, 32);
    Graphics& f = *fresh->Graphics();
    f.setForeColor(t.ground);
    f.FillRect(0, 0, kW, kH);
    s.draw(f);
    Integer n = 0;
    for (Integer y = 0; y < kH; ++y)
      for (Integer x = 0; x < kW; ++x)
        if (g->Pixel(x, y) != f.Pixel(x, y)) ++n;
    EXPECT_EQ(n, 0);
    if (!t.taken) {
      EXPECT_EQ(drawing.lastWhole(), t.whole);
      if (!t.whole) {
        EXPECT_EQ(drawing.lastPainted(), 0);
      }
    }
  }
}

// Whatever painted the picture after its recording went down, the next time shows nothing of it, though
// no operation changed.
TEST(KeptDrawing, WhatPaintedThePictureSinceShowsNothingTheNextTime) {
  std::mt19937 rng(37);
  Scene s = randomScene(rng, 25);
  Ref<Picture> kept = Picture::create(kW, kH, 32);
  KeptDrawing drawing;
  Ref<Picture> fresh = Picture::create(kW, kH, 32);
  fresh->Graphics()->setForeColor(Color(0xF0F0E0));
  fresh->Graphics()->FillRect(0, 0, kW, kH);
  s.draw(*fresh->Graphics());
  Ref<Picture> stamp = Picture::create(30, 20, 32);
  stamp->Graphics()->setForeColor(Color(0x00FF00));
  stamp->Graphics()->FillRect(0, 0, 30, 20);
  struct Paint {
    const char* what;
    std::function<void(Graphics&)> paint;
  };
  const std::vector<Paint> paints = {
      {"nothing", [](Graphics&) {}},
      {"a fill",
       [](Graphics& g) {
         g.setForeColor(Color(0xFF00FF));
         g.FillRect(30, 40, 50, 30);
       }},
      {"a pixel", [](Graphics& g) { g.setPixel(200, 100, Color(0x0000FF)); }},
      {"a picture", [&](Graphics& g) { g.DrawPicture(stamp, 120, 60); }},
      {"a text", [](Graphics& g) { g.DrawString("over it", 10, 200); }},
  };
  for (const Paint& p : paints) {
    SCOPED_TRACE(p.what);
    Ref<Graphics> g = kept->Graphics();
    ASSERT_TRUE(drawing.beginOpen(g, Color(0xF0F0E0)));
    s.draw(*g);
    drawing.end();
    p.paint(*g);
    ASSERT_TRUE(drawing.beginOpen(g, Color(0xF0F0E0)));
    s.draw(*g);
    drawing.end();
    EXPECT_FALSE(drawing.lastWhole());
    EXPECT_EQ(drawing.lastPainted(), 0);
    Integer n = 0;
    for (Integer y = 0; y < kH; ++y)
      for (Integer x = 0; x < kW; ++x)
        if (g->Pixel(x, y) != fresh->Graphics()->Pixel(x, y)) ++n;
    EXPECT_EQ(n, 0);
  }
}

TEST(KeptDrawing, LinesFarLongerThanTheWindowAreMarkedAlongTheirWholeCourse) {
  // Dragged far out, a line runs hundreds of thousands of pixels past the window: the places it paints
  // are worked out along it without overflow, and the pixels are those of drawing everything.
  struct Case {
    const char* what;
    Integer x1, y1, x2, y2;
    // Whether the change is painted again along the line only (a long diagonal's pieces are large squares).
    bool partly;
  };
  const Case cases[] = {
      {"across, a million pixels long", -999850, 100, 1000000, 120, true},
      {"down, from far above", 200, -1500000, 180, 900000, true},
      {"a diagonal from a legal far corner", -1000000, -1000000, 300, 200, false},
      {"a billion pixels either side", -1000000000, 50, 1000000000, 60, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::mt19937 rng(3);
    Scene s = randomScene(rng, 12);
    Item line = randomItem(rng, 1);
    line.x = c.x1;
    line.y = c.y1;
    line.w = c.x2 - c.x1;
    line.h = c.y2 - c.y1;
    s.items.push_back(line);
    Pair p;
    EXPECT_EQ(p.drawBoth(s), 0);
    s.items.back().colour = Color(0xFF0000);
    EXPECT_EQ(p.drawBoth(s), 0);
    EXPECT_EQ(p.drawing.lastWhole(), !c.partly);
  }
}

// A ground taken as filled and then covered by large fills (a page's day columns and bands, with smooth
// shapes and texts under and over them) shows exactly what filling it and drawing everything directly
// shows, at whole and fractional resolutions, the first time, when nothing changed and after a change;
// also when another picture took the pixels of the last time in between, which keeps them as they were.
TEST(KeptDrawing, AGroundUnderLargeFillsShowsWhatFillingItFirstShows) {
  std::mt19937 rng(41);
  Scene under = randomScene(rng, 20), over = randomScene(rng, 20);
  over.stamp = under.stamp;
  const Color ground(0xF0F0E0);
  // Columns side by side with one gap, bands over and under them, a cleared box and a fill with an edge
  // off the picture.
  auto cover = [&](Graphics& g, Integer shift) {
    g.setAntiAlias(true);
    for (Integer x = 0; x < kW; x += 30) {
      if (x == 150) continue;
      g.setForeColor(Color(x % 60 == 0 ? 0xFFFFF8 : 0xF4EEDD));
      g.FillRect(x, 40, 30, kH - 70);
    }
    g.setForeColor(Color(0xDDE4F0));
    g.FillRect(0, 0, kW, 24 + shift);
    g.FillRect(-20, kH - 30, kW + 40, 40);
    g.ClearRect(200, 60, 90, 50);
  };
  struct Case {
    const char* what;
    double ratio;
  };
  for (const Case& c : {Case{"one device pixel a pixel", 1.0}, Case{"two device pixels a pixel", 2.0},
                        Case{"a fractional resolution", 1.5}}) {
    SCOPED_TRACE(c.what);
    Ref<Picture> kept = Picture::create(kW, kH, 32, c.ratio);
    ASSERT_TRUE(kept);
    KeptDrawing drawing;
    struct Time {
      const char* what;
      Integer shift;
      // Another picture takes the pixels shown last time before this one is drawn.
      bool taken;
      bool forget;
    };
    const Time times[] = {{"the first time", 0, false, false},
                          {"nothing changed", 0, false, false},
                          {"a band grown", 6, false, false},
                          {"nothing kept", 6, false, true},
                          {"nothing kept, the last pixels taken", 2, true, true},
                          {"changed, the last pixels taken", 9, true, false}};
    for (const Time& t : times) {
      SCOPED_TRACE(t.what);
      Ref<Picture> taken = Picture::create(kW, kH, 32, c.ratio);
      if (t.taken) taken->Graphics()->DrawPicture(kept, 0, 0);
      const Integer side = Integer(kW * c.ratio), high = Integer(kH * c.ratio);
      std::vector<Color> before;
      if (t.taken)
        for (Integer y = 0; y < high; ++y)
          for (Integer x = 0; x < side; ++x) before.push_back(kept->Graphics()->Pixel(x, y));
      if (t.forget) drawing.forget();
      Ref<Graphics> g = kept->Graphics();
      ASSERT_TRUE(drawing.beginOpen(g, ground));
      under.draw(*g);
      cover(*g, t.shift);
      over.draw(*g);
      drawing.end();
      Ref<Picture> fresh = Picture::create(kW, kH, 32, c.ratio);
      Graphics& f = *fresh->Graphics();
      f.setForeColor(ground);
      f.FillRect(0, 0, kW, kH);
      under.draw(f);
      cover(f, t.shift);
      over.draw(f);
      Integer differing = 0, changedTaken = 0;
      for (Integer y = 0; y < high; ++y)
        for (Integer x = 0; x < side; ++x) {
          differing += g->Pixel(x, y) != f.Pixel(x, y);
          if (t.taken) changedTaken += taken->Graphics()->Pixel(x, y) != before[size_t(y * side + x)];
        }
      EXPECT_EQ(differing, 0);
      EXPECT_EQ(changedTaken, 0) << "the pixels taken stay those of the last time";
    }
  }
}

// A line that begins with a word written right to left reads from the right, with a word written left to
// right inside it: recorded and put down, it shows in the order drawing it at once shows it.
TEST(KeptDrawing, AMixedLineReadFromTheRightIsPutDownInTheOrderItIsDrawn) {
  const std::vector<String> lines = {"שלום abc עולם", "مرحبا 2027 بالعالم", "abc שלום def"};
  for (const String& text : lines) {
    SCOPED_TRACE(text);
    auto draw = [&](Graphics& g) {
      g.ClearRect(0, 0, kW, kH);
      g.setForeColor(Color(0));
      g.setTextSize(16);
      ShapedText shaped;
      g.DrawShaped(text, 20, 40, shaped);
    };
    const Ref<Picture> plain = Picture::create(kW, kH, 32);
    draw(*plain->Graphics());
    const Ref<Picture> kept = Picture::create(kW, kH, 32);
    KeptDrawing drawing;
    const Ref<Graphics> g = kept->Graphics();
    g->ClearRect(0, 0, kW, kH);
    ASSERT_TRUE(drawing.begin(*g));
    draw(*g);
    drawing.end();
    Integer differ = 0, inked = 0;
    for (Integer y = 0; y < kH; ++y)
      for (Integer x = 0; x < kW; ++x) {
        if (plain->Graphics()->Pixel(x, y) != Color(0xFFFFFF)) ++inked;
        if (plain->Graphics()->Pixel(x, y) != kept->Graphics()->Pixel(x, y)) ++differ;
      }
    EXPECT_GT(inked, 0);
    EXPECT_EQ(differ, 0);
  }
}
