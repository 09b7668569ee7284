// Study documents and planners as the program itself makes and saves them: pages of every kind with their
// texts, fields, boxes and links in 20 indexes, each page shown once in the window (so that the file holds
// the page views' stored state a pupil's file holds), saved through the document's own save. Each file is
// opened in its window, searched, saved after one change and printed into a PDF file. The peer of an open
// is SQLite reading the same file's rows into memory; of a search, QString::indexOf over the same texts;
// of a print, QPdfWriter drawing as many pages. Each file's size and record count are printed beside it.
//
// SAVED_BENCH_DIR names a folder that keeps the files (and reuses the ones already there), to open them
// again under a profiler.
#include <malloc.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "benchSupport.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "diagramBenchSupport.h"
#include "faceLibraryBenchSupport.h"
#include "foundation/bDate.h"
#include "foundation/someParams.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/printManager.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/globNotes.h"
#include "framework/objects/qelNote.h"
#include "framework/objects/qelTextObjectPart.h"
#include "graphics/textMetrics.h"
#include "panels/SearchEngine.h"
#include "panels/trovStylePanel.h"
#include "planner/agendaQuestions.h"
#include "planner/globAgenda.h"
#include "planner/trovAgendaDocument.h"
#include "planner/trovAgendaView.h"
#include "platform/FileType.h"
#include "platform/FolderItem.h"
#include "platform/Modal.h"
#include "platform/Printer.h"
#include "savingBenchSupport.h"
#include "scales/globScale.h"
#include "scales/scalePages.h"
#include "searchBenchSupport.h"
#include "store/ddDepot.h"
#include "store/pClassID.h"
#include "study/cards/trovQAview.h"
#include "study/cards/trovRecordView.h"
#include "study/chrome/trovInterface.h"
#include "study/document/globTROV.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"
#include "study/records/qelFldText.h"
#include "studyTreeBenchSupport.h"
#include "text/textPresenter.h"
#include "tools/buttons/toolbarButtons.h"
#include "tools/qelToolUtils.h"
#include "tools/rollOverDisplay.h"

namespace savedDocumentsBench {
constexpr int savedIndexes = 20;

// The bench's own day; a planner without dates takes the dates it proposes.
class benchPlannerAnswers final : public agendaAnswers {
 public:
  Ref<bDate> today() override { return make<bDate>(10, 9, 2008); }
  Ref<someParams> askSettings(const Ref<bDate>& begin, const Ref<bDate>& end, const Ref<kbCatalog>&,
                              const String&) override {
    return make<someParams>(std::initializer_list<Variant>{Variant("DATEBEGIN"), Variant(begin),
                                                           Variant("DATEEND"), Variant(end)});
  }
};

using bench::savingAnswers;
std::shared_ptr<savingAnswers> answers;

double heapInUseMB() {
  const struct mallinfo2 m = mallinfo2();
  return double(m.uordblks + m.hblkhd) / 1e6;
}

void settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

void closeDocument(const Ref<qelDocument>& d) {
  if (!d) return;
  d->hasChanged = false;
  if (Ref<qelDocWindow> w = d->theWindow()) w->Close();
  settle();
}

// The file's rows as its reader meets them: record number, object, property and the value's bytes.
struct fileRow {
  int32_t no = 0, obj = 0, prp = 0;
  std::string value;
};
std::vector<fileRow> rowsOfFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t at = 0;
  auto int32 = [&] {
    if (at + 4 > bytes.size()) {
      at = bytes.size();
      return int32_t(0);
    }
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    at += 4;
    return int32_t(uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | uint32_t(b[3]));
  };
  std::vector<fileRow> rows;
  if (bytes.empty()) return rows;
  at = 1 + size_t(static_cast<unsigned char>(bytes[0]));
  const int32_t names = int32();
  for (int32_t i = 0; i < names && at < bytes.size(); ++i) {
    at += 1 + size_t(static_cast<unsigned char>(bytes[at]));
    int32();
  }
  while (at < bytes.size()) {
    fileRow r;
    r.no = int32();
    r.obj = int32();
    r.prp = int32();
    const int32_t type = int32();
    const int32_t v = int32();
    if (type < 0) {
      r.value.assign(reinterpret_cast<const char*>(&v), 4);
    } else {
      const size_t length = std::min(size_t(std::max(v, 0)), bytes.size() - at);
      r.value = bytes.substr(at, length);
      at += length;
    }
    rows.push_back(std::move(r));
  }
  return rows;
}

