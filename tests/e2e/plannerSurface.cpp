// What the planner's window shows as a pupil scrolls it with the wheel, narrows it and reads its settings:
// the row of days and dates, the today label beside the zoom buttons, the subject fields, the month names.
#include <gtest/gtest.h>

#include <QWidget>

#include "canvas/btnGroup.h"
#include "canvas/btnHandOverToTool.h"
#include "e2e/e2ePlanner.h"
#include "e2e/e2eSupport.h"
#include "editing/uiField.h"
#include "planner/btnToolBigLabel.h"
#include "planner/monthPresenter.h"
#include "planner/trovAgendaInterface.h"
#include "planner/trovCalendar.h"
#include "support/testSupport.h"

using appSession::Edition;
using appSession::Session;

namespace {
class PlannerSurface : public ::testing::TestWithParam<Edition> {};
class DatedPlannerSurface : public ::testing::TestWithParam<e2e::DatedEdition> {};

// A new planner with the settings it proposes.
void startNewPlanner(Session& s) {
  s.playDialog([&](uiDriver::Driver& dialog) { dialog.click(dialog.byLabel("OK")); });
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("New Planner", "Nouvel agenda")}));
  ASSERT_TRUE(e2e::frontPlanner(s));
}

// The colours of the box, a row after the other.
std::vector<uint32_t> pixelsOf(uiDriver::Driver& d, const uiDriver::Box& box) {
  return d.pixels(box).values;
}

// Where the box shows something other than its ground, a row after the other.
std::vector<bool> inkOf(uiDriver::Driver& d, const uiDriver::Box& box) {
  const uint32_t ground = d.probe(box).dominant().value;
  std::vector<bool> out;
  for (uint32_t c : pixelsOf(d, box)) out.push_back(c != ground);
  return out;
}

// How many pixels of the two pictures of one box differ.
Integer changed(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  Integer n = a.size() == b.size() ? 0 : Integer(std::max(a.size(), b.size()));
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i] ? 1 : 0;
  return n;
}

Integer inkCount(const std::vector<bool>& ink) {
  return Integer(std::count(ink.begin(), ink.end(), true));
}

Integer differing(const std::vector<bool>& a, const std::vector<bool>& b) {
  Integer n = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i] ? 1 : 0;
  return n;
}

// The planner's school works as the pupil sees them: their bars.
std::vector<uiDriver::Found> bars(uiDriver::Driver& d) {
  std::vector<uiDriver::Found> found;
  for (const auto& f : d.sprites())
    if (cast<btnHandOverToTool>(f.sprite)) found.push_back(f);
  return found;
}
}  // namespace

// The wheel moves the page down its works, never above its top, and the row of days and dates stays where
// it was, over the works that pass under it.
TEST_P(PlannerSurface, WheelScrollsTheWorksUnderTheRowOfDays) {
  Session s(GetParam());
  const String edition = e2e::editionName(GetParam());
  startNewPlanner(s);
  auto& d = s.driver();
  s.playDialog([&](uiDriver::Driver& dialog) { dialog.click(dialog.byLabel("OK")); });
  d.click(d.byTip(s.say("New Project", "Nouveau projet")));
  s.runUntilIdle();
  ASSERT_EQ(bars(d).size(), 1u);
  const Ref<trovAgendaView> page = e2e::frontPlanner(s)->agendaView;
  const Integer top = page->interfaceTopHeight, left = page->interfaceLeftWidth;
  const Integer right = d.widget()->width() - page->interfaceRightWidth;
  // From the page's top down to the day numbers.
  const uiDriver::Box header{left + 1, top, right - left - 2, 50};
  const Integer x = (left + right) / 2, y = (top + d.widget()->height()) / 2;
  const Integer barTop = bars(d)[0].bounds.y;

  // Turned away from the pupil at the page's top: nothing moves.
  d.wheel(x, y, 0, -3);
  s.runUntilIdle();
  d.redraw();
  s.look("surface-wheel-top-" + edition);
  ASSERT_EQ(bars(d).size(), 1u);
  EXPECT_EQ(bars(d)[0].bounds.y, barTop);
  const std::vector<uint32_t> days = pixelsOf(d, header);

  // Turned toward the pupil: the work goes up, the row of days stays.
  for (int i = 0; i < 10 && !bars(d).empty() && bars(d)[0].bounds.y >= barTop - 10; ++i) {
    d.wheel(x, y, 0, 1);
    s.runUntilIdle();
  }
  s.look("surface-wheel-down-" + edition);
  ASSERT_EQ(bars(d).size(), 1u);
  EXPECT_LT(bars(d)[0].bounds.y, barTop - 8);
  EXPECT_EQ(changed(pixelsOf(d, header), days), 0);

  // Down to the page's end: the row still shows, and the work has passed under it.
  for (int i = 0; i < 40; ++i) d.wheel(x, y, 0, 3);
  s.runUntilIdle();
  s.look("surface-wheel-end-" + edition);
  EXPECT_EQ(changed(pixelsOf(d, header), days), 0);
  EXPECT_TRUE(bars(d).empty());

  // Back up to the top: as it was.
  for (int i = 0; i < 40; ++i) d.wheel(x, y, 0, -3);
  s.runUntilIdle();
  ASSERT_EQ(bars(d).size(), 1u);
  EXPECT_EQ(bars(d)[0].bounds.y, barTop);
  EXPECT_EQ(changed(pixelsOf(d, header), days), 0);
}

