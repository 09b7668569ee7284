// The planner page in its 1920x1080 window holding 40, 400 and 4,000 school works (a school year of two
// works a school day, and four years), drawn with the program's palette, pictures and text styles: a full
// redraw at each zoom step, a scroll by one week, a zoom change and a draw of the month panel; then what a
// pupil does to the works: one more work stacked, a tick with its undo and redo, a drag across 30 days in
// 30 steps, and a subject renamed. The peer of a redraw draws with QPainter what the window shows: the
// visible day columns with their letters, numbers and month names, the panel's month grids with their
// due-date marks, and the visible works with their colour box, label, title, file icon, bar, steps and
// lozenge. A tick, its undo and redo and the slowest drag step stand beside the frame they must fit in.
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "benchSupport.h"
#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "faceLibraryBenchSupport.h"
#include "foundation/bDate.h"
#include "foundation/bGContext.h"
#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelInterface.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/globNotes.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undos.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"
#include "planner/agendaQuestions.h"
#include "planner/dayViewInfo.h"
#include "planner/globAgenda.h"
#include "planner/kbCatalog.h"
#include "planner/monthPresenter.h"
#include "planner/trovAgendaDocument.h"
#include "planner/trovAgendaView.h"
#include "planner/trovCalendar.h"
#include "planner/trovMonthNavigPanel.h"
#include "planner/trovSchoolwork.h"
#include "platform/FileType.h"
#include "platform/FolderItem.h"
#include "platform/KeptDrawing.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "scales/globScale.h"
#include "store/BinaryFile.h"
#include "store/bSerialFactory.h"
#include "store/ddDepot.h"
#include "study/document/globTROV.h"
#include "tools/buttons/toolbarButtons.h"
#include "tools/qelToolUtils.h"
#include "tools/rollOverDisplay.h"

namespace {

// The planners' day, and the settings each planner of the bench takes.
class benchPlannerAnswers final : public agendaAnswers {
 public:
  std::function<Ref<someParams>(const Ref<bDate>&, const Ref<bDate>&, const Ref<kbCatalog>&, const String&)>
      settings;
  Ref<bDate> today() override { return make<bDate>(10, 9, 2008); }
  Ref<someParams> askSettings(const Ref<bDate>& begin, const Ref<bDate>& end, const Ref<kbCatalog>& catalog,
                              const String& title) override {
    return settings ? settings(begin, end, catalog, title)
                    : agendaAnswers::askSettings(begin, end, catalog, title);
  }
};
const std::shared_ptr<benchPlannerAnswers> plannerAnswers = std::make_shared<benchPlannerAnswers>();

void setUp() {
  Ref<someParams> query = globQEL::globStyleQuery;
  globQEL::init();
  globQEL::globStyleQuery = query;
  globNotes::initGlobNotes();
  bSerialFactory::create();
  bench::loadFaceLibrary();
  winFactory::ROzoneMetrics = make<textMetrics>();
  winFactory::ROzoneMetrics->set("", "Serif", 24, true, true);
  winFactory::ROtoptoolMetrics = make<textMetrics>();
  winFactory::ROtoptoolMetrics->set("", "Serif", 16, true, false);
  globTROV::initTROVtranslationDict();
  globTROV::wire();
  // The works' palette, pictures and text styles, as the program sets them at its start.
  globTROV::initTROVStyles();
  globScale::initGlobScale();
  globAgenda::initGlobAgenda();
  winFactory::ROzoneDisplay = make<rollOverDisplay>(winFactory::ROzoneMetrics, 2, 1, -24, 2);
  winFactory::ROtoptoolDisplay = make<rollOverDisplay>(winFactory::ROtoptoolMetrics, 1, -1, 0, 0);
  winFactory::RObottoolDisplay = make<rollOverDisplay>(winFactory::ROtoptoolMetrics, 2, 0, 0, 0);
  chromeButtons::newBtnForTool = qelToolUtils::newBtnForTool;
  qelToolUtils::initNoteTool();
  qelToolUtils::initTheTools();
  toolbarButtons::lendChromeButtons();
  documentPreferredType[1] = make<FileType>("agenda/vyx", ".agda", "QrA1", "Wrx3");
  agendaQuestions::given() = plannerAnswers;
}

// PLANNER_WORKS=400 in the environment runs that size alone, for a profiler.
bool wanted(Integer works) {
  const char* only = std::getenv("PLANNER_WORKS");
  return !only || std::atoi(only) == works;
}

// PLANNER_ZOOM=2 runs the redraws of that zoom step alone, without the page's later cases, for a profiler.
bool wantedZoom(Integer step) {
  const char* only = std::getenv("PLANNER_ZOOM");
  return !only || std::atoi(only) == step;
}

bool onlyOneZoom() {
  return std::getenv("PLANNER_ZOOM") != nullptr;
}

// A planner from 1 September 2008 over that many school years, in a full-HD window, holding that many
// works spread evenly over its days, each a week long, in turn of the four formulas and ten subjects.
struct benchPlannerPage {
  Ref<trovAgendaDocument> doc;
  Ref<trovAgendaView> page;
  Ref<uiEvent> ev;
  std::vector<Ref<trovSchoolwork>> works;