struct sqliteRow {
  int no, obj, prp;
  std::string value;
};

// Every row of the database, read into memory.
std::vector<sqliteRow> sqliteRowsOf(sqlite3* db) {
  std::vector<sqliteRow> got;
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT no, obj, prp, vlu FROM r", -1, &s, nullptr);
  while (sqlite3_step(s) == SQLITE_ROW)
    got.push_back({sqlite3_column_int(s, 0), sqlite3_column_int(s, 1), sqlite3_column_int(s, 2),
                   std::string(static_cast<const char*>(sqlite3_column_blob(s, 3)),
                               size_t(sqlite3_column_bytes(s, 3)))});
  sqlite3_finalize(s);
  return got;
}

// SQLite reading the same rows into memory from a database file of its own.
double sqliteReadsRows(const std::string& path, const std::vector<fileRow>& rows) {
  std::filesystem::remove(path);
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE r (no INTEGER, obj INTEGER, prp INTEGER, vlu BLOB)", nullptr, nullptr,
               nullptr);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* ins = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO r VALUES (?, ?, ?, ?)", -1, &ins, nullptr);
  for (const fileRow& r : rows) {
    sqlite3_bind_int(ins, 1, r.no);
    sqlite3_bind_int(ins, 2, r.obj);
    sqlite3_bind_int(ins, 3, r.prp);
    sqlite3_bind_blob(ins, 4, r.value.data(), int(r.value.size()), SQLITE_TRANSIENT);
    sqlite3_step(ins);
    sqlite3_reset(ins);
  }
  sqlite3_finalize(ins);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  const double reading = bench::seconds([&] { bench::keep(sqliteRowsOf(db)); });
  sqlite3_close(db);
  return reading;
}

// "size (KB, records)" of a saved file.
std::string fileFigures(const std::string& path, size_t records) {
  const auto bytes = std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0;
  return std::to_string((bytes + 512) / 1024) + " KB, " + std::to_string(records) + " records";
}

void fillTexts(const Ref<trovRecordView>& card, int n, size_t fieldsWanted) {
  std::vector<Ref<qelFldText>> fields;
  for (const Ref<uiSprite>& s : card->content().objects()->spList)
    if (auto f = cast<qelFldText>(s)) fields.push_back(f);
  while (fields.size() < fieldsWanted) {
    fields.push_back(card->addCreateNewField());
    card->content().objects()->add(fields.back());
  }
  const std::string number = std::to_string(n);
  const char* texts[] = {"The river runs past the old mill and the bridge of stone",
                         "A pupil writes what she learnt about the kiwi and its forest home today",
                         "Dates, names and places to remember before the test on Friday morning"};
  for (size_t i = 0; i < fields.size(); ++i)
    fields[i]->setValue(i == 0 ? "Card number " + number : String(texts[(i - 1) % 3]) + ", " + number);
}

// A note with two lines of text at (x, y) on the page.
void addNote(const Ref<qelView>& page, int n) {
  Ref<qelNote> note = qelNote::create(page);
  page->newIDforObject(note);
  page->contentObjectInsert(note, -1);
  note->prepareNew(60, 420);
  Ref<textPresenter> t = note->myEditor->src;
  t->paste(1, t->length(), "Note of page " + std::to_string(n) + "\rRead again before the kiwi test",
           globNotes::sty);
  note->myEditor->recalcIntern();
}

// The page's own content for its kind: card fields, question and answers, boxes joined by links.
void fillPage(const Ref<trovViewObject>& o, int n) {
  Ref<qelView> page = o->cocoonedView;
  if (!page) return;
  if (auto card = cast<trovRecordView>(page)) {
    fillTexts(card, n, isA<trovQAview>(card) ? 2 : 4);
  } else if (auto diagram = cast<trovTopoView>(page)) {
    std::vector<Ref<trovBox>> boxes = bench::diagramBoxes(diagram, 3);
    bench::diagramJoin(diagram, boxes[0], boxes[1]);
    bench::diagramJoin(diagram, boxes[1], boxes[2]);
  }
  addNote(page, n);
}

