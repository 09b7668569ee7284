// The three scale pages as a pupil makes them, in both editions: a timeline of the French Revolution (its
// dates typed, events, a period, a picture pasted into an event, a long title), a number line from -5 to 5
// with fractions, and a segmented timeline of four phases (one resized, one moved, one deleted and the
// deletion undone). The document is saved, closed and opened again, a title is searched, the quiz runs
// over the three pages and every page is printed. Each step is checked on the page's objects.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <set>

#include "canvas/uiCanvas.h"
#include "e2e/e2eSupport.h"
#include "editing/uiField.h"
#include "foundation/bGContext.h"
#include "framework/objects/qelBitmapObjectPart.h"
#include "framework/objects/qelDateObjectPart.h"
#include "framework/objects/qelNumericObjectPart.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/trovHandle.h"
#include "menus/btnPopMenu.h"
#include "menus/btnToolOfPanel.h"
#include "menus/menuPopupText.h"
#include "panels/SearchEngine.h"
#include "panels/trovSearchPanel.h"
#include "platform/Printer.h"
#include "platform/Strings.h"
#include "scales/trovNumericLine.h"
#include "scales/trovNumericView.h"
#include "scales/trovScaleItem.h"
#include "scales/trovScaleLine.h"
#include "scales/trovSegmentView.h"
#include "scales/trovSegmentZone.h"
#include "scales/trovTimeView.h"
#include "scales/trovTimeline.h"
#include "study/cards/questContext.h"
#include "study/cards/trovGameMasterView.h"
#include "study/chrome/trovInterface.h"
#include "study/document/globTROV.h"
#include "study/pages/trovGroupView.h"
#include "support/testSupport.h"

using appSession::Edition;
using appSession::Session;
using e2e::spriteOf;