// From the width the window opens at down to the narrowest it takes, the whole "Today's date" label stands
// left of the zoom buttons, with room between them, on the days when it reads longest or changes month.
TEST_P(DatedPlannerSurface, TodayLabelStandsClearOfTheZoomButtonsAtEveryWidth) {
  const e2e::TodayIs todayIs(GetParam().day);
  Session s(GetParam().edition);
  const String edition = e2e::datedEditionName({GetParam(), 0});
  startNewPlanner(s);
  QWidget* window = s.canvasWidget()->window();
  const auto chrome = cast<trovAgendaInterface>(s.frontWindow()->theCanvas()->theInterface);
  ASSERT_TRUE(chrome && chrome->btnAboutToday && chrome->btnAboutToday->bigText);
  const Ref<btnToolBigLabel> today = chrome->btnAboutToday;
  const Color shadow = today->cDK;
  std::vector<int> widths;
  for (int w = window->width(); w > window->minimumWidth(); w -= 60) widths.push_back(w);
  widths.push_back(window->minimumWidth());
  for (int w : widths) {
    window->resize(w, window->height());
    s.runUntilIdle();
    auto& d = s.driver();
    d.redraw();
    SCOPED_TRACE("width " + Str(w));
    // The zoom buttons, the leftmost of them first.
    Integer buttons = d.widget()->width();
    for (const String& tip :
         {s.say("Center on an object", "Centrer sur un objet"), s.say("Browse", "Naviguer"),
          s.say("Recenter", "Recentrer"), s.say("Zoom", "Zoom")}) {
      const uiDriver::Found b = d.byTip(tip);
      ASSERT_TRUE(b) << tip;
      buttons = std::min(buttons, b.bounds.x);
    }
    const uiDriver::Found label = d.find([&](const Ref<uiSprite>& sp) { return sp == today; }, "the label");
    ASSERT_TRUE(label);
    // The label's ink across the zone bar: its dark edge, and its light face, which is solid where a thin
    // edge falls between pixels (the last figure of some dates).
    const uiDriver::Box bar{0, label.bounds.y, d.widget()->width(), label.bounds.h};
    const std::vector<uiDriver::Box> ink = e2e::bandsOf(d, bar, shadow);
    ASSERT_FALSE(ink.empty());
    Integer inkRight = 0;
    for (const auto& b : ink) inkRight = std::max(inkRight, b.right());
    for (const auto& b : e2e::bandsOf(d, bar, today->cLT)) inkRight = std::max(inkRight, b.right());
    if (w == widths.front()) s.look("surface-today-" + edition);
    if (w == widths.back()) s.look("surface-today-narrowest-" + edition);
    EXPECT_LT(inkRight + 4, buttons);
    // The text is whole, to its last figure: as far as the label's text reaches.
    const Integer textEnd = today->labelLeft() + chrome->zonebarGroup->outMargeX + today->bigText->width;
    EXPECT_GE(inkRight, textEnd - 10);
    EXPECT_LE(inkRight, textEnd + 3);
    // Still easily read.
    EXPECT_GE(today->bigText->tSize, 12);
  }
}