const char* pageKinds[] = {"dIRC", "dIQA", "dlDG", "dlSH", "dlSN", "dlSZ"};

struct madeFile {
  std::string path;
  size_t records = 0;
};

size_t recordsOf(const Ref<ddDepot>& store) {
  size_t live = 0;
  for (size_t i = 1; i < store->_dead.size(); ++i)
    if (!store->_dead[i] && store->_no[i] > 0) ++live;
  return live;
}

// A study document of that many content pages of every kind in 20 indexes, each page shown once in the
// window, saved with the document's own save into the file.
madeFile makeStudyFile(const std::string& path, int pages) {
  madeFile out{path, 0};
  if (std::filesystem::exists(path)) {
    if (Ref<trovDocument> d = trovDocument::open(make<FolderItem>(path), nullptr, String())) {
      out.records = recordsOf(d->depot);
      closeDocument(d);
    }
    return out;
  }
  Ref<trovDocument> d = trovDocument::createNew(1, nullptr, String(), String());
  std::vector<Ref<trovGroupView>> subs;
  for (int i = 0; i < savedIndexes; ++i) {
    auto o = trovViewObject::create(make<pClassID>("anyv"), d->AllGroupView->groupClassID);
    o->prepareCreation(d->nextNumber("anyv"));
    d->AllGroupView->contentObjectInsert(o, -1);
    subs.push_back(cast<trovGroupView>(o->cocoonedView));
  }
  for (int p = 0; p < pages; ++p) {
    const String kind = pageKinds[size_t(p) % std::size(pageKinds)];
    auto o = trovViewObject::create(make<pClassID>(kind), d->AllGroupView->groupClassID);
    o->prepareCreation(d->nextNumber(kind));
    subs[size_t(p % savedIndexes)]->contentObjectInsert(o, -1);
    fillPage(o, p + 1);
  }
  std::vector<Ref<qelView>> shown;
  globTROV::fillViewList(d, nullptr, shown, true, false);
  Ref<uiCanvas> canvas = d->theCanvas();
  for (const Ref<qelView>& page : shown) {
    d->viewActivate(page->pID(), nullptr, nullptr, nullptr);
    canvas->deliverPaint();
  }
  answers->saveTo = make<FolderItem>(path);
  d->saveAs();
  answers->saveTo = nullptr;
  out.records = recordsOf(d->depot);
  closeDocument(d);
  return out;
}

// A pupil's printer: Qt's at its high resolution, A4 with its least margins (as the print dialog gives).
constexpr int printerDpi = 1200;

// The peer of the print: as many pages of a frame, a few boxes and two lines of text.
void peerPrint(const std::string& path, size_t pages) {
  QPdfWriter writer(QString::fromStdString(path));
  writer.setResolution(printerDpi);
  QPainter painter(&writer);
  painter.scale(printerDpi / 96.0, printerDpi / 96.0);
  painter.setFont(QFont("Sans", 12));
  for (size_t p = 0; p < pages; ++p) {
    if (p > 0) writer.newPage();
    painter.fillRect(QRectF(12, 12, 700, 960), Qt::white);
    painter.drawRect(QRectF(12, 12, 700, 960));
    for (int b = 0; b < 3; ++b) {
      painter.fillRect(QRectF(40 + 160 * b, 40, 140, 60), QColor(255, 250, 200));
      painter.drawRect(QRectF(40 + 160 * b, 40, 140, 60));
      painter.drawText(QPointF(48 + 160 * b, 64), QString("Box %1").arg(b));
    }
    painter.drawText(QPointF(60, 440), QString("Note of page %1").arg(p + 1));
    painter.drawText(QPointF(60, 460), QString("Read again before the kiwi test"));
  }
}

