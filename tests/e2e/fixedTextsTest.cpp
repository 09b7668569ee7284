// Every page kind of a study document as a pupil first sees it, in both editions: the fixed texts drawn
// on the canvas (labels, placeholders, titles, button captions, tips) each fit where they are drawn, none
// over another, none broken over two lines and none past the window's edge. Also the planner's page and
// the dialogs met on the way.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "canvas/uiCanvas.h"
#include "e2e/e2ePlanner.h"
#include "e2e/e2eSupport.h"
#include "framework/documents/qelDocWindow.h"
#include "menus/resultListBox.h"
#include "platform/DrawnTexts.h"
#include "platform/Picture.h"
#include "store/pClassID.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"
#include "support/testSupport.h"

using appSession::Edition;
using appSession::Session;

namespace {

class FixedTexts : public ::testing::TestWithParam<Edition> {};

String shown(const DrawnText& t) {
  std::ostringstream o;
  o << "\"" << t.text << "\" at (" << t.left << ", " << t.top << ")-(" << t.right << ", " << t.bottom
    << ") in " << std::hex << t.colour.value << std::dec;
  return o.str();
}

uiDriver::Box inkOf(const DrawnText& t) {
  return {t.left, t.top, t.right - t.left, t.bottom - t.top};
}

// The texts of one full drawing of the canvas, each once: a text drawn again a pixel or two off (the
// halo of a tip, the shadow of a tab's name) is the same text.
std::vector<DrawnText> textsDrawn(uiDriver::Driver& d) {
  std::vector<DrawnText> all;
  const GraphicsTarget* view = d.canvas()->bufferView->target().get();
  auto before = drawnTexts::watch([&](const DrawnText& t) {
    if (t.target == view && t.right > t.left) all.push_back(t);
  });
  d.redraw();
  drawnTexts::watch(before);
  std::vector<DrawnText> out;
  for (const DrawnText& t : all) {
    bool again = false;
    for (DrawnText& o : out)
      if (o.text == t.text && std::abs(o.x - t.x) <= 2 && std::abs(o.y - t.y) <= 2) {
        o.left = std::min(o.left, t.left), o.top = std::min(o.top, t.top);
        o.right = std::max(o.right, t.right), o.bottom = std::max(o.bottom, t.bottom);
        o.lines = std::max(o.lines, t.lines);
        // The text itself comes after its halo.
        o.colour = t.colour;
        again = true;
      }
    if (!again) out.push_back(t);
  }
  return out;
}

// By design some texts stand over a big pale letter, number or word drawn as the ground: a step of the work
// page over its number, a question card's question and answer over their "Q" and "A", the planner's days
// and tips over the month's name.
bool behindByDesign(const DrawnText& a, const DrawnText& b) {
  auto mark = [](const DrawnText& t) {
    const Color c = t.colour;
    const double light = 0.299 * c.Red() + 0.587 * c.Green() + 0.114 * c.Blue();
    return t.bottom - t.top > 40 && light > 190;
  };
  return mark(a) || mark(b);
}

// Each text on one line, over no other that shows, and inside a window whose content does not scroll (a
// dialog's): a text that something drawn later hides wholly (a panel over the window's bottom bar) shows
// no pixel of its colour, nor does one scrolled out of the window.
void checkFits(uiDriver::Driver& d, const String& page, bool scrolls = true) {
  SCOPED_TRACE(page);
  const std::vector<DrawnText> texts = textsDrawn(d);
  EXPECT_FALSE(texts.empty());
  const Integer w = d.canvas()->Width(), h = d.canvas()->Height();
  std::vector<DrawnText> seen;
  for (const DrawnText& a : texts) {
    EXPECT_EQ(a.lines, 1) << shown(a) << " is broken over lines";
    EXPECT_TRUE(scrolls || (a.left >= 0 && a.top >= 0 && a.right <= w && a.bottom <= h))
        << shown(a) << " is cut by the edge";
    if (d.probe(inkOf(a)).count(a.colour) > 0) seen.push_back(a);
  }
  for (size_t i = 0; i < seen.size(); ++i) {
    const DrawnText& a = seen[i];
    for (size_t j = i + 1; j < seen.size(); ++j) {
      const DrawnText& b = seen[j];
      const bool apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
      EXPECT_TRUE(apart || behindByDesign(a, b)) << shown(a) << " overlaps " << shown(b);
    }
  }
}

// The first text drawn that reads so.
DrawnText drawnText(uiDriver::Driver& d, const String& text) {
  for (const DrawnText& t : textsDrawn(d))
    if (t.text == text) return t;
  ADD_FAILURE() << "no text reads " << text;
  return {};
}

std::vector<uiDriver::Found> rows(uiDriver::Driver& d) {
  std::vector<uiDriver::Found> out;
  for (const auto& f : d.sprites())
    if (cast<trovViewObject>(f.sprite)) out.push_back(f);
  return out;
}

}  // namespace