// A named namespace: the test files of a folder are compiled together.
namespace scalePagesSession {
class ScalePages : public ::testing::TestWithParam<Edition> {
  const e2e::TodayIs today_{e2e::sessionDay};
};

// Where a point of the page shows on the canvas.
std::pair<Integer, Integer> onCanvas(const Ref<qelView>& page, double x, double y) {
  const Ref<bGContext>& c = page->ctx;
  return {Integer(std::lround(x * c->z + c->sx)), Integer(std::lround(y * c->z + c->sy))};
}

// The scale page the front window shows; nil when it shows another page.
Ref<trovScaleView> frontScale(Session& s) {
  return s.canvas() ? cast<trovScaleView>(s.canvas()->theWorld) : nullptr;
}

// Types into a part of the page: a click where it shows, everything it held replaced.
void typeInto(Session& s, uiDriver::Driver& d, const Ref<uiSprite>& part, const String& text) {
  d.clickSeen(spriteOf(d, part));
  d.chord("Cmd+A");
  d.type(text);
  s.runUntilIdle();
}

// Ends the typing where the pupil clicks on the page's empty space far below the line.
void clickAway(Session& s, uiDriver::Driver& d) {
  d.click(20, Integer(s.canvas()->Height()) - 80);
  s.runUntilIdle();
}

// The item tool's click at a value of the line, above it (a point) or below it (a span), then its title,
// beginning and end typed, Tab going from one to the next.
Ref<trovScaleItem> addItem(Session& s, uiDriver::Driver& d, const String& title, double at, bool span,
                           const String& begin, const String& end = String()) {
  Ref<trovScaleView> page = frontScale(s);
  if (!page) return nullptr;
  page->layoutIfOwed();
  Ref<trovScaleLine> line = page->line();
  const std::vector<Ref<trovScaleItem>> before = page->items();
  d.click(d.byTip(s.say("Add an item", "Ajouter un item")));
  // Just above or below the bar, where no flag's or bar's label stands.
  const double off = line->thickness() / 2 + 8;
  const auto [x, y] = onCanvas(page, line->xOf(at), line->axisY() + (span ? off : -off));
  d.click(x, y);
  s.runUntilIdle();
  if (page->items().size() != before.size() + 1) {
    s.look("scales-no-item");
    ADD_FAILURE() << "no item at " << x << "," << y << "\n" << e2e::describe(d);
    return nullptr;
  }
  Ref<trovScaleItem> item;
  for (const Ref<trovScaleItem>& i : page->items())
    if (std::find(before.begin(), before.end(), i) == before.end()) item = i;
  // Its title is open for typing.
  d.type(title);
  if (!begin.empty()) {
    d.key("Tab");
    d.chord("Cmd+A");
    d.type(begin);
  }
  if (!end.empty()) {
    d.key("Tab");
    d.chord("Cmd+A");
    d.type(end);
  }
  s.runUntilIdle();
  d.click(d.byTip(s.say("Select Objects", "Sélectionner des objets")));
  clickAway(s, d);
  page->layoutIfOwed();
  return item;
}

// What the pupil made of a page, read from its objects.
struct Made {
  String title, first, last;
  std::vector<std::vector<String>> items;  // title, beginning, end
  std::vector<String> zones;
  std::vector<double> widths;
  Integer pictures = 0;
  bool operator==(const Made&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Made& m) {
  return o << "\"" << m.title << "\" " << m.first << ".." << m.last << " items "
           << ::testing::PrintToString(m.items) << " zones " << ::testing::PrintToString(m.zones)
           << " widths " << ::testing::PrintToString(m.widths) << " pictures " << m.pictures;
}

String textOf(const Ref<uiTextEditor>& e) {
  return e ? e->text() : String();
}

Made madeOf(const Ref<trovScaleView>& page) {
  Made m;
  page->layoutScale();
  Ref<trovScaleLine> line = page->line();
  if (!line) return m;
  m.title = textOf(line->titlePart);
  m.first = textOf(line->firstPart());
  m.last = textOf(line->lastPart());
  for (const Ref<trovScaleItem>& i : page->items()) {
    m.items.push_back({textOf(i->titlePart), textOf(i->beginPart), textOf(i->endPart)});
    m.pictures += i->picturePart && i->picturePart->picture() ? 1 : 0;
  }
  // The order of the page's objects is not what the pupil sees: the quiz brings the asked one forward.
  std::sort(m.items.begin(), m.items.end());
  if (auto segments = cast<trovSegmentView>(page))
    for (const Ref<trovSegmentZone>& z : segments->zones()) {
      m.zones.push_back(textOf(z->namePart));
      m.widths.push_back(z->zoneSize->x);
    }
  return m;
}

// The scale pages of the document, by their kind.
std::map<String, Ref<trovScaleView>> scalePagesOf(const Ref<trovDocument>& doc) {
  std::map<String, Ref<trovScaleView>> out;
  std::vector<Ref<qelView>> pages;
  globTROV::fillViewList(doc, nullptr, pages, false, false);
  for (const Ref<qelView>& p : pages)
    if (auto scale = cast<trovScaleView>(p)) out[scale->viewClassID->k4] = scale;
  return out;
}

TEST_P(ScalePages, Session) {
  Session s(GetParam(), {"KB.vyx", "BdeC.vyx"});
  e2e::TextParts texts;
  const String edition = e2e::editionName(GetParam());
  const bool french = s.french();
  auto& d = s.driver();

  // --- The timeline of the French Revolution.
  Ref<trovScaleView> timeline =
      e2e::openNewScale(s, d, "dlSH", s.say("Timeline 001", "Ligne de temps historique 001"));
  ASSERT_TRUE(cast<trovTimeView>(timeline)) << e2e::describe(d);
  Ref<trovTimeline> time = cast<trovTimeline>(timeline->line());
  ASSERT_TRUE(time);
  EXPECT_EQ(time->firstDatePart->text(), "1900");
  EXPECT_EQ(time->lastDatePart->text(), "2000");
  const String longTitle = s.say("The French Revolution, from the Estates-General to the coup of 18 Brumaire",
                                 "La Révolution française, des états généraux au coup d'État du 18 brumaire");
  typeInto(s, d, time->titlePart, longTitle);
  typeInto(s, d, time->firstDatePart, "1789");
  typeInto(s, d, time->lastDatePart, "1800");
  clickAway(s, d);
  timeline->layoutScale();
  EXPECT_EQ(time->titlePart->text(), longTitle);
  EXPECT_EQ(timeline->myTitle(), longTitle);
  ASSERT_TRUE(time->rangeValid) << time->errorKey;
  EXPECT_DOUBLE_EQ(time->first, 1789);
  // The line ends at its last date, the first day of that year.
  EXPECT_DOUBLE_EQ(time->last, 1800);
  s.look("scales-timeline-range-" + edition);

  const String bastille = s.say("Storming of the Bastille", "Prise de la Bastille");
  const String republic = s.say("The Republic is proclaimed", "Proclamation de la République");
  const String execution = s.say("Execution of Louis XVI", "Exécution de Louis XVI");
  const String terror = s.say("The Terror", "La Terreur");
  Ref<trovScaleItem> bastilleItem = addItem(s, d, bastille, 1789.5, false, "1789-07-14");
  ASSERT_TRUE(bastilleItem) << e2e::describe(d);
  Ref<trovScaleItem> republicItem = addItem(s, d, republic, 1792.7, false, "1792/9/22");
  Ref<trovScaleItem> executionItem = addItem(s, d, execution, 1793.1, false, "1793-01-21");
  Ref<trovScaleItem> terrorItem = addItem(s, d, terror, 1793.7, true, "1793-09-05", "1794-07-28");
  ASSERT_TRUE(republicItem && executionItem && terrorItem);
  s.look("scales-timeline-items-" + edition);
  struct Dated {
    Ref<trovScaleItem> item;
    String title;
    double begin;
    bool span;
  };
  for (const Dated& c : std::vector<Dated>{{bastilleItem, bastille, 1789 + 194.0 / 365, false},
                                           {republicItem, republic, 1792 + 265.0 / 366, false},
                                           {executionItem, execution, 1793 + 20.0 / 365, false},
                                           {terrorItem, terror, 1793 + 247.0 / 365, true}}) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(c.item->titlePart->text(), c.title);
    ASSERT_TRUE(c.item->beginValue());
    EXPECT_NEAR(*c.item->beginValue(), c.begin, 1e-9);
    EXPECT_EQ(c.item->isSpan, c.span);
    // A point stands above the line, a span below it; none is out of range or parked.
    if (c.span)
      EXPECT_GT(c.item->box->y(), time->axisY());
    else
      EXPECT_LT(c.item->box->y() + c.item->box->h(), time->axisY());
    EXPECT_EQ(c.item->outside, 0);
    EXPECT_FALSE(c.item->parked);
  }
  ASSERT_TRUE(terrorItem->endValue());
  EXPECT_NEAR(*terrorItem->endValue(), 1794 + 208.0 / 365, 1e-9);
  // Labels never overlap.
  const std::vector<Ref<trovScaleItem>> dated = timeline->items();
  for (size_t a = 0; a < dated.size(); ++a)
    for (size_t b = a + 1; b < dated.size(); ++b)
      EXPECT_FALSE(dated[a]->box->intersects(dated[b]->box))
          << dated[a]->titlePart->text() << " / " << dated[b]->titlePart->text();

