// The manuscript edit view with 30 and 300 pages (2,000 characters a page in 10 paragraphs), 500
// elastickers and 50 margin notes at 300 pages (as many a page at 30): typing one character near the
// start (every anchor after it moves), deleting a stretch of 5,000 characters holding 20 anchors, the
// redraw that recomputes all anchors in one walk, and a keystroke with its redraw beside the 16 ms
// frame. Each case also stands beside the same of 30 pages, so that the growth shows, and the keystroke
// beside the same insertion into a QTextDocument of the same text, laid out at the same width.
#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <chrono>
#include <string>

#include "benchSupport.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/undoStack.h"
#include "foundation/bGContext.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/globNotes.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelNote.h"
#include "framework/objects/qelTextObjectPart.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "store/ddDepot.h"
#include "store/pTextLocator.h"
#include "study/document/plixDocument.h"
#include "study/records/globElastikers.h"
#include "study/records/globPlix.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"
#include "workshop/manuscript/plixEditView.h"
#include "workshop/manuscript/plixElasticker.h"
#include "workshop/manuscript/plixPage.h"

namespace {

class manuBenchWorkshop : public plixDocument {};

const Integer manuPageChars = 2000;
const Integer manuParagChars = 200;

// About 200 characters of words ending a paragraph, the paragraph's number in it.
String manuParagraph(Integer i) {
  const char* const words[] = {"le",     "loup",  "courait", "dans", "la", "forêt", "sombre", "et",
                               "froide", "quand", "Lena",    "vit",  "le", "phare", "au",     "loin"};
  String s = std::to_string(i) + " ";
  size_t w = size_t(i);
  while (s.size() < size_t(manuParagChars - 12)) s += String(words[w++ % 16]) + " ";
  return s;
}

struct manuBench {
  Ref<manuBenchWorkshop> doc;
  Ref<qelDocWindow> window;
  Ref<uiCanvas> canvas;
  Ref<uiEvent> ev;
  Ref<plixEditView> edit;
  Ref<Picture> shown = Picture::create(900, 700, 32);
  Ref<Picture> found = Picture::create(900, 700, 32);
  Ref<bGraphics> g, finder;
  String plain;
  // The deletion's stretch: 5,000 characters from here.
  Integer stretchFrom = 0;
  static constexpr Integer stretch = 5000;

