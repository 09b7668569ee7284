// A school work's drawing, on a surface that records what it is asked to draw: the step numbers and
// separators, a work due on its start day, a knowledge-base work, a dragged work's finder, the done colour,
// the hovered step's name, and a work from a hostile file.

#include <gtest/gtest.h>

#include <algorithm>

#include "canvas/btnFantom.h"
#include "canvas/btnHandOverToTool.h"
#include "canvas/uiButton.h"
#include "foundation/bBitmap.h"
#include "foundation/bColor.h"
#include "foundation/bGContext.h"
#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "framework/objects/qelTextObjectPart.h"
#include "graphics/bGraphics.h"
#include "graphics/bPalette.h"
#include "graphics/paintStyle.h"
#include "menus/btnPopMenu.h"
#include "planner/globAgenda.h"
#include "planner/plannerSupport.h"
#include "planner/trovSchoolwork.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "scales/globScale.h"
#include "store/ddDepot.h"
#include "store/pPlainString.h"
#include "store/storedValueSupport.h"
#include "support/builtFaceLibrary.h"

namespace {

struct swDrawText {
  String text;
  double x, y;
  Color colour;
  bool bold;
};
struct swDrawPic {
  Ref<Picture> pic;
  double x, y;
};
struct swDrawBox {
  double x, y, w, h;
  Color colour;
};
struct swDrawPolygon {
  std::vector<double> points;
  Color fill;
};

// A surface over a picture that keeps every text, picture, line, filled shape and finder colour asked of it.
class swDrawRecorder : public bGraphics {
 public:
  explicit swDrawRecorder(const Ref<Picture>& pic) : bGraphics(pic->Graphics()) {}
  std::vector<swDrawText> texts;
  std::vector<swDrawPic> pictures;
  std::vector<swDrawBox> lines, fills, ovals;
  std::vector<swDrawPolygon> polygons;
  std::vector<Ref<CLKIDactivable>> targets;
  bool bold = false;

  void setBold(bool on) override {
    bold = on;
    bGraphics::setBold(on);
  }
  void textSettings(const String& font, double size, bool b, bool italic, bool underline) override {
    bold = b;
    bGraphics::textSettings(font, size, b, italic, underline);
  }
  void drawString(const String& text, double x, double y, double wrap) override {
    texts.push_back({text, x, y, foreColor(), bold});
    bGraphics::drawString(text, x, y, wrap);
  }
  void drawPicture(const Ref<Picture>& p, double x, double y) override {
    pictures.push_back({p, x, y});
    bGraphics::drawPicture(p, x, y);
  }
  void drawLine(double x1, double y1, double x2, double y2, bool world) override {
    lines.push_back({x1, y1, x2 - x1, y2 - y1, foreColor()});
    bGraphics::drawLine(x1, y1, x2, y2, world);
  }
  void fillRect(double x, double y, double w, double h, double r, bool oval) override {
    fills.push_back({x, y, w, h, foreColor()});
    bGraphics::fillRect(x, y, w, h, r, oval);
  }
  void fillOval(double x, double y, double w, double h) override {
    ovals.push_back({x, y, w, h, foreColor()});
    bGraphics::fillOval(x, y, w, h);
  }
  void paintPolygon(const std::vector<double>& pts, const Ref<bGraphics>& finder, Integer width) override {
    polygons.push_back({pts, keptPaint && keptPaint->fillColor ? keptPaint->fillColor->c : Color(0)});
    bGraphics::paintPolygon(pts, finder, width);
  }
  void setFindColor(const Ref<CLKIDactivable>& obj) override {
    targets.push_back(obj);
    bGraphics::setFindColor(obj);
  }
  std::vector<String> textsIn(Color c) const {
    std::vector<String> out;
    for (const auto& t : texts)
      if (t.colour == c) out.push_back(t.text);
    return out;
  }
};

class SchoolworkDrawing : public ::testing::Test {
 protected:
  storedValues::Factories factories;
  plannerTest::Language english{0};
  Ref<plannerTest::PlannerPage> page = make<plannerTest::PlannerPage>();
  Ref<ddDepot> store = make<ddDepot>();
  Ref<Picture> pic = Picture::create(1400, 400, 32);
  Ref<Picture> finderPic = Picture::create(1400, 400, 32);
  Integer made = 0;

