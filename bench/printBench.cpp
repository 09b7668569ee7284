// Printing a whole study document (every page, indexes included, one page a sheet) into a PDF file, at
// 100 and 1,000 pages in 20 indexes. The peer is QPdfWriter drawing as many pages of the same rectangles
// and titles with QPainter.
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "benchSupport.h"
#include "diagram/diagramPages.h"
#include "foundation/someParams.h"
#include "framework/documents/printManager.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/globNotes.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelNote.h"
#include "framework/objects/qelTextObjectPart.h"
#include "platform/FolderItem.h"
#include "platform/Modal.h"
#include "platform/Printer.h"
#include "store/bSerialFactory.h"
#include "store/ddDepot.h"
#include "store/pClassID.h"
#include "study/document/globTROV.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"
#include "studyTreeBenchSupport.h"
#include "text/textPresenter.h"

namespace {
constexpr int printIndexes = 20;

// Confirms the print dialog over the whole range, one copy; every other question is answered no.
class confirmingPrinter : public ModalResponder {
 public:
  void msgBox(const String&, Integer, const String&) override {}
  DialogButton messageDialog(const MessageDialogAsk&) override { return DialogButton::Cancel; }
  Ref<FolderItem> openFile(const String&, const String&) override { return nullptr; }
  Ref<FolderItem> saveFile(const String&, const String&, const String&) override { return nullptr; }
  Ref<FolderItem> selectFolder(const String&) override { return nullptr; }
  bool selectColor(const String&, Color, Color&) override { return false; }
  bool printDialog(PrinterSetup& setup) override {
    setup.FirstPage = 1;
    setup.LastPage = 9999;
    setup.Copies = 1;
    return true;
  }
  bool pageSetupDialog(PrinterSetup&) override { return true; }
};

class printedDocument : public qelDocument {};

// The top index of a store with 20 indexes sharing the pages; each page holds a note with its title, so
// that every sheet has a frame and a text to draw.
Ref<trovGroupView> makeTree(const Ref<ddDepot>& store, int pages) {
  auto top = trovGroupView::create(store->asIDsystem(), make<pClassID>("anyv"));
  bench::fillStudyTree(top, pages, printIndexes, "dlDG", [](const Ref<trovViewObject>& o, int number) {
    Ref<qelView> page = o->cocoonedView;
    Ref<qelNote> n = qelNote::create(page);
    page->contentObjectInsert(n, -1);
    n->prepareNew(40, 40);
    Ref<textPresenter> t = n->myEditor->src;
    t->paste(1, t->length(), "Page " + std::to_string(number), globNotes::sty);
    n->myEditor->recalcIntern();
  });
  return top;
}

// What a page of the peer carries: its frame and its title, on a sheet of the same printable area.
void peerPrint(const std::string& path, size_t pages) {
  QPdfWriter writer(QString::fromStdString(path));
  writer.setResolution(96);
  QPainter painter(&writer);
  QFont font("Sans", 12);
  painter.setFont(font);
  for (size_t p = 0; p < pages; ++p) {
    if (p > 0) writer.newPage();
    painter.fillRect(QRectF(12, 12, 700, 960), Qt::white);
    painter.drawRect(QRectF(12, 12, 700, 960));
    painter.fillRect(QRectF(40, 40, 160, 60), QColor(255, 250, 200));
    painter.drawRect(QRectF(40, 40, 160, 60));
    painter.drawText(QPointF(48, 64), QString("Page %1").arg(p + 1));
  }
}

void printBenchRun() {
  bSerialFactory::create();
  globQEL::init();
  globNotes::initGlobNotes();
  globTROV::initTROVtranslationDict();
  diagramPages::lendPages();
  Modal::setResponder(std::make_shared<confirmingPrinter>());
  QTemporaryDir dir;
  // PRINT_BENCH_KEEP names a folder that keeps the PDF files, to look at them.
  const std::string root = getenv("PRINT_BENCH_KEEP") ? getenv("PRINT_BENCH_KEEP") : dir.path().toStdString();
  for (int pages : bench::sizes({100, 1000})) {
    auto doc = qelDocument::createWindowless<printedDocument>(Integer(1));
    // 96 dots an inch, a letter sheet with half-inch margins.
    doc->printerSettings = PrinterSetup::withValues(96, 96, 720, 960, 816, 1056, -48, -48);
    Ref<trovGroupView> top = makeTree(doc->depot, pages);
    std::vector<Ref<qelView>> list;
    globTROV::fillViewList(doc, top, list, true, true);
    auto views = make<viewArray>();
    views->views = list;
    auto answers = make<someParams>();
    answers->setValue("views", Ref<Object>(views));
    answers->setValue("nCols", 1);
    answers->setValue("nLines", 1);
    answers->setValue("margBetween", 18);
    const std::string size = std::to_string(pages) + "+" + std::to_string(printIndexes + 1);
    const std::string ours = root + "/ours" + std::to_string(pages) + ".pdf";
    const std::string theirs = root + "/peer" + std::to_string(pages) + ".pdf";
    Printer::usePdfPrinter(ours);
    auto job = make<printManager>();
    job->paperSetupOnce(nullptr, doc);
    const double printing = bench::seconds([&] { job->print(nullptr, doc, answers); });
    const double peer = bench::seconds([&] { peerPrint(theirs, list.size()); });
    bench::row("print all pages and indexes into a PDF", size, printing, "QPdfWriter, as many pages", peer);
    Printer::usePdfPrinter("");
    doc->hasChanged = false;
  }
  Modal::setResponder(nullptr);
}

bench::Group printBenchGroup("print", printBenchRun);
}  // namespace