  // A picture of the page, copied with Special > Copy Everything into Image, pasted into the selected event.
  const String special = s.say("Special", "Spécial");
  ASSERT_TRUE(s.choose({special, s.say("Copy Everything into Image", "Copier tout, converti en image")}));
  d.click(spriteOf(d, bastilleItem->titlePart));
  s.runUntilIdle();
  s.look("scales-timeline-selected-" + edition);
  ASSERT_TRUE(bastilleItem->isSelected);
  d.chord("Cmd+V");
  s.runUntilIdle();
  s.look("scales-timeline-picture-" + edition);
  EXPECT_TRUE(bastilleItem->picturePart->picture());
  EXPECT_EQ(timeline->items().size(), 4u);
  for (const Ref<trovScaleItem>& i : timeline->items()) {
    if (i == bastilleItem) continue;
    EXPECT_FALSE(i->picturePart->picture()) << i->titlePart->text();
  }
  const Made timelineMade = madeOf(timeline);

  // --- The number line from -5 to 5 with fractions.
  Ref<trovScaleView> numbers =
      e2e::openNewScale(s, d, "dlSN", s.say("Numerical Scale 001", "Échelle numérique 001"));
  ASSERT_TRUE(cast<trovNumericView>(numbers)) << e2e::describe(d);
  Ref<trovNumericLine> numberLine = cast<trovNumericLine>(numbers->line());
  ASSERT_TRUE(numberLine);
  typeInto(s, d, numberLine->titlePart, s.say("Fractions on the number line", "Les fractions sur la droite"));
  typeInto(s, d, numberLine->firstNumberPart, "-5");
  // A last number that does not read says so inside the line; the pupil corrects it.
  typeInto(s, d, numberLine->lastNumberPart, "five");
  numbers->layoutScale();
  EXPECT_EQ(numberLine->errorKey, "errNUMformat");
  EXPECT_TRUE(numberLine->ticks.empty());
  s.look("scales-numbers-error-" + edition);
  typeInto(s, d, numberLine->lastNumberPart, "5");
  // The unit, typed where its placeholder shows, after the last number.
  const uiDriver::Box lastNumber = d.boundsOf(numberLine->lastNumberPart);
  const uiDriver::Box unitShown = d.boundsOf(numberLine->unitPart);
  EXPECT_GE(unitShown.x, lastNumber.right()) << unitShown << " " << lastNumber;
  EXPECT_LT(std::abs(unitShown.centreY() - lastNumber.centreY()), 4) << unitShown << " " << lastNumber;
  typeInto(s, d, numberLine->unitPart, s.say("units", "unités"));
  EXPECT_EQ(numberLine->unitPart->text(), s.say("units", "unités"));
  clickAway(s, d);
  numbers->layoutScale();
  ASSERT_TRUE(numberLine->rangeValid) << numberLine->errorKey;
  EXPECT_DOUBLE_EQ(numberLine->first, -5);
  EXPECT_DOUBLE_EQ(numberLine->last, 5);
  struct Fraction {
    String title, typed;
    double value;
  };
  const std::vector<Fraction> fractions{{"1/2", french ? "0,5" : "0.5", 0.5},
                                        {"-3/4", "-0.75", -0.75},
                                        {"5/2", french ? "2,5" : "2.5", 2.5},
                                        {"-9/2", "-4.5", -4.5}};
  for (const Fraction& f : fractions) {
    SCOPED_TRACE(f.title);
    Ref<trovScaleItem> item = addItem(s, d, f.title, f.value, false, f.typed);
    ASSERT_TRUE(item) << e2e::describe(d);
    ASSERT_TRUE(item->beginValue());
    EXPECT_DOUBLE_EQ(*item->beginValue(), f.value);
    EXPECT_NEAR(item->anchorX, numberLine->xOf(f.value), 1e-6);
  }
  s.look("scales-numbers-" + edition);
  const Made numbersMade = madeOf(numbers);