  SchoolworkDrawing() { generalUtils::appLibrary = testSupport::builtFaceLibrary(); }
  void SetUp() override {
    ASSERT_TRUE(generalUtils::appLibrary);
    globScale::initGlobScale();
    globAgenda::initGlobAgenda();
    ASSERT_TRUE(globAgenda::iconCheck);
    page->freeHeight = 160;
    globAgenda::initKnowledgeBases(page->catalog);
  }
  Ref<trovSchoolwork> work(Integer startDay, Integer dueDay, const String& description, Integer subject = 2) {
    auto w = make<trovSchoolwork>(page);
    w->setPID(store->asID("w" + Str(++made)));
    w->placeOnCalendar(make<bDate>(startDay, 9, 2008), make<bDate>(dueDay, 9, 2008), nullptr, description,
                       subject);
    return w;
  }
  Ref<swDrawRecorder> drawn(const Ref<trovSchoolwork>& w, Ref<swDrawRecorder>* finder = nullptr) {
    auto view = make<swDrawRecorder>(pic);
    auto f = make<swDrawRecorder>(finderPic);
    f->initIDALL();
    w->draw(nullptr, view, f);
    if (finder) *finder = f;
    return view;
  }
  static Color palette(Integer i) { return globAgenda::scowoPalette->colour(i); }
};

TEST_F(SchoolworkDrawing, StepsShowTheirNumbersWithSeparatorsBetweenWorkSteps) {
  // Ten days: shares 2, 6, 2 of a 20-unit day, then the due date and the assessment day.
  auto w = work(11, 21, "Essay|A|Read;Write;Check");
  Ref<swDrawRecorder> finder;
  auto view = drawn(w, &finder);
  EXPECT_EQ(view->textsIn(Color(0x000000)), (std::vector<String>{"1", "2", "3", "5"}));
  const Integer left = 200 + 2;
  EXPECT_EQ(w->projectStepSTARTx, (std::vector<Integer>{0, left, left + 40, left + 160, 405, 425}));
  // A separator ends each work step but the last: one unit before steps 2 and 3, down the bar.
  ASSERT_EQ(view->lines.size(), 2u);
  EXPECT_EQ(view->lines[0].x, left + 40 - 1);
  EXPECT_EQ(view->lines[1].x, left + 160 - 1);
  EXPECT_EQ(view->lines[0].y, 160);
  EXPECT_EQ(view->lines[0].h, 18 - 1);
  // The bar: white, from the start day to the end of the assessment day.
  auto bar = std::find_if(view->fills.begin(), view->fills.end(),
                          [&](const swDrawBox& b) { return b.colour == palette(1) && b.h == 18; });
  ASSERT_NE(bar, view->fills.end());
  EXPECT_EQ(bar->x, left);
  EXPECT_EQ(bar->w, 12 * 20);
  // Every step but the due-date step has its check box.
  std::vector<Ref<CLKIDactivable>> boxes;
  for (const auto& t : finder->targets)
    if (cast<btnFantom>(Ref<Object>(std::dynamic_pointer_cast<Object>(t.shared())))) boxes.push_back(t);
  EXPECT_EQ(boxes, (std::vector<Ref<CLKIDactivable>>{w->funkyCheck[1], w->funkyCheck[2], w->funkyCheck[3],
                                                     w->funkyCheck[5]}));

  // A ticked step shows the tick instead of its number.
  w->userCheckedStep[2] = true;
  auto ticked = drawn(w);
  EXPECT_EQ(ticked->textsIn(Color(0x000000)), (std::vector<String>{"1", "3", "5"}));
  const auto tick = std::find_if(ticked->pictures.begin(), ticked->pictures.end(),
                                 [](const swDrawPic& p) { return p.pic == globAgenda::iconCheck->pic; });
  ASSERT_NE(tick, ticked->pictures.end());
  EXPECT_EQ(tick->x, left + 40);
  EXPECT_EQ(tick->y + tick->pic->Height(), 160 + 18 - 1);
}

TEST_F(SchoolworkDrawing, AWorkDueOnItsStartDayIsOneDayWithItsLozengeInTheMiddle) {
  auto w = work(11, 11, "Essay|A");
  auto view = drawn(w);
  EXPECT_TRUE(view->textsIn(Color(0x000000)).empty());
  EXPECT_TRUE(view->lines.empty());
  auto bar = std::find_if(view->fills.begin(), view->fills.end(),
                          [&](const swDrawBox& b) { return b.colour == palette(1) && b.h == 18; });
  ASSERT_NE(bar, view->fills.end());
  EXPECT_EQ(bar->w, 20);
  // The outer lozenge, 7 wide and 20 high either side of the middle of the day and of the bar.
  ASSERT_EQ(view->polygons.size(), 2u);
  EXPECT_EQ(view->polygons[0].points,
            (std::vector<double>{0, 210, 149, 217, 169, 210, 189, 203, 169, 210, 149}));
  EXPECT_EQ(view->polygons[0].fill, palette(4));
  EXPECT_EQ(view->polygons[1].fill, palette(1));
  EXPECT_EQ(view->polygons[1].points[1], 210);
  EXPECT_EQ(view->polygons[1].points[2], 169 - 10);
}

TEST_F(SchoolworkDrawing, AKnowledgeBaseWorkHasOneBoxThreeDotsAndItsLabel) {
  auto w = work(11, 15, "Maths|K|KB|1", 2);
  EXPECT_EQ(w->projectName->tData, "Mathematics");
  Ref<swDrawRecorder> finder;
  auto view = drawn(w, &finder);
  EXPECT_TRUE(view->polygons.empty());
  ASSERT_EQ(view->ovals.size(), 3u);
  const double cx = (15 - 1) * 20 + 10;
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(view->ovals[i].x + 3, cx + 9 * (double(i) - 1)) << i;
    EXPECT_EQ(view->ovals[i].w, 6);
    EXPECT_EQ(view->ovals[i].colour, Color(0x000000));
  }
  Integer checkBoxes = 0;
  for (const auto& t : finder->targets)
    if (cast<btnFantom>(Ref<Object>(std::dynamic_pointer_cast<Object>(t.shared())))) ++checkBoxes;
  EXPECT_EQ(checkBoxes, 1);
  // The bar ends with the due day.
  auto bar = std::find_if(view->fills.begin(), view->fills.end(),
                          [&](const swDrawBox& b) { return b.colour == palette(1) && b.h == 18; });
  ASSERT_NE(bar, view->fills.end());
  EXPECT_EQ(bar->w, 5 * 20);
  // "KB" in bold green over a black shadow, on the file icon left of the bar.
  const Ref<Picture> icon = globAgenda::iconFile[0]->pic;
  const double iconX = 202 - icon->Width() - 3;
  std::vector<swDrawText> labels;
  for (const auto& t : view->texts)
    if (t.text == "KB") labels.push_back(t);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].colour, Color(0x000000));
  EXPECT_EQ(labels[0].x, iconX);
  EXPECT_EQ(labels[1].colour, Color(0x77FF41));
  EXPECT_EQ(labels[1].x, iconX + 1);
  EXPECT_EQ(labels[0].y - labels[1].y, 1);
  EXPECT_TRUE(labels[0].bold && labels[1].bold);
  // No step shows anything until it is ticked.
  EXPECT_TRUE(std::none_of(view->pictures.begin(), view->pictures.end(),
                           [](const swDrawPic& p) { return p.pic == globAgenda::iconCheck->pic; }));

  plannerTest::Language french{1};
  auto fr = work(11, 15, "Maths|K|KB|1", 2);
  auto frView = drawn(fr);
  EXPECT_EQ(std::count_if(frView->texts.begin(), frView->texts.end(),
                          [](const swDrawText& t) { return t.text == "BC"; }),
            2);
}