// A subject field at rest reads its name from the start, a shipped name whole and a longer one cut at the
// field's end; in edition it follows the caret to either end, and at rest again it reads from the start.
TEST_P(PlannerSurface, SubjectFieldAtRestShowsItsStart) {
  Session s(GetParam());
  const String edition = e2e::editionName(GetParam());
  const String longName = s.say("History, Geography and Citizenship Education",
                                "Histoire, géographie et enseignement moral et civique");
  s.playDialog([&](uiDriver::Driver& dialog) {
    // The box the text shows in, inside the frame and past where the caret stands at the start.
    auto inside = [](const uiDriver::Found& f) {
      return uiDriver::Box{f.bounds.x + 6, f.bounds.y + 3, f.bounds.w - 9, f.bounds.h - 6};
    };
    auto restingStartThenEnds = [&](const uiDriver::Found& field, const String& what) {
      SCOPED_TRACE(what);
      const uiDriver::Box box = inside(field);
      dialog.redraw();
      const std::vector<bool> resting = inkOf(dialog, box);
      ASSERT_GT(inkCount(resting), 20);
      // In edition, the caret at the start: the same text shows, from the start.
      dialog.clickSeen(field);
      dialog.key("Home");
      dialog.redraw();
      const std::vector<bool> atStart = inkOf(dialog, box);
      EXPECT_LE(differing(resting, atStart), inkCount(resting) / 10);
      // The caret at the end: the field scrolls to it.
      dialog.key("End");
      dialog.redraw();
      testSupport::saveLook(dialog.canvas()->bufferView, "surface-field-end-" + edition + ".png");
      const std::vector<bool> atEnd = inkOf(dialog, box);
      EXPECT_GT(differing(resting, atEnd), inkCount(resting) / 3);
      // Left by Tab: from the start again.
      dialog.key("Tab");
      dialog.redraw();
      testSupport::saveLook(dialog.canvas()->bufferView, "surface-field-left-" + edition + ".png");
      EXPECT_LE(differing(resting, inkOf(dialog, box)), inkCount(resting) / 10);
    };
    testSupport::saveLook(dialog.canvas()->bufferView, "surface-settings-" + edition + ".png");
    if (!s.french()) {
      // The shipped subject shows whole: its end is in sight from the start, the field does not scroll.
      const uiDriver::Found moral = dialog.byText("Moral and Religious Education");
      ASSERT_TRUE(moral);
      const uiDriver::Box box = inside(moral);
      dialog.redraw();
      const std::vector<bool> resting = inkOf(dialog, box);
      ASSERT_GT(inkCount(resting), 20);
      dialog.clickSeen(moral);
      dialog.key("End");
      dialog.redraw();
      EXPECT_LE(differing(resting, inkOf(dialog, box)), inkCount(resting) / 10);
      dialog.key("Tab");
    }
    // A long name typed over a subject's, then left.
    const uiDriver::Found history = dialog.byText(s.say("History", "Histoire"));
    ASSERT_TRUE(history);
    dialog.clickSeen(history);
    dialog.type(longName);
    dialog.key("Tab");
    dialog.redraw();
    testSupport::saveLook(dialog.canvas()->bufferView, "surface-field-typed-" + edition + ".png");
    ASSERT_EQ(uiDriver::textsOf(history.sprite).text, longName);
    restingStartThenEnds(history, "the typed subject");
    dialog.click(dialog.byLabel("OK"));
  });
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("New Planner", "Nouvel agenda")}));
  EXPECT_EQ(s.dialogsPlayed(), 1);
}

// Scrolled a day at a time over two months, the strip shows each month name and year whole or not at all
// at its right edge, by the vertical scroll bar; near the edge, whole names show.
TEST_P(PlannerSurface, MonthNamesAtTheStripsRightEdgeShowWholeOrNotAtAll) {
  Session s(GetParam());
  const String edition = e2e::editionName(GetParam());
  startNewPlanner(s);
  auto& d = s.driver();
  const Ref<trovAgendaView> page = e2e::frontPlanner(s)->agendaView;
  const Ref<trovCalendar> strip = page->theBigCalendar;
  ASSERT_TRUE(strip && strip->calendar.size() > 1);
  // Below the toolbar's lower edge, which hangs over the page's top.
  const Integer top = page->interfaceTopHeight + 12;
  // The last column of the page, left of the scroll bar's edge line.
  const Integer edge = d.widget()->width() - page->interfaceRightWidth - 2;
  Integer seenNearEdge = 0;
  for (int step = 0; step < 62; ++step) {
    SCOPED_TRACE("day " + Str(step));
    // The names' row, down to just above the line under them.
    const Integer wA = strip->calendar[1]->weekStr->ascent;
    const Integer bottom = 42 - wA - 6 + page->ctx->sy;
    ASSERT_GT(bottom, top + 8);
    // The strip's ground: what most of that row shows across the page.
    const uint32_t ground =
        d.probe({page->interfaceLeftWidth + 1, top, edge - page->interfaceLeftWidth, bottom - top})
            .dominant()
            .value;
    Integer cut = 0, near = 0;
    const uiDriver::Pixels shown = d.pixels({edge - 150, top, 151, bottom - top});
    for (Integer y = top; y < bottom; ++y) {
      cut += shown.at(edge, y).value != ground ? 1 : 0;
      for (Integer x = edge - 150; x < edge; ++x) near += shown.at(x, y).value != ground ? 1 : 0;
    }
    if (cut > 0) s.look("surface-names-cut-" + edition);
    EXPECT_EQ(cut, 0);
    seenNearEdge += near > 0 ? 1 : 0;
    d.key("Right");
    s.runUntilIdle();
    d.redraw();
  }
  s.look("surface-names-" + edition);
  EXPECT_GT(seenNearEdge, 5);
}

INSTANTIATE_TEST_SUITE_P(Pupil, PlannerSurface, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);

INSTANTIATE_TEST_SUITE_P(Pupil, DatedPlannerSurface, ::testing::ValuesIn(e2e::datedEditions()),
                         e2e::datedEditionName);