  // --- The segmented timeline of the four phases of the Moon.
  Ref<trovScaleView> segmentsPage =
      e2e::openNewScale(s, d, "dlSZ", s.say("Segmented Timeline 001", "Ligne de temps en segments 001"));
  Ref<trovSegmentView> segments = cast<trovSegmentView>(segmentsPage);
  ASSERT_TRUE(segments) << e2e::describe(d);
  typeInto(s, d, segments->line()->titlePart, s.say("The phases of the Moon", "Les phases de la Lune"));
  const std::vector<String> phases{
      s.say("New Moon", "Nouvelle lune"), s.say("First quarter", "Premier quartier"),
      s.say("Full Moon", "Pleine lune"), s.say("Last quarter", "Dernier quartier")};
  std::vector<Ref<trovSegmentZone>> zones = segments->zones();
  ASSERT_EQ(zones.size(), 3u);
  // A double click on a segment opens its name.
  for (size_t k = 0; k < 3; ++k) {
    d.doubleClick(spriteOf(d, zones[k]));
    d.type(phases[k]);
    s.runUntilIdle();
  }
  clickAway(s, d);
  // The fourth from the zone button, after the selected third, its name open for typing.
  d.click(spriteOf(d, zones[2]));
  d.click(d.byTip(s.say("Add a segment", "Ajouter un segment")));
  s.runUntilIdle();
  d.type(phases[3]);
  clickAway(s, d);
  zones = segments->zones();
  ASSERT_EQ(zones.size(), 4u);
  std::vector<String> names;
  for (const auto& z : zones) names.push_back(z->namePart->text());
  EXPECT_EQ(names, phases);
  s.look("scales-segments-" + edition);
  const auto endToEnd = [&] {
    segments->layoutScale();
    const std::vector<Ref<trovSegmentZone>> band = segments->zones();
    for (size_t k = 1; k < band.size(); ++k)
      if (std::abs(band[k]->bounds->x() - (band[k - 1]->bounds->x() + band[k - 1]->bounds->w())) > 1e-9)
        return false;
    double sum = 0;
    for (const auto& z : band) sum += z->zoneSize->x;
    return std::abs(sum - segments->line()->length()) < 1e-9;
  };
  EXPECT_TRUE(endToEnd());