// The second peer of the print: QPdfWriter drawing what each printed sheet shows, as the bench filled it,
// with as many texts, frames and fills: a card's header, fields and tabs, a diagram's boxes and links,
// every content page's note, and each index's list of its pages (an icon, a title and a date a row).
void peerPrintSameContent(const std::string& path, int pages, int indexes) {
  QPdfWriter writer(QString::fromStdString(path));
  writer.setResolution(printerDpi);
  QPainter painter(&writer);
  painter.scale(printerDpi / 96.0, printerDpi / 96.0);
  painter.setRenderHint(QPainter::Antialiasing);
  const QFont plain("Serif", 12), bold("Serif", 12, QFont::Bold);
  const QColor ink(17, 17, 119), band(228, 228, 244), paper(248, 246, 252), yellow(255, 255, 210);
  const QString date = "Lundi 28 d\u00e9cembre 2026";
  const char* kinds[] = {"Record card", "Question card",   "Diagram",
                         "Timeline",    "Numerical scale", "Segmented timeline"};
  const char* texts[] = {"The river runs past the old mill and the bridge of stone",
                         "A pupil writes what she learnt about the kiwi and its forest home today",
                         "Dates, names and places to remember before the test on Friday morning"};
  bool first = true;
  auto sheet = [&] {
    if (!first) writer.newPage();
    first = false;
  };
  auto framed = [&](const QRectF& r, const QColor& fill) {
    painter.setPen(Qt::NoPen);
    painter.fillRect(r, fill);
    painter.setPen(ink);
    painter.drawRect(r);
  };
  auto note = [&](int n, double x, double y) {
    framed(QRectF(x, y, 260, 160), Qt::white);
    painter.fillRect(QRectF(x + 2, y + 2, 256, 20), band);
    painter.drawRect(QRectF(x + 6, y + 4, 14, 14));
    painter.setFont(plain);
    painter.drawText(QPointF(x + 10, y + 44), QString("Note of page %1").arg(n));
    painter.drawText(QPointF(x + 10, y + 64), "Read again before the kiwi test");
  };
  auto index = [&](int entries) {
    sheet();
    painter.setFont(plain);
    for (int e = 0; e < entries; ++e) {
      const double y = 20 + e * (900.0 / std::max(entries, 20));
      painter.fillRect(QRectF(20, y, 600, 16), yellow);
      painter.setPen(ink);
      painter.drawRect(QRectF(24, y + 3, 10, 10));
      painter.drawText(QPointF(40, y + 13), QString("%1 %2").arg(kinds[e % 6]).arg(e + 1));
      painter.drawText(QPointF(400, y + 13), date);
    }
  };
  index(indexes);
  for (int i = 0; i < indexes; ++i) index(pages / indexes);
  for (int extra = 0; extra < 2; ++extra) index(0);
  for (int p = 0; p < pages; ++p) {
    sheet();
    const int kind = p % 6, n = p + 1;
    if (kind <= 1) {
      painter.setPen(ink);
      painter.setBrush(paper);
      painter.drawRoundedRect(QRectF(20, 20, 680, 560), 12, 12);
      painter.setBrush(Qt::NoBrush);
      painter.fillRect(QRectF(22, 22, 676, 70), band);
      painter.setFont(bold);
      painter.drawText(QPointF(40, 62), "Fiche");
      framed(QRectF(120, 44, 560, 30), Qt::white);
      painter.drawText(QPointF(128, 64), QString("Card number %1").arg(n));
      painter.setFont(plain);
      for (int f = 0; f < (kind == 0 ? 3 : 1); ++f) {
        framed(QRectF(40, 120 + f * 80, 640, 56), paper);
        painter.drawText(QPointF(48, 140 + f * 80), QString("%1, %2").arg(texts[f]).arg(n));
      }
      for (int tab = 0; tab < 2; ++tab) {
        const double x = 200 + tab * 220;
        painter.drawLine(QPointF(x, 580), QPointF(x, 560));
        painter.drawLine(QPointF(x, 560), QPointF(x + 30, 560));
        painter.drawLine(QPointF(x + 30, 560), QPointF(x + 30, 580));
      }
      note(n, 360, 640);
    } else if (kind == 2) {
      painter.setFont(plain);
      for (int b = 0; b < 3; ++b) {
        framed(QRectF(40 + 240 * b, 40, 150, 40), Qt::white);
        painter.drawText(QPointF(90 + 240 * b, 66), QString("Box %1").arg(b));
        if (b < 2) {
          painter.drawLine(QPointF(190 + 240 * b, 60), QPointF(280 + 240 * b, 60));
          painter.setBrush(ink);
          painter.drawPolygon(QPolygonF(
              {QPointF(280 + 240 * b, 60), QPointF(268 + 240 * b, 54), QPointF(268 + 240 * b, 66)}));
          painter.setBrush(Qt::NoBrush);
        }
      }
      note(n, 60, 300);
    } else {
      note(n, 60, 300);
    }
  }
}

