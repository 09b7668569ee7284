// The planner page in its 1920x1080 window holding 40, 400 and 4,000 school works (a school year of two
// works a school day, and four years): a full redraw at each zoom step, a scroll by one week, a zoom
// change and a draw of the month panel; then what a pupil does to the works: one more work stacked, a
// tick with its undo and redo, a drag across 30 days in 30 steps, and a subject renamed. The peers draw
// or compute the same with QPainter and the C++ library; a tick, its undo and redo and the slowest drag
// step stand beside the frame they must fit in.
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "benchSupport.h"
#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "faceLibraryBenchSupport.h"
#include "foundation/bDate.h"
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
#include "framework/undo/undos.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"
#include "planner/dayViewInfo.h"
#include "planner/kbCatalog.h"
#include "planner/trovAgendaDocument.h"
#include "planner/trovAgendaView.h"
#include "planner/trovCalendar.h"
#include "planner/trovMonthNavigPanel.h"
#include "planner/trovSchoolwork.h"
#include "platform/FileType.h"
#include "platform/FolderItem.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "store/BinaryFile.h"
#include "store/bSerialFactory.h"
#include "store/ddDepot.h"
#include "study/document/globTROV.h"
#include "tools/buttons/toolbarButtons.h"
#include "tools/qelToolUtils.h"
#include "tools/rollOverDisplay.h"

namespace {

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
  globTROV::initHooks();
  winFactory::ROzoneDisplay = make<rollOverDisplay>(winFactory::ROzoneMetrics, 2, 1, -24, 2);
  winFactory::ROtoptoolDisplay = make<rollOverDisplay>(winFactory::ROtoptoolMetrics, 1, -1, 0, 0);
  winFactory::RObottoolDisplay = make<rollOverDisplay>(winFactory::ROtoptoolMetrics, 2, 0, 0, 0);
  chromeButtons::newBtnForTool = qelToolUtils::newBtnForTool;
  qelToolUtils::initNoteTool();
  qelToolUtils::initTheTools();
  toolbarButtons::initHooks();
  documentPreferredType[1] = make<FileType>("agenda/vyx", ".agda", "QrA1", "Wrx3");
  trovAgendaView::today = [] { return make<bDate>(10, 9, 2008); };
}

// A planner from 1 September 2008 over that many school years, in a full-HD window, holding that many
// works spread evenly over its days, each a week long, in turn of the four formulas and ten subjects.
struct benchPlannerPage {
  Ref<trovAgendaDocument> doc;
  Ref<trovAgendaView> page;
  Ref<uiEvent> ev;
  std::vector<Ref<trovSchoolwork>> works;

  benchPlannerPage(Integer years, Integer count) {
    trovAgendaView::askSettings = [years](const Ref<bDate>&, const Ref<bDate>&, const Ref<kbCatalog>&,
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

// The peer of a redraw: the visible day columns and the visible works' bars and titles drawn by QPainter.
void qtPlanner(QImage& image, int dayWidth, const std::vector<std::pair<int, int>>& bars) {
  QPainter p(&image);
  p.fillRect(image.rect(), QColor(250, 250, 245));
  for (int x = 0; x < image.width(); x += dayWidth) {
    p.fillRect(x, 42, dayWidth, 999, QColor(255, 255, 250));
    p.drawRect(x, 42, dayWidth, 999);
    p.drawText(x + 3, 60, QString::number(x / dayWidth % 31 + 1));
  }
  for (const auto& [x, y] : bars) {
    if (x > image.width() || y > image.height()) continue;
    p.fillRect(x, y, dayWidth * 9, 18, QColor(200, 220, 250));
    p.drawRect(x, y, dayWidth * 9, 18);
    p.drawText(x + 4, y - 8, QStringLiteral("Work"));
  }
}

std::vector<std::pair<int, int>> visibleBars(const benchPlannerPage& p) {
  std::vector<std::pair<int, int>> out;
  const double sx = p.page->ctx ? -p.page->ctx->sx : 0;
  const double sy = p.page->ctx ? -p.page->ctx->sy : 0;
  for (const auto& w : p.works) {
    const int x = int(w->loc->x - sx);
    const int y = int(w->loc->y - sy);
    if (x + w->currentWidth >= 0 && x < 1920 && y >= 0 && y < 1080) out.emplace_back(x, y);
  }
  return out;
}

void pageDrawing() {
  setUp();
  struct Size {
    Integer years;
    Integer works;
  };
  for (const Size s : bench::sizes({Size{1, 40}, Size{1, 400}, Size{4, 4000}})) {
    benchPlannerPage p(s.years, s.works);
    const std::string size = std::to_string(s.works) + " works";
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (Integer step = 0; step < 5; ++step) {
      p.page->zoomDirectSet(p.ev, step);
      p.redraw();
      const auto bars = visibleBars(p);
      bench::row("planner redraw 1920x1080 zoom " + std::to_string(step), size,
                 bench::seconds([&] { p.redraw(); }, 5), "QPainter days and bars",
                 bench::seconds([&] { qtPlanner(image, int(p.page->calendarDayWidth()), bars); }, 5));
    }
    p.page->zoomDirectSet(p.ev, 2);
    p.redraw();
    const auto bars = visibleBars(p);
    const double peer = bench::seconds([&] { qtPlanner(image, int(p.page->calendarDayWidth()), bars); }, 5);
    bench::row("scroll one week (7 right arrows, one redraw)", size, bench::seconds([&] {
                 for (int i = 0; i < 7; ++i) p.page->keyDown(p.ev, String(1, char(29)));
                 p.redraw();
               }),
               "QPainter days and bars", peer);
    Integer zoom = 2;
    bench::row("zoom change and redraw", size, bench::seconds([&] {
                 zoom = zoom == 2 ? 3 : 2;
                 p.page->zoomDirectSet(p.ev, zoom);
                 p.redraw();
               }),
               "QPainter days and bars", peer);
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
  setUp();
  struct Size {
    Integer years;
    Integer works;
  };
  for (const Size s : bench::sizes({Size{1, 40}, Size{1, 400}, Size{4, 4000}})) {
    benchPlannerPage p(s.years, s.works);
    const std::string size = std::to_string(s.works) + " works";
    QImage image(1920, 1080, QImage::Format_RGB32);
    const auto bars = visibleBars(p);
    const double frame = bench::seconds([&] { qtPlanner(image, int(p.page->calendarDayWidth()), bars); }, 5);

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

    // A drag across 30 days in 30 steps, a frame each; the work springs back to its dates.
    const Integer dw = p.page->calendarDayWidth();
    const double x = ticked->loc->x, y = ticked->loc->y;
    std::vector<double> steps;
    for (int step = 1; step <= 30; ++step)
      steps.push_back(secondsOnce([&] {
        ticked->moveTo(x + double(step * dw), y + step);
        canvas->drawRemote();
      }));
    bench::row("drag step and draw (median of 30)", size, median(steps), "QPainter days and bars", frame);
    bench::row("budget: drag step and draw (slowest of 30)", size,
               *std::max_element(steps.begin(), steps.end()), "the 16 ms frame", budget);

    // A subject renamed: every knowledge-base work of it retitled.
    auto names = make<kbCatalog>();
    names->copyNames(p.page->knowledgeBases);
    Integer renames = 0;
    trovAgendaView::askSettings = [&](const Ref<bDate>& b, const Ref<bDate>& e, const Ref<kbCatalog>&,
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