TEST_F(SchoolworkDrawing, ADraggedWorkLeavesOnlyItsIconAndLozengeInTheFinder) {
  auto w = work(11, 21, "Essay|A|Read;Write;Check");
  w->mouseOverStep = 2;
  w->flyAround = true;
  Ref<swDrawRecorder> finder;
  auto view = drawn(w, &finder);
  EXPECT_EQ(finder->targets, (std::vector<Ref<CLKIDactivable>>{w->btnFileOpener, w->funkyHeader}));
  for (const auto& t : view->texts) EXPECT_NE(t.text, "2. Write");

  w->flyAround = false;
  auto still = drawn(w, &finder);
  EXPECT_EQ(finder->targets.front(), Ref<CLKIDactivable>(w->funkyHeader));
  EXPECT_EQ(finder->targets[1], Ref<CLKIDactivable>(w->menuBtn));
}

TEST_F(SchoolworkDrawing, TheHoveredStepIsNamedUnderTheBarAndTheDescriptionMovesDown) {
  auto w = work(11, 21, "Essay|A|Read;Write;Check");
  drawn(w);
  const double normal = w->theDescription->loc->y;
  EXPECT_EQ(normal, w->descLoc[0]->y);
  w->mouseOverStep = 2;
  auto view = drawn(w);
  auto name = std::find_if(view->texts.begin(), view->texts.end(),
                           [](const swDrawText& t) { return t.text == "2. Write"; });
  ASSERT_NE(name, view->texts.end());
  EXPECT_EQ(name->x, 202 + 40 + 3);
  auto number =
      std::find_if(view->texts.begin(), view->texts.end(), [](const swDrawText& t) { return t.text == "2"; });
  ASSERT_NE(number, view->texts.end());
  EXPECT_EQ(name->y, number->y + 18);
  EXPECT_EQ(w->theDescription->loc->y, w->descLoc[1]->y);
  EXPECT_GT(w->descLoc[1]->y, normal);

  // The due-date step shows no number, but its name when hovered.
  w->mouseOverStep = 4;
  auto due = drawn(w);
  EXPECT_EQ(std::count_if(due->texts.begin(), due->texts.end(),
                          [](const swDrawText& t) { return t.text == "4. Due date"; }),
            1);
  w->mouseOverStep = 0;
  drawn(w);
  EXPECT_EQ(w->theDescription->loc->y, normal);
}