  manuBench(Integer pages, Integer elastickers, Integer notes) {
    doc = qelDocument::createWindowless<manuBenchWorkshop>(Integer(2));
    doc->undoMem = make<undoStack>(24);
    window = qelDocWindow::create();
    window->setSize(900, 700);
    window->theDocument = doc;
    canvas = make<uiCanvas>();
    canvas->setBounds(0, 0, 900, 700);
    window->addControl(canvas);
    ev = make<uiEvent>(canvas);
    edit = plixEditView::create(doc->depot->asIDsystem());
    doc->editView = edit;
    doc->currentView = edit;
    canvas->theWorld = edit;
    edit->width = 900;
    edit->height = 700;
    if (!edit->ctx) edit->ctx = make<bGContext>();
    edit->ctx->sx = 450;
    edit->ctx->sy = 40;
    g = make<bGraphics>(shown->Graphics(), edit->ctx);
    finder = make<bGraphics>(found->Graphics(), edit->ctx);

    const Integer paragraphs = pages * manuPageChars / manuParagChars;
    for (Integer i = 0; i < paragraphs; ++i) plain += (i ? "\r" : "") + manuParagraph(i);
    Ref<plixPage> page = edit->thePage;
    Ref<textPresenter> text = page->myEditor->src;
    text->paste(1, text->length(), plain, page->styles[0]);
    text->touchRESETALL();
    text->recalcWrapOrWidth(false);
    page->myEditor->recalcIntern();
    page->recalcBounds();

    // Twenty anchors inside the stretch that the deletion takes, the others spread over the rest.
    const Integer length = text->length();
    stretchFrom = length / 3;
    auto anchorAt = [&](Integer ch) {
      auto at = make<textLocator>();
      at->src = text;
      at->setCH(ch);
      Ref<plixElasticker> e = edit->newElastickerObject(ev, at);
      edit->contentObjectInsert(e, -1);
      edit->contentPostProcessing({e}, true);
    };
    for (Integer k = 0; k < 20; ++k) anchorAt(stretchFrom + 100 + 230 * k);
    for (Integer k = 20; k < elastickers; ++k) {
      Integer ch = 1 + (length - 2) * (k - 20) / (elastickers - 20);
      if (ch >= stretchFrom - 10 && ch <= stretchFrom + stretch + 10) ch = stretchFrom + stretch + 20 + k;
      anchorAt(ch);
    }
    for (Integer k = 0; k < notes; ++k) {
      Ref<qelNote> n = edit->noteCreate(ev, 300, double(40 + 60 * k));
      edit->contentObjectInsert(n, -1);
      edit->contentPostProcessing({n}, true);
    }
    canvas->activateEditor(ev, page->myEditor, false);
    redraw();
  }
  ~manuBench() {
    canvas->theWorld = nullptr;
    if (!canvas->Closed()) canvas->cleanUpAfterClose();
    doc->hasChanged = false;
    window->CloseForQuit();
    winFactory::releaseAll();
  }
  Ref<qelTextObjectPart> part() const { return edit->thePage->myEditor; }
  void select(Integer from, Integer to) {
    part()->chBegin->setCH(from);
    part()->chEnd->setCH(to);
    part()->chEnd->inactive = from == to;
    part()->recalcIntern();
    part()->checkLocatorRefresh();
  }
  void redraw() { edit->draw(ev, g, finder); }
};

// The best of three timings of work, each after its own untimed set-up and followed by its untimed
// tidying.
template <class Setup, class Work, class After>
double manuBestOf(Setup setup, Work work, After after) {
  double best = 1e300;
  for (int i = 0; i < 3; ++i) {
    setup();
    auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    after();
  }
  return best;
}

void manuscriptBenchRun() {
  globQEL::init();
  globPlix::initGlobPlix();
  globPlix::initGlobPlixStyles();
  globElastikers::initGlobElastickers();
  globNotes::initGlobNotes();
  const double frame = 0.016;
  double type30 = 0, remove30 = 0, draw30 = 0, both30 = 0;
  for (Integer pages : bench::sizes<Integer>({30, 300})) {
    const std::string size = std::to_string(pages) + " pages";
    manuBench b(pages, 500 * pages / 300, 50 * pages / 300);
    const Integer anchorsBefore = Integer(b.edit->bagOfElas.size());

    // One character typed near the start, taken back untimed so that the text keeps its length.
    auto typeAt = [&] { b.select(12, 12); };
    auto takeBack = [&] { b.doc->undoMem->undo(b.ev); };
    const double type = manuBestOf(
        typeAt, [&] { b.part()->keyDown(b.ev, "x"); }, takeBack);
    const double both = manuBestOf(
        typeAt,
        [&] {
          b.part()->keyDown(b.ev, "x");
          b.redraw();
        },
        takeBack);

    // The keystroke reaches the text and moves the anchors that follow.
    {
      const Integer before = b.edit->thePage->myEditor->src->length();
      const Integer last = b.edit->bagOfElas.back()->attach->ch;
      typeAt();
      b.part()->keyDown(b.ev, "x");
      b.redraw();
      if (b.edit->thePage->myEditor->src->length() != before + 1 ||
          b.edit->bagOfElas.back()->attach->ch != last + 1)
        std::printf("   (the keystroke did not type)\n");
      takeBack();
    }
    const Integer from = b.stretchFrom;
    const Integer lengthBefore = b.edit->thePage->myEditor->src->length();
    const double remove =
        manuBestOf([&] { b.select(from, from + manuBench::stretch); }, [&] { b.part()->keyDown(b.ev, "\b"); },
                   [&] {
                     if (b.edit->thePage->myEditor->src->length() != lengthBefore - 5000 ||
                         Integer(b.edit->bagOfElas.size()) != anchorsBefore - 20)
                       std::printf("   (the deletion did not take 5,000 characters and 20 anchors)\n");
                     takeBack();
                   });
    if (Integer(b.edit->bagOfElas.size()) != anchorsBefore) std::printf("   (undo lost elastickers)\n");
    const double draw = bench::seconds([&] { b.redraw(); });

    QTextDocument theirs;
    theirs.setPlainText(QString::fromStdString(b.plain).replace(QChar('\r'), QChar('\n')));
    theirs.setTextWidth(468);
    bench::keep(theirs.documentLayout()->documentSize());
    const double peer = manuBestOf([] {},
                                   [&] {
                                     QTextCursor c(&theirs);
                                     c.setPosition(11);
                                     c.insertText("x");
                                     bench::keep(theirs.documentLayout()->documentSize());
                                   },
                                   [&] { theirs.undo(); });

    if (pages == 30) type30 = type, remove30 = remove, draw30 = draw, both30 = both;
    bench::row("manuscript: type one character near the start", size, type, "QTextCursor insert, laid out",
               peer);
    bench::row("manuscript: type one character near the start", size, type, "the same of 30 pages", type30);
    bench::row("manuscript: delete 5,000 characters, 20 anchors", size, remove, "the same of 30 pages",
               remove30);
    bench::row("manuscript: redraw, all anchors in one walk", size, draw, "the same of 30 pages", draw30);
    bench::row("manuscript: keystroke with its redraw", size, both, "the 16 ms frame", frame);
    bench::row("manuscript: keystroke with its redraw", size, both, "QTextCursor insert, laid out", peer);
    bench::row("manuscript: keystroke with its redraw", size, both, "the same of 30 pages", both30);
  }
}
bench::Group manuscriptBenchGroup("manuscript", manuscriptBenchRun);
}  // namespace