void setUp() {
  bench::initStudyLayer();
  bench::loadFaceLibrary();
  winFactory::ROzoneMetrics = make<textMetrics>();
  winFactory::ROzoneMetrics->set("", "Serif", 24, true, true);
  winFactory::ROtoptoolMetrics = make<textMetrics>();
  winFactory::ROtoptoolMetrics->set("", "Serif", 16, true, false);
  globTROV::wire();
  // The window chrome, tools and toolbar of the program's study documents, with the search tab.
  winFactory::ROzoneDisplay = make<rollOverDisplay>(winFactory::ROzoneMetrics, 2, 1, -24, 2);
  winFactory::ROtoptoolDisplay = make<rollOverDisplay>(winFactory::ROtoptoolMetrics, 1, -1, 0, 0);
  winFactory::RObottoolDisplay = make<rollOverDisplay>(winFactory::ROtoptoolMetrics, 2, 0, 0, 0);
  qelToolUtils::initTipDisplays();
  qelToolUtils::initNoteTool();
  qelToolUtils::initTheTools();
  toolbarButtons::wire();
  trovInterface::wire();
  trovStylePanel::wire();
  scalePages::wire();
  globNotes::initGlobNotes();
  globTROV::initTROVStyles();
  globScale::initGlobScale();
  globAgenda::initGlobAgenda();
  documentPreferredType[0] = make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3");
  documentPreferredType[1] = make<FileType>("agenda/vyx", ".agda", "QrA1", "Wrx3");
  agendaQuestions::given() = std::make_shared<benchPlannerAnswers>();
  answers = std::make_shared<savingAnswers>();
  Modal::setResponder(answers);
}

std::string keptFolder(const QTemporaryDir& dir) {
  const char* kept = getenv("SAVED_BENCH_DIR");
  if (!kept) return dir.path().toStdString();
  std::filesystem::create_directories(kept);
  return kept;
}

// Best of three opens, each document closed outside the time.
template <class Open>
double timeOpens(const Open& open) {
  double best = 1e300;
  for (int run = 0; run < (bench::smoke() ? 1 : 3); ++run) {
    Ref<qelDocument> d;
    best = std::min(best, bench::seconds([&] { d = open(); }, 1));
    closeDocument(d);
  }
  return best;
}

// The pupil's first open of a file is in a program just started, whose heap has not been used yet: the
// same open (and SQLite's reading of the rows) in a process of its own, this program started again with
// SAVED_BENCH_CHILD naming what it times. Its time comes back as a line "child-seconds <t>".
const char* const childVariable = "SAVED_BENCH_CHILD";

double inNewProcess(const std::string& what) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  auto quoted = [](const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
  };
  const std::string command =
      quoted(self) + (bench::smoke() ? " --smoke" : "") + " --file=savedDocumentsBench 2>/dev/null";
  setenv(childVariable, what.c_str(), 1);
  FILE* child = popen(command.c_str(), "r");
  unsetenv(childVariable);
  if (!child) return 0;
  double seconds = 0;
  char line[512];
  while (std::fgets(line, sizeof line, child)) std::sscanf(line, "child-seconds %lf", &seconds);
  if (pclose(child) != 0 || seconds <= 0) bench::fail("the open in a new process failed: " + what);
  return seconds;
}

// What the child process times: "open <file>" or "sqlite <database file>".
void childRun(const std::string& what) {
  const std::string path = what.substr(what.find(' ') + 1);
  double seconds = 0;
  if (what.starts_with("open ")) {
    auto file = make<FolderItem>(path);
    Ref<qelDocument> d;
    seconds = bench::seconds([&] { d = trovDocument::open(file, nullptr, String()); }, 1);
    if (!d) return;
    closeDocument(d);
  } else {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return;
    seconds = bench::seconds([&] { bench::keep(sqliteRowsOf(db)); }, 1);
    sqlite3_close(db);
  }
  std::printf("child-seconds %.6f\n", seconds);
}