TEST_F(SchoolworkDrawing, EveryWorkStepTickedTurnsTheLozengeGreen) {
  auto w = work(11, 21, "Essay|A");
  for (Integer i : {1, 2, 3}) w->userCheckedStep[size_t(i)] = true;
  // As the planner page sets it before drawing, whatever the dates.
  w->stateTotal = 4 + globAgenda::getSchwkColorCode(w, 300, -1);
  auto view = drawn(w);
  ASSERT_FALSE(view->polygons.empty());
  EXPECT_EQ(view->polygons[0].fill, palette(7));
  EXPECT_EQ(palette(7), Color(0x87F283));
}

TEST_F(SchoolworkDrawing, AHostileWorkDrawsWithoutHarm) {
  // Each stored record of a hostile planner, bound and drawn as the page does.
  auto bound = [&](const String& userData, const String& description, const String& begin) {
    auto id = store->asID("hostile" + Str(++made));
    auto bag = make<ddStuff>();
    bag->setGather(id);
    bag->setAt("USERdata", Variant(make<pPlainString>(userData)));
    bag->setAt("PROJdescription", Variant(make<pPlainString>(description)));
    if (!begin.empty()) bag->setAt("BEGINDATE", Variant(make<pPlainString>(begin)));
    auto w = make<trovSchoolwork>(page);
    w->setPID(id);
    return w;
  };
  String ticks = "9;";
  for (Integer i = 0; i < 10000; ++i) ticks += "1,";
  auto many = bound(ticks, "Essay|B", "x");
  EXPECT_EQ(many->userCheckedStep.size(), 10001u);
  EXPECT_TRUE(many->dateBegin->validDate());
  auto manyView = drawn(many);
  EXPECT_FALSE(manyView->polygons.empty());

  // Subject 99: "??" and a black colour box.
  auto lost = bound("99;0,1", "Odd|K|KB|1", "");
  EXPECT_EQ(lost->projectName->tData, "??");
  auto lostView = drawn(lost);
  const Ref<bRect>& r = lost->colorBox;
  auto inside = std::find_if(lostView->fills.begin(), lostView->fills.end(),
                             [&](const swDrawBox& b) { return b.x == r->x() + 2 && b.y == r->y() + 2; });
  ASSERT_NE(inside, lostView->fills.end());
  EXPECT_EQ(inside->colour, Color(0x000000));

  // Fewer ticks than steps: the steps without a tick draw unticked.
  auto few = bound("3;0,1,0", "Essay|B", "");
  few->dateEnd->becomes(make<bDate>(Integer(few->dateBegin->Day()), few->dateBegin->Month(),
                                    Integer(few->dateBegin->Year()) + 1));
  few->synchroDates();
  few->recalcSteps();
  auto fewView = drawn(few);
  EXPECT_EQ(fewView->textsIn(Color(0x000000)), (std::vector<String>{"2", "3", "4", "6"}));
}