  // The first widened by its edge's handle: the others follow.
  d.click(spriteOf(d, zones[0]));
  s.runUntilIdle();
  ASSERT_TRUE(zones[0]->isSelected);
  const double z = segments->ctx->z;
  const uiDriver::Found edge = spriteOf(d, zones[0]->sizeHandle);
  ASSERT_TRUE(edge) << e2e::describe(d);
  const auto [ex, ey] = d.clickPoint(edge);
  const double secondWas = zones[1]->bounds->x();
  d.drag(ex, ey, ex + Integer(std::lround(100 * z)), ey, 10);
  s.runUntilIdle();
  segments->layoutScale();
  EXPECT_NEAR(zones[0]->zoneSize->x, 300, 2);
  EXPECT_NEAR(zones[1]->bounds->x() - secondWas, zones[0]->zoneSize->x - 200, 1e-9);
  EXPECT_TRUE(endToEnd());
  const std::vector<double> widened = madeOf(segments).widths;

  // The last dragged before the first with the select tool: the band's order changes, the widths stay.
  d.click(d.byTip(s.say("Select Objects", "Sélectionner des objets")));
  clickAway(s, d);
  {
    const auto [fx, fy] = onCanvas(segments, zones[3]->bounds->x() + 20, zones[3]->bounds->centerY());
    const auto [tx, ty] = onCanvas(segments, zones[0]->bounds->x() - 60, zones[0]->bounds->centerY());
    d.drag(fx, fy, tx, ty, 12);
    s.runUntilIdle();
  }
  names.clear();
  for (const auto& zone : segments->zones()) names.push_back(zone->namePart->text());
  EXPECT_EQ(names, (std::vector<String>{phases[3], phases[0], phases[1], phases[2]}));
  EXPECT_TRUE(endToEnd());
  s.look("scales-segments-moved-" + edition);

  // The full Moon deleted: the gap closes; undone, it is back in its place.
  const Made beforeDelete = madeOf(segments);
  d.click(spriteOf(d, zones[2]));
  s.runUntilIdle();
  d.key("Delete");
  s.runUntilIdle();
  names.clear();
  for (const auto& zone : segments->zones()) names.push_back(zone->namePart->text());
  EXPECT_EQ(names, (std::vector<String>{phases[3], phases[0], phases[1]}));
  EXPECT_TRUE(endToEnd());
  d.chord("Cmd+Z");
  s.runUntilIdle();
  EXPECT_EQ(madeOf(segments), beforeDelete);
  EXPECT_TRUE(endToEnd());
  EXPECT_EQ(madeOf(segments).widths, (std::vector<double>{widened[3], widened[0], widened[1], widened[2]}));
  s.look("scales-segments-undone-" + edition);
  const Made segmentsMade = madeOf(segments);