TEST_P(FixedTexts, EveryPageKind) {
  // A year's last day: the planner's strip opens on the last days of one month and the first of the next.
  const e2e::TodayIs today({2026, 12, 31});
  Session s(GetParam(), {"KB.vyx", "BdeC.vyx"});
  e2e::TextParts describeRows;
  const String edition = e2e::editionName(GetParam());
  auto& d = s.driver();
  checkFits(d, "work management");

  d.click(d.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  checkFits(d, "content index");
  // Pages of every kind: three from the quick buttons; the scale pages, which no command makes, as a
  // document of an earlier version holds them, through the page factory.
  for (const char* kind : {"dIRC", "dIQA", "dlDG"}) {
    d.click(d.byCommand(kind));
    s.runUntilIdle();
  }
  auto index = cast<trovGroupView>(s.canvas()->theWorld);
  Ref<trovDocument> doc = cast<trovDocument>(s.frontWindow()->theDocument.lock());
  ASSERT_TRUE(index && doc);
  for (const char* kind : {"dlSH", "dlSN", "dlSZ"}) {
    auto o = trovViewObject::create(make<pClassID>(kind), index->groupClassID);
    o->prepareCreation(doc->nextNumber(kind));
    index->contentObjectInsert(o, -1);
    index->contentPostProcessing({o}, true);
  }
  s.runUntilIdle();
  checkFits(d, "content index with pages");
  const size_t pages = rows(d).size();
  EXPECT_EQ(pages, 6u);
  for (size_t i = 0; i < pages; ++i) {
    const auto found = rows(d);
    ASSERT_LT(i, found.size());
    const String name = uiDriver::textsOf(found[i].sprite).text;
    d.doubleClick(found[i]);
    s.runUntilIdle();
    checkFits(d, name);
    s.look("fixed-page" + std::to_string(i) + "-" + edition);
    d.click(d.byTip(s.say("Up to index", "Monter à l'index")));
    s.runUntilIdle();
  }

  // The add-page dialog, as it opens and on its blank pages; closed without a page.
  s.playDialog([&](uiDriver::Driver& dialog) {
    dialog.redraw();
    checkFits(dialog, "add-page dialog", false);
    std::vector<uiDriver::Found> ways;
    for (const auto& f : dialog.sprites())
      if (uiDriver::textsOf(f.sprite).command == "big") ways.push_back(f);
    ASSERT_FALSE(ways.empty());
    dialog.click(ways.back());
    dialog.redraw();
    checkFits(dialog, "add-page dialog, blank pages", false);
    dialog.key("Escape");
  });
  d.click(d.byCommand("choose"));
  s.runUntilIdle();
  EXPECT_EQ(s.dialogsPlayed(), 1);

  // A new index as the pupil sees it: its name's placeholder in one band of ink.
  d.click(d.byTip(s.say("New index", "Nouvel index")));
  s.runUntilIdle();
  checkFits(d, "new index");
  s.look("fixed-index-" + edition);
  const DrawnText placeholder = drawnText(d, s.say("Index Name", "Nom de cet index"));
  const uiDriver::Box around{placeholder.left - 4, placeholder.top - 3,
                             placeholder.right - placeholder.left + 8,
                             placeholder.bottom - placeholder.top + 6};
  EXPECT_EQ(e2e::inkBands(d, around).size(), 1u);
  EXPECT_GT(d.probe(inkOf(placeholder)).count(placeholder.colour), 0);

  // The quiz page, its tab's name showing while the pointer rests on the tab, apart from the question the
  // panel asks: no ink of the name's black inside the question's box.
  d.click(d.byTip(s.say("Testing", "Test sur le contenu")));
  s.runUntilIdle();
  checkFits(d, "quiz");
  s.look("fixed-quiz-" + edition);
  const DrawnText tabName = drawnText(d, s.say("Testing", "Test sur le contenu"));
  const DrawnText question = drawnText(d, s.say("How many questions?", "Combien de questions\u00A0?"));
  EXPECT_TRUE(tabName.bottom <= question.top || question.bottom <= tabName.top ||
              tabName.right <= question.left || question.right <= tabName.left)
      << shown(tabName) << " and " << shown(question);
  Integer black = 0;
  for (const auto& [c, n] : d.probe(inkOf(question)).colours) {
    const Color col(c);
    if (col.Red() + col.Green() + col.Blue() < 40) black += n;
  }
  EXPECT_EQ(black, 0);
  EXPECT_GT(d.probe(inkOf(question)).colours.size(), 1u);

  // A planner from its settings dialog, and a school work on it from the new-document dialog.
  s.playDialog([&](uiDriver::Driver& dialog) {
    dialog.redraw();
    checkFits(dialog, "planner settings dialog", false);
    dialog.click(dialog.byLabel("OK"));
  });
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("New Planner", "Nouvel agenda")}));
  auto& p = s.driver();
  checkFits(p, "planner");
  s.playDialog([&](uiDriver::Driver& dialog) {
    dialog.redraw();
    checkFits(dialog, "new-document dialog", false);
    dialog.click(dialog.byLabel("OK"));
  });
  p.click(p.byTip(s.say("New Project", "Nouveau projet")));
  s.runUntilIdle();
  checkFits(p, "planner with a work");
  s.look("fixed-planner-" + edition);
  EXPECT_EQ(s.dialogsPlayed(), 3);
}

INSTANTIATE_TEST_SUITE_P(Pupil, FixedTexts, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);

// A new planner on the days when its month names, today's label and the month meeting the next in view are
// at their longest or narrowest: its texts fit as on any other day.
class DatedFixedTexts : public ::testing::TestWithParam<e2e::DatedEdition> {};

TEST_P(DatedFixedTexts, ThePlannerOnItsTrickiestDays) {
  const e2e::TodayIs today(GetParam().day);
  Session s(GetParam().edition);
  s.playDialog([&](uiDriver::Driver& dialog) { dialog.click(dialog.byLabel("OK")); });
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("New Planner", "Nouvel agenda")}));
  checkFits(s.driver(), "planner");
  s.look("fixed-planner-" + e2e::datedEditionName({GetParam(), 0}));
}

INSTANTIATE_TEST_SUITE_P(Pupil, DatedFixedTexts, ::testing::ValuesIn(e2e::datedEditions()),
                         e2e::datedEditionName);