// A page drawing its works gives them its services and its window for the frame, and readies them first,
// noting those outside the window. A work drawn in that frame draws what it draws on its own: also when the
// window scrolled since it was readied, when the work is another page's, and on another surface.
TEST_F(SchoolworkDrawing, AWorkDrawnInItsPagesFrameDrawsAsOnItsOwn) {
  auto other = make<plannerTest::PlannerPage>();
  other->dayWidth = 30;
  other->freeHeight = 160;
  auto ofOther = make<trovSchoolwork>(Ref<qelView>(other));
  ofOther->setPID(store->asID("other"));
  ofOther->placeOnCalendar(make<bDate>(11, 9, 2008), make<bDate>(21, 9, 2008), nullptr, "Essay|A", 2);
  auto w = work(11, 21, "Essay|A|Read;Write;Check");
  // Everything a drawing asked for, in order.
  auto asked = [](const swDrawRecorder& r) {
    std::vector<String> out;
    for (const auto& t : r.texts) out.push_back(t.text + "@" + Str(t.x) + "," + Str(t.y));
    for (const auto& f : r.fills) out.push_back("fill " + Str(f.x) + "," + Str(f.y) + "," + Str(f.w));
    for (const auto& l : r.lines) out.push_back("line " + Str(l.x) + "," + Str(l.y));
    for (const auto& p : r.polygons)
      for (double v : p.points) out.push_back("point " + Str(v));
    for (const auto& p : r.pictures) out.push_back("picture " + Str(p.x) + "," + Str(p.y));
    return out;
  };
  struct Case {
    const char* what;
    Ref<trovSchoolwork> work;
    Integer frameScroll, drawScroll;
    bool otherSurface, drawsSomething;
  };
  const std::vector<Case> cases = {
      {"in the window", w, 0, 0, false, true},
      {"outside the window", w, -1000, -1000, false, false},
      {"scrolled into the window since the frame began", w, -1000, 0, false, true},
      {"scrolled out of the window since the frame began", w, 0, -1000, false, false},
      {"another page's work", ofOther, 0, 0, false, true},
      {"on another surface", w, -1000, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto surface = [&](Integer sx) {
      auto v = make<swDrawRecorder>(pic);
      v->c = make<bGContext>();
      v->c->sx = sx;
      return v;
    };
    auto finder = make<swDrawRecorder>(finderPic);
    finder->initIDALL();
    // Drawn once first, so that both drawings start from the places a drawing leaves.
    c.work->draw(nullptr, surface(c.drawScroll), finder);
    auto alone = surface(c.drawScroll);
    c.work->draw(nullptr, alone, finder);

    auto framed = surface(c.frameScroll);
    auto drawnOn = c.otherSurface ? surface(c.drawScroll) : framed;
    {
      trovSchoolwork::pageFrame frame(*page, *page, framed);
      frame.readyWorks({c.work});
      framed->c->sx = c.otherSurface ? c.frameScroll : c.drawScroll;
      c.work->draw(nullptr, drawnOn, finder);
    }
    EXPECT_EQ(asked(*drawnOn), asked(*alone));
    EXPECT_EQ(!drawnOn->fills.empty(), c.drawsSomething);
  }
}

}  // namespace