  benchPlannerPage(Integer years, Integer count) {
    plannerAnswers->settings = [years](const Ref<bDate>&, const Ref<bDate>&, const Ref<kbCatalog>&,
                                       const String&) {
      return make<someParams>(
          std::initializer_list<Variant>{Variant("DATEBEGIN"), Variant(make<bDate>(1, 9, 2008)),
                                         Variant("DATEEND"), Variant(make<bDate>(30, 6, 2008 + years))});
    };
    doc = trovAgendaDocument::createNew(++docManagement::nextNumber);
    page = doc->agendaView;
    Ref<qelDocWindow> window = doc->theWindow();
    window->setSize(1920, 1080);
    QCoreApplication::processEvents();
    Ref<uiCanvas> canvas = doc->theCanvas();
    if (!canvas->eventDraw) canvas->snapEventDraw();
    ev = canvas->eventDraw;
    canvas->drawRemote();
    const Integer days = page->totalOfDays();
    for (Integer i = 0; i < count; ++i) {
      Ref<bDate> start = make<bDate>(1, 9, 2008);
      start->nextDay(i * (days - 10) / count);
      Ref<bDate> due = start->clone();
      due->nextDay(7);
      auto work = make<trovSchoolwork>(Ref<qelView>(page));
      page->contentObjectInsert(work, -1);
      work->placeOnCalendar(
          start, due, nullptr,
          String("Work ") + Str(i) + "|" + "ABCK"[i % 4] + "|Read;Write;Check|" + (i % 4 == 3 ? "1" : "0"),
          i % 10);
      works.push_back(work);
    }
  }
  ~benchPlannerPage() {
    doc->hasChanged = false;
    if (Ref<qelDocWindow> w = doc->theWindow()) w->CloseForQuit();
  }
  void redraw() const { doc->theCanvas()->drawRemote(); }
};

// What the window shows, gathered once from the page, so that the peer only draws: the visible day
// columns and their months, the month grids of the panel with their due-date marks, and the visible
// works with their colour box, label, title, file icon, bar, steps and lozenge.
struct plannerPeerScene {
  struct Day {
    int x;
    QColor fill;
    QString letter, number;
  };
  struct Month {
    int x, width;
    QString name, year;
  };
  struct Cell {
    int x, y, marks;
    QString number;
  };
  struct Work {
    QRect bar, box;
    QColor boxColour;
    QPoint label, title, icon;
    QString labelText, titleText;
    std::vector<int> separators;
    std::vector<std::pair<int, QString>> steps;
    QPoint lozenge;
    int lozW, lozH;
  };
  int dayWidth = 50, panelWidth = 240, dayFont = 18;
  std::vector<Day> days;
  std::vector<Month> months;
  std::vector<Month> panelMonths;
  std::vector<Cell> cells;
  std::vector<Work> works;
};

plannerPeerScene peerScene(const benchPlannerPage& p) {
  plannerPeerScene s;
  const Ref<trovAgendaView>& page = p.page;
  const int sx = page->ctx ? int(page->ctx->sx) : 0, sy = page->ctx ? int(page->ctx->sy) : 0;
  const int dw = int(page->calendarDayWidth());
  s.dayWidth = dw;
  s.panelWidth = int(page->theNavigCalendar->monthWidth);
  s.dayFont = int(page->possibleSizes[size_t(page->curZoomLogique)]);
  const char* letters = "SMTWTFS";
  for (size_t i = 1; i < page->theBigCalendar->calendar.size(); ++i) {
    const Ref<monthPresenter>& m = page->theBigCalendar->calendar[i];
    const int mx = int(m->loc->x) + sx;
    if (mx + int(m->width) < 0 || mx > 1920) continue;
    s.months.push_back(
        {mx, int(m->width), QString::fromStdString(m->theMonthName->tData), QString::number(m->theYear)});
    for (size_t d = 1; d < m->dayColumn.size(); ++d) {
      const int x = mx + int(d - 1) * dw;
      if (x + dw < 0 || x > 1920) continue;
      const Integer weekday = m->dayColumn[d];
      s.days.push_back({x, weekday == 1 || weekday == 7 ? QColor(245, 240, 220) : QColor(255, 255, 250),
                        QString(QChar(letters[weekday - 1])), QString::number(d)});
    }
  }
  // The panel's first months, as many as its height holds.
  int y = 56;
  for (size_t i = 1; i < page->theNavigCalendar->calendar.size() && y < 1080; ++i) {
    const Ref<monthPresenter>& m = page->theNavigCalendar->calendar[i];
    s.panelMonths.push_back(
        {y, 0, QString::fromStdString(m->theMonthName->tData), QString::number(m->theYear)});
    for (int c = 0; c < 42; ++c)
      if (m->dayMatrix[c % 7 + 1][c / 7 + 1] != 0)
        s.cells.push_back({14 + (c % 7) * 28, y + 8 + (c / 7) * 28, 1 + c % 3,
                           QString::number(m->dayMatrix[c % 7 + 1][c / 7 + 1])});
    y += int(m->height + 28);
  }
  for (const auto& w : p.works) {
    const double left = (double(w->dateBeginIndex) - 1) * dw + 2;
    double width = double(w->dateEndIndex - w->dateBeginIndex) * dw;
    width += w->isKB() || w->nbrOfDays == 0 ? dw : 2 * dw;
    const int x = int(left) + sx, top = int(w->loc->y) + sy;
    if (x + int(width) < -60 || x - 60 > 1920 || top + 60 < 0 || top - 40 > 1080) continue;
    plannerPeerScene::Work o;
    o.bar = QRect(x, top, int(width), int(w->height));
    o.box = QRect(int(w->colorBox->x()) + sx, int(w->colorBox->y()) + sy, int(w->colorBox->w()),
                  int(w->colorBox->h()));
    o.boxColour = QColor::fromRgb(QRgb(page->kbColor(w->getKB()).value));
    o.label = QPoint(int(w->projectName->dx) + sx, int(w->projectName->dy) + sy);
    o.labelText = QString::fromStdString(w->projectName->tData);
    o.title = QPoint(int(w->theTitle->topX) + sx, o.label.y());
    o.titleText = QStringLiteral("Détails");
    o.icon = QPoint(x - 19, top);
    const int n = int(w->projectStepName.size()) - 1;
    if (!w->isKB() && n >= 3) {
      int at = x;
      for (int i = 1; i <= n - 2; ++i) {
        o.steps.emplace_back(at + 3, QString::number(i));
        at += int(std::lround(w->projectStepDayPCent[size_t(i)] * dw));
        if (i < n - 2) o.separators.push_back(at - 1);
      }
      o.steps.emplace_back(x + int(width) - dw + 3, QString::number(n));
    }
    o.lozenge = QPoint(int(double(w->dateEndIndex - 1) * dw + dw / 2.0) + sx, top + int(w->height) / 2);
    o.lozW = int(0.35 * dw);
    o.lozH = int(1.15 * double(w->height));
    s.works.push_back(o);
  }
  return s;
}

// The peer of a redraw: the same scene drawn by QPainter, texts by drawText and pictures by drawImage.
void qtPlanner(QImage& image, const plannerPeerScene& s) {
  static const QImage mark = [] {
    QImage i(12, 12, QImage::Format_ARGB32_Premultiplied);
    i.fill(QColor(230, 150, 40, 220));
    return i;
  }();
  static const QImage icon = [] {
    QImage i(16, 14, QImage::Format_ARGB32_Premultiplied);
    i.fill(QColor(80, 160, 230, 200));
    return i;
  }();
  static const QImage paper = [] {
    QImage i(240, 1080, QImage::Format_RGB32);
    i.fill(QColor(235, 240, 245));
    return i;
  }();
  QPainter p(&image);
  p.fillRect(image.rect(), QColor(250, 250, 245));
  const QFont letterFont("Times New Roman", 7, QFont::Bold), dayFont("Verdana", s.dayFont * 3 / 4);
  const QFont monthFont("Times New Roman", 31, QFont::Bold, true),
      yearFont("Times New Roman", 10, QFont::Bold);
  const QFont labelFont("Times New Roman", 13), stepFont("Times New Roman", 10), cellFont("Verdana", 8);
  const QPen line(QColor(190, 200, 150));
  for (const auto& m : s.months) {
    p.setFont(monthFont);
    p.setPen(QColor(250, 230, 160));
    for (int x = m.x; x < m.x + m.width; x += 600) p.drawText(x, 30, m.name);
    p.setPen(line);
    p.drawLine(m.x, 32, m.x + m.width, 32);
    p.setFont(yearFont);
    p.drawText(m.x + 140, 24, m.year);
  }
  for (const auto& d : s.days) {
    p.setFont(letterFont);
    p.setPen(line);
    p.drawText(d.x + 3, 40, d.letter);
    p.fillRect(d.x, 42, s.dayWidth, 999, d.fill);
    p.drawRect(d.x, 42, s.dayWidth, 999);
    p.setFont(dayFont);
    p.drawText(d.x + 3, 60, d.number);
  }
  for (const auto& w : s.works) {
    p.fillRect(w.box, Qt::white);
    p.setPen(Qt::black);
    p.drawRect(w.box.adjusted(0, 0, -1, -1));
    p.setPen(QColor(175, 175, 175));
    p.drawRect(w.box.adjusted(1, 1, -2, -2));
    p.fillRect(w.box.adjusted(2, 2, -2, -2), w.boxColour);
    p.setFont(labelFont);
    p.setPen(QColor(0, 110, 0));
    p.drawText(w.label, w.labelText);
    p.setPen(QColor(130, 130, 130));
    p.drawText(w.title, w.titleText);
    p.drawImage(w.icon, icon);
    p.fillRect(w.bar, Qt::white);
    p.setPen(QColor(0, 50, 0));
    p.drawRect(w.bar.adjusted(0, 0, -1, -1));
    for (int x : w.separators) p.drawLine(x, w.bar.top(), x, w.bar.bottom());
    p.setFont(stepFont);
    p.setPen(Qt::black);
    for (const auto& [x, n] : w.steps) p.drawText(x, w.bar.bottom() - 3, n);
    const QPoint c = w.lozenge;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(QColor(240, 230, 60));
    p.setPen(QColor(0, 50, 0));
    const QPoint outer[4] = {
        {c.x(), c.y() - w.lozH}, {c.x() + w.lozW, c.y()}, {c.x(), c.y() + w.lozH}, {c.x() - w.lozW, c.y()}};
    p.drawPolygon(outer, 4);
    p.setBrush(Qt::white);
    const QPoint inner[4] = {{c.x(), c.y() - w.lozH / 2},
                             {c.x() + w.lozW / 2, c.y()},
                             {c.x(), c.y() + w.lozH / 2},
                             {c.x() - w.lozW / 2, c.y()}};
    p.drawPolygon(inner, 4);
    p.setBrush(Qt::NoBrush);
  }
  // The panel over the page's left side: its paper, then each month's name, year and cells with marks.
  p.drawImage(0, 40, paper, 0, 0, s.panelWidth, 1000);
  for (const auto& m : s.panelMonths) {
    p.setFont(monthFont);
    p.setPen(QColor(170, 220, 150));
    p.drawText(10, m.x, m.name);
    p.setFont(yearFont);
    p.drawText(150, m.x - 10, m.year);
  }
  p.setFont(cellFont);
  for (const auto& c : s.cells) {
    if (c.y > 1080) continue;
    p.fillRect(c.x, c.y, 28, 28, QColor(225, 245, 215));
    p.setPen(QColor(100, 150, 90));
    p.drawRect(c.x, c.y, 28, 28);
    p.drawText(c.x + 3, c.y + 12, c.number);
    for (int k = 0; k < c.marks; ++k) p.drawImage(c.x + 16 - 4 * k, c.y + 16 - 4 * k, mark);
  }
}

void pageDrawing() {
  setUp();
  struct Size {
    Integer years;
    Integer works;
  };
  for (const Size s : bench::sizes({Size{1, 40}, Size{1, 400}, Size{4, 4000}})) {
    if (!wanted(s.works)) continue;
    benchPlannerPage p(s.years, s.works);
    const std::string size = std::to_string(s.works) + " works";
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (Integer step = 0; step < 5; ++step) {
      if (!wantedZoom(step)) continue;
      p.page->zoomDirectSet(p.ev, step);
      p.redraw();
      const plannerPeerScene scene = peerScene(p);
      const double peer = bench::seconds([&] { qtPlanner(image, scene); }, 15);
      bench::row("planner redraw 1920x1080 zoom " + std::to_string(step), size,
                 bench::seconds([&] { p.redraw(); }, 15), "QPainter, same days, works, panel", peer);
      // Without what the page kept of its last frame: every pixel painted again, as at a first frame.
      bench::row("planner redraw 1920x1080 zoom " + std::to_string(step) + ", nothing kept", size,
                 bench::seconds(
                     [&] {
                       p.page->keptDrawing().forget();
                       p.redraw();
                     },
                     15),
                 "QPainter, same days, works, panel", peer);
      // PLANNER_REPEAT=200 draws that many more frames without what was kept, for a sampling profiler.
      if (const char* more = std::getenv("PLANNER_REPEAT"))
        for (int i = std::atoi(more); i > 0; --i) {
          p.page->keptDrawing().forget();
          p.redraw();
        }
    }
    if (onlyOneZoom()) continue;
    p.page->zoomDirectSet(p.ev, 2);
    p.redraw();
    const plannerPeerScene scene = peerScene(p);
    const double peer = bench::seconds([&] { qtPlanner(image, scene); }, 5);
    bench::row("scroll one week (7 right arrows, one redraw)", size, bench::seconds([&] {
                 for (int i = 0; i < 7; ++i) p.page->keyDown(p.ev, String(1, char(29)));
                 p.redraw();
               }),
               "QPainter, same days, works, panel", peer);
    Integer zoom = 2;
    bench::row("zoom change and redraw", size, bench::seconds([&] {
                 zoom = zoom == 2 ? 3 : 2;
                 p.page->zoomDirectSet(p.ev, zoom);
                 p.redraw();
               }),
               "QPainter, same days, works, panel", peer);
    Ref<Picture> pic = Picture::create(240, 1080, 32);
    auto surface = make<bGraphics>(pic->Graphics());
    QImage panel(240, 1080, QImage::Format_RGB32);
    bench::row("month panel draw", size,
               bench::seconds([&] { p.page->theNavigCalendar->draw(p.ev, surface, nullptr); }, 5),
               "QPainter ten month grids",
               bench::seconds(
                   [&] {
                     QPainter q(&panel);
                     q.fillRect(panel.rect(), QColor(240, 240, 230));
                     for (int m = 0; m < 10; ++m)
                       for (int d = 0; d < 42; ++d)
                         q.drawText(22 + (d % 7) * 28, 56 + m * 28 * 7 + (d / 7) * 28,
                                    QString::number(d % 31 + 1));
                   },
                   5));
  }
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double secondsOnce(const std::function<void()>& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void worksEditing() {
  if (onlyOneZoom()) return;
  setUp();
  struct Size {
    Integer years;
    Integer works;
  };
  for (const Size s : bench::sizes({Size{1, 40}, Size{1, 400}, Size{4, 4000}})) {
    if (!wanted(s.works)) continue;
    benchPlannerPage p(s.years, s.works);
    const std::string size = std::to_string(s.works) + " works";
    QImage image(1920, 1080, QImage::Format_RGB32);
    // One more work over busy days, stacked in one sort and one pass; undone between runs.
    double insert = 1e300;
    for (int run = 0; run < 3; ++run) {
      insert = std::min(insert, secondsOnce([&] {
                          p.page->placeNewProject(p.ev, make<bDate>(15, 10, 2008), make<bDate>(22, 10, 2008),
                                                  nullptr, "One more|A|a;b;c|0", 0);
                        }));
      undos::doUndo(p.ev);
    }
    std::vector<const trovSchoolwork*> boxes;
    for (const auto& w : p.works) boxes.push_back(w.get());
    bench::row("insert one more work (stacking)", size, insert, "std::stable_sort and one pass",
               bench::seconds([&] {
                 auto sorted = boxes;
                 std::stable_sort(
                     sorted.begin(), sorted.end(),
                     [](const trovSchoolwork* a, const trovSchoolwork* b) { return a->loc->y < b->loc->y; });
                 double y = 92;
                 for (const trovSchoolwork* o : sorted)
                   if (o->loc->x < 400 && o->loc->x + o->currentWidth > 300 && o->yTOP <= y + 84)
                     y = o->yTOP + 92;
                 bench::keep(y);
               }));

    // A tick of the first visible work with its undo and redo, each followed by its frame.
    Ref<trovSchoolwork> ticked = p.works[p.works.size() / 2];
    p.page->scrollToDateIndex(p.ev, ticked->dateBeginIndex, false);
    Ref<uiCanvas> canvas = p.doc->theCanvas();
    auto tick = [&] {
      auto ticks = make<arrayBoolean>();
      ticks->copyFrom(ticked->userCheckedStep);
      if (ticks->b.size() < 3) ticks->b.resize(3, false);
      ticks->b[2] = !ticks->b[2];
      auto bag = make<someParams>();
      bag->setValue("userCheckedStep", Variant(ticks));
      p.page->selectAddAlone(ticked);
      p.page->styleApply(p.ev, bag);
      canvas->drawRemote();
    };
    // Each of tick, undo and redo with its frame, the median of five rounds.
    std::vector<double> ticks, undos_, redos;
    for (int run = 0; run < 5; ++run) {
      ticks.push_back(secondsOnce(tick));
      undos_.push_back(secondsOnce([&] {
        undos::doUndo(p.ev);
        canvas->drawRemote();
      }));
      redos.push_back(secondsOnce([&] {
        undos::doRedo(p.ev);
        canvas->drawRemote();
      }));
    }
    // A tick, its undo and its redo have no peer doing their work: each with its frame must fit in one.
    const double budget = 0.016;
    bench::row("budget: tick a step and draw", size, median(ticks), "the 16 ms frame", budget);
    bench::row("budget: undo the tick and draw", size, median(undos_), "the 16 ms frame", budget);
    bench::row("budget: redo the tick and draw", size, median(redos), "the 16 ms frame", budget);

    // A drag across 30 days in 30 steps, a frame each; the work springs back to its dates. The peer draws
    // the window the drag shows.
    const plannerPeerScene scene = peerScene(p);
    const double frame = bench::seconds([&] { qtPlanner(image, scene); }, 5);
    const Integer dw = p.page->calendarDayWidth();
    const double x = ticked->loc->x, y = ticked->loc->y;
    std::vector<double> steps;
    for (int step = 1; step <= 30; ++step)
      steps.push_back(secondsOnce([&] {
        ticked->moveTo(x + double(step * dw), y + step);
        canvas->drawRemote();
      }));
    bench::row("drag step and draw (median of 30)", size, median(steps), "QPainter, same days, works, panel",
               frame);
    bench::row("budget: drag step and draw (slowest of 30)", size,
               *std::max_element(steps.begin(), steps.end()), "the 16 ms frame", budget);

    // A subject renamed: every knowledge-base work of it retitled.
    auto names = make<kbCatalog>();
    names->copyNames(p.page->knowledgeBases);
    Integer renames = 0;
    plannerAnswers->settings = [&](const Ref<bDate>& b, const Ref<bDate>& e, const Ref<kbCatalog>&,
                                   const String&) {
      names->kbNAME[3] = "Latin " + Str(++renames);
      return make<someParams>(std::initializer_list<Variant>{Variant("DATEBEGIN"), Variant(b),
                                                             Variant("DATEEND"), Variant(e),
                                                             Variant("changedKB"), Variant(names)});
    };
    std::vector<std::string> titles(size_t(s.works), "Latin");
    bench::row("rename a subject", size, bench::seconds([&] { p.page->changeCalendarSettings(p.ev); }),
               "std::string titles replaced", bench::seconds([&] {
                 for (size_t i = 3; i < titles.size(); i += 10) titles[i] = "Latin " + std::to_string(i);
                 bench::keep(titles);
               }));
  }
}

bench::Group pageGroup("planner page", pageDrawing);
bench::Group worksEditingGroup("planner works editing", worksEditing);

}  // namespace