void studyRows(const std::string& folder, int pages, const std::string& only) {
  const std::string size = std::to_string(pages) + " pg.";
  const std::string path = folder + "/saved" + std::to_string(pages) + ".vyx";
  const madeFile made = makeStudyFile(path, pages);
  const std::string figures = fileFigures(path, made.records);
  std::printf("   saved study document of %d pages: %s\n", pages, figures.c_str());
  const std::vector<fileRow> rows = rowsOfFile(path);
  const double peerOpen = sqliteReadsRows(path + ".sqlite", rows);
  auto file = make<FolderItem>(path);
  if (only.starts_with("open")) {
    closeDocument(trovDocument::open(file, nullptr, String()));
    return;
  }
  // SAVED_BENCH_ONLY=save10000 times the save alone: the document is opened once, untimed.
  const bool saveOnly = only.starts_with("save");
  if (!saveOnly) {
    bench::row("open a program-saved study document", size,
               timeOpens([&] { return Ref<qelDocument>(trovDocument::open(file, nullptr, String())); }),
               "SQLite reads its rows", peerOpen);
    bench::row("first open in a program just started", size, inNewProcess("open " + path),
               "SQLite reads its rows, just started", inNewProcess("sqlite " + path + ".sqlite"));
  }

  // What the open keeps, beyond what an empty document keeps.
  const double empty0 = heapInUseMB();
  Ref<trovDocument> blank = trovDocument::createNew(2, nullptr, String(), String());
  const double emptyMB = heapInUseMB() - empty0;
  closeDocument(blank);
  blank = nullptr;
  const double before = heapInUseMB();
  Ref<trovDocument> d = trovDocument::open(file, nullptr, String());
  const double kept = heapInUseMB() - before - emptyMB;
  const double fileMB = double(std::filesystem::file_size(path)) / 1e6;
  bench::memoryRow("heap kept by the open, beyond an empty document", size, kept, "10 x the file's size",
                   10 * fileMB);

  // Search: the whole document, for a word on every page and a word found nowhere.
  Ref<uiCanvas> canvas = d->theCanvas();
  auto ev = make<uiEvent>(canvas);
  auto engine = make<SearchEngine>(d);
  auto whole = [&](const String& word) {
    std::vector<Ref<qelView>> list;
    globTROV::fillViewList(d, nullptr, list, true, false);
    engine->search(ev, word, list, nullptr, nullptr, 0);
  };
  // The first search after the open also builds the pages never shown, once.
  const double firstSearch = saveOnly ? 0 : bench::seconds([&] { whole("KIWI"); }, 1);
  std::vector<Ref<qelView>> all;
  globTROV::fillViewList(d, nullptr, all, true, false);
  const std::vector<Ref<uiTextEditor>> editors = bench::searchEditorsOf(all);
  if (!saveOnly) {
    bench::row("first search after the open, word on every page", size, firstSearch,
               "QString::indexOf over the same texts",
               bench::seconds([&] { bench::keep(bench::searchPeer(editors, "KIWI")); }));
    bench::row("search a program-saved document, word on every page", size,
               bench::seconds([&] { whole("KIWI"); }), "QString::indexOf over the same texts",
               bench::seconds([&] { bench::keep(bench::searchPeer(editors, "KIWI")); }));
    if (engine->foundItems.size() < size_t(pages)) bench::fail("the search missed pages");
    bench::row("search a program-saved document, word nowhere", size, bench::seconds([&] { whole("zebra"); }),
               "QString::indexOf over the same texts",
               bench::seconds([&] { bench::keep(bench::searchPeer(editors, "zebra")); }));
  }

  // Save after one change: a card's first field written again, then the document's own save.
  int change = 0;
  Ref<qelFldText> field;
  for (const Ref<qelView>& page : all)
    if (auto card = cast<trovRecordView>(page))
      for (const Ref<uiSprite>& s : card->content().objects()->spList)
        if (!field) field = cast<qelFldText>(s);
  const double saving = bench::seconds([&] {
    if (field) field->setValue("Changed card " + std::to_string(++change));
    d->hasChanged = true;
    bench::keep(d->save());
  });
  bench::row("save a program-saved document after one change", size, saving, "250 ms", 0.250);
  std::printf("   after the saves: %s\n", fileFigures(path, recordsOf(d->depot)).c_str());
  if (saveOnly) {
    closeDocument(d);
    return;
  }

  // Print every page, indexes included, one page a sheet.
  d->printerSettings = PrinterSetup::withValues(printerDpi, printerDpi, 9587, 13697, 9921, 14031, -167, -167);
  auto views = make<viewArray>();
  views->views = all;
  auto choices = make<someParams>();
  choices->setValue("views", Ref<Object>(views));
  choices->setValue("nCols", 1);
  choices->setValue("nLines", 1);
  choices->setValue("margBetween", 18);
  const std::string ours = folder + "/ours" + std::to_string(pages) + ".pdf";
  const std::string theirs = folder + "/peer" + std::to_string(pages) + ".pdf";
  Printer::usePdfPrinter(ours);
  auto job = make<printManager>();
  job->paperSetupOnce(nullptr, d);
  const double printing = bench::seconds([&] { job->print(nullptr, d, choices); }, bench::smoke() ? 1 : 2);
  Printer::usePdfPrinter("");
  const std::string sheets = size + "+" + std::to_string(all.size() - pages);
  bench::row("print a program-saved document into a PDF", sheets, printing, "QPdfWriter, as many pages",
             bench::seconds([&] { peerPrint(theirs, all.size()); }, 2));
  const std::string same = folder + "/same" + std::to_string(pages) + ".pdf";
  bench::row("print a program-saved document into a PDF", sheets, printing, "QPdfWriter, the same content",
             bench::seconds([&] { peerPrintSameContent(same, pages, savedIndexes); }, 2));
  closeDocument(d);
}