  // --- Saved, closed and opened again.
  const String file = s.say("revolution", "révolution");
  s.dialogs().files.push_back(s.inHome(file + ".vyx"));
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Save as...", "Enregistrer sous...")}));
  ASSERT_TRUE(s.inHome(file + ".vyx")->Exists());
  s.playDialog([&](uiDriver::Driver& dialog) {
    dialog.type("2027/01/15");
    dialog.click(dialog.byLabel("OK"));
  });
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("New Document", "Nouveau document")}));
  ASSERT_EQ(s.windowCount(), 2u);
  ASSERT_TRUE(s.choose({s.say("Window", "Fenêtre"), file}));
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Close", "Fermer")}));
  ASSERT_EQ(s.windowCount(), 1u);
  timeline = numbers = segmentsPage = nullptr;
  segments = nullptr;
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Open Recent", "Ouvrir récent"), file + ".vyx"}));
  ASSERT_EQ(s.windowCount(), 2u);
  Ref<trovDocument> doc = e2e::studyOf(s);
  ASSERT_TRUE(doc);
  std::map<String, Ref<trovScaleView>> reopened = scalePagesOf(doc);
  ASSERT_EQ(reopened.size(), 3u);
  EXPECT_EQ(madeOf(reopened["dlSH"]), timelineMade);
  EXPECT_EQ(madeOf(reopened["dlSN"]), numbersMade);
  EXPECT_EQ(madeOf(reopened["dlSZ"]), segmentsMade);
  auto& r = s.driver();
  s.look("scales-reopened-" + edition);

  // --- The timeline, opened from its row, exported as text and as a picture.
  r.click(r.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  if (!cast<trovGroupView>(s.canvas()->theWorld)) {
    r.click(r.byTip(s.say("Up to index", "Monter à l'index")));
    s.runUntilIdle();
  }
  r.doubleClick(r.byText(longTitle));
  s.runUntilIdle();
  ASSERT_EQ(frontScale(s), reopened["dlSH"]);
  const String fileMenu = s.say("File", "Fichier"), exportMenu = s.say("Export", "Exporter");
  s.dialogs().files.push_back(s.inHome("timeline.txt"));
  ASSERT_TRUE(s.choose({fileMenu, exportMenu, s.say("In Text Format (.TXT)", "En format texte (.TXT)")}));
  // The text file is in the Mac Roman the exports use: the English edition's lines read as typed.
  const String exported = testSupport::readBytes(s.inHome("timeline.txt"));
  const std::vector<String> lines = Split(exported, "\n");
  size_t range = lines.size(), first = lines.size(), span = lines.size();
  for (size_t k = 0; k < lines.size(); ++k) {
    if (lines[k] == "1789 - 1800") range = k;
    if (lines[k].rfind("1789-07-14\t", 0) == 0) first = k;
    if (lines[k].rfind("1793-09-05 - 1794-07-28\t", 0) == 0) span = k;
  }
  EXPECT_LT(range, first) << exported;
  EXPECT_LT(first, span) << exported;
  if (!french) {
    EXPECT_EQ(lines.at(std::min(first, lines.size() - 1)), "1789-07-14\t" + bastille) << exported;
  }
  s.dialogs().files.push_back(s.inHome("timeline.png"));
  ASSERT_TRUE(s.choose({fileMenu, exportMenu, s.say("In Image Format (.PNG)", "En format image (.PNG)")}));
  QImage picture;
  ASSERT_TRUE(picture.load(QString::fromStdString(s.home() + "/timeline.png")));
  Integer dark = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) dark += qGray(picture.pixel(x, y)) < 100;
  // The bar alone is 800 by 12.
  EXPECT_GT(dark, 800 * 12) << picture.width() << "x" << picture.height();

  // --- A title searched: the hit is the event's title on the timeline, and a click on its row shows it.
  Ref<trovInterface> chrome = cast<trovInterface>(doc->winInterface);
  ASSERT_TRUE(chrome);
  Ref<trovSearchPanel> panel = cast<trovSearchPanel>(chrome->searchPanelTab()->stylesPanel);
  ASSERT_TRUE(panel);
  r.click(r.byTip(s.say("Find", "Chercher")));
  s.runUntilIdle();
  r.type(s.say("Bastille", "Bastille"));
  r.key("Return");
  s.runUntilIdle();
  ASSERT_TRUE(panel->theSearchEngine);
  ASSERT_EQ(panel->theSearchEngine->foundItems.size(), 1u);
  Ref<trovScaleItem> foundItem;
  for (const Ref<trovScaleItem>& i : reopened["dlSH"]->items())
    if (i->titlePart->text() == bastille) foundItem = i;
  ASSERT_TRUE(foundItem);
  EXPECT_EQ(panel->theSearchEngine->foundItems[0]->editor, Ref<uiTextEditor>(foundItem->titlePart));
  s.look("scales-search-" + edition);
  r.click(r.byTip(s.say("Find", "Chercher")));
  s.runUntilIdle();

  // --- The quiz over the three pages: its questions come from all three, and two are answered.
  r.click(r.byTip(s.say("Testing", "Test sur le contenu")));
  s.runUntilIdle();
  Ref<trovGameMasterView> master = cast<trovGameMasterView>(s.canvas()->theWorld);
  ASSERT_TRUE(master);
  const auto field = [&]() -> uiDriver::Found {
    for (const auto& f : r.sprites())
      if (cast<uiField>(f.sprite)) return f;
    return {};
  };
  ASSERT_TRUE(e2e::framesUntil(
      r, [&] { return field() && !uiDriver::textsOf(field().sprite).text.empty(); }, 20))
      << e2e::describe(r);
  const double moment = double(uiCanvas::framePeriod);
  r.wait(moment);
  r.type("2");
  r.key("Return");
  ASSERT_TRUE(e2e::framesUntil(
      r, [&] { return master->laQuestion != nullptr; }, 40));
  std::set<const trovView*> asked;
  std::set<String> answers;
  for (const Ref<questContext>& q : master->questions) {
    asked.insert(q->view.get());
    answers.insert(q->answer());
  }
  EXPECT_EQ(asked, (std::set<const trovView*>{reopened["dlSH"].get(), reopened["dlSN"].get(),
                                              reopened["dlSZ"].get()}));
  for (const String& a : {bastille, terror, String("1/2"), phases[0]})
    EXPECT_TRUE(answers.count(a)) << a << " among " << ::testing::PrintToString(answers);
  const String correct = s.say("CORRECT", "PARFAIT");
  const auto verdict = [&](const String& label) -> uiDriver::Found {
    for (const auto& f : r.sprites())
      if (cast<btnPlainText>(f.sprite) && uiDriver::textsOf(f.sprite).label == label) return f;
    return {};
  };
  for (int question = 0; question < 2; ++question) {
    SCOPED_TRACE(question);
    ASSERT_TRUE(e2e::framesUntil(
        r, [&] { return bool(field()); }, 40))
        << e2e::describe(r);
    ASSERT_TRUE(master->laQuestion);
    EXPECT_TRUE(isA<trovScaleView>(master->laQuestion->view));
    s.look("scales-quiz-question-" + edition);
    const String answer = master->laQuestion->answer();
    r.wait(moment);
    r.click(field());
    r.type(answer);
    r.key("Return");
    ASSERT_TRUE(e2e::framesUntil(
        r, [&] { return bool(verdict(correct)); }, 40))
        << e2e::describe(r);
    r.wait(moment);
    r.click(verdict(correct));
    s.runUntilIdle();
  }
  ASSERT_TRUE(e2e::framesUntil(
      r, [&] { return master->currentShow == "score"; }, 60));
  EXPECT_EQ(master->evalTotal, (std::array<Integer, 3>{2, 0, 0}));
  s.look("scales-quiz-score-" + edition);

  // --- Every page printed into a PDF file: the content index, the index it holds and its three pages.
  r.click(r.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  Printer::usePdfPrinter(s.home() + "/scales.pdf");
  s.dialogs().printAnswers = {true, true};
  s.playDialog([&](uiDriver::Driver& dialog) {
    dialog.click(dialog.byLabel(s.say("All pages", "Toutes les pages")));
    dialog.click(dialog.byLabel("OK"));
  });
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Print", "Imprimer")}));
  Printer::usePdfPrinter("");
  const String pdf = testSupport::readBytes(s.inHome("scales.pdf"));
  size_t printed = 0;
  for (size_t at = pdf.find("/Type /Page"); at != String::npos; at = pdf.find("/Type /Page", at + 1))
    printed += pdf.compare(at, 12, "/Type /Pages") != 0;
  EXPECT_EQ(printed, 5u);
  // Printing changed nothing of the pages.
  EXPECT_EQ(madeOf(reopened["dlSH"]), timelineMade);
  EXPECT_EQ(madeOf(reopened["dlSZ"]), segmentsMade);
}

INSTANTIATE_TEST_SUITE_P(Pupil, ScalePages, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);

}  // namespace scalePagesSession