// A planner of that many school works over a year, saved with its own save.
madeFile makePlannerFile(const std::string& path, int works) {
  madeFile out{path, 0};
  if (!std::filesystem::exists(path)) {
    Ref<trovAgendaDocument> p = trovAgendaDocument::createNew(3);
    if (!p || !p->agendaView) return out;
    Ref<uiCanvas> canvas = p->theCanvas();
    if (!canvas->eventDraw) canvas->snapEventDraw();
    for (int i = 0; i < works; ++i) {
      auto start = make<bDate>(1, 9, 2008);
      start->nextDay(i % 280);
      Ref<bDate> due = start->clone();
      due->nextDay(3 + i % 9);
      p->agendaView->placeNewProject(canvas->eventDraw, start, due, nullptr,
                                     "Work " + std::to_string(i + 1) + "|A|a;b;c|0", i % 3);
    }
    canvas->deliverPaint();
    answers->saveTo = make<FolderItem>(path);
    p->saveAs();
    answers->saveTo = nullptr;
    closeDocument(p);
  }
  if (Ref<trovAgendaDocument> p = trovAgendaDocument::open(make<FolderItem>(path))) {
    out.records = recordsOf(p->depot);
    closeDocument(p);
  }
  return out;
}

void plannerRows(const std::string& folder, int works) {
  const std::string size = std::to_string(works) + " works";
  const std::string path = folder + "/saved" + std::to_string(works) + ".agda";
  const madeFile made = makePlannerFile(path, works);
  std::printf("   saved planner of %d works: %s\n", works, fileFigures(path, made.records).c_str());
  const double peerOpen = sqliteReadsRows(path + ".sqlite", rowsOfFile(path));
  auto file = make<FolderItem>(path);
  bench::row("open a program-saved planner", size,
             timeOpens([&] { return Ref<qelDocument>(trovAgendaDocument::open(file)); }),
             "SQLite reads its rows", peerOpen);
}

void savedDocumentsBenchRun() {
  setUp();
  if (const char* child = getenv(childVariable)) {
    childRun(child);
    Modal::setResponder(nullptr);
    return;
  }
  QTemporaryDir dir;
  const std::string folder = keptFolder(dir);
  // SAVED_BENCH_ONLY=open10000 (or print1000, planner4000...) runs one case alone, for a profiler.
  const std::string only = getenv("SAVED_BENCH_ONLY") ? getenv("SAVED_BENCH_ONLY") : "";
  for (int pages : bench::smoke() ? std::vector<int>{60} : std::vector<int>{1000, 10000})
    if (only.empty() || (only.ends_with(std::to_string(pages)) && !only.starts_with("planner")))
      studyRows(folder, pages, only);
  for (int works : bench::smoke() ? std::vector<int>{20} : std::vector<int>{400, 4000})
    if (only.empty() || only == "planner" + std::to_string(works)) plannerRows(folder, works);
  Modal::setResponder(nullptr);
}

bench::Group savedDocumentsBenchGroup("savedDocuments", savedDocumentsBenchRun);
}  // namespace savedDocumentsBench
