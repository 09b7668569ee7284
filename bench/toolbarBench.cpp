// The per-frame enabling of a full toolbar (bold-italic-underline, undo, redo, cut, copy, paste, clear,
// copy style, paste style, print, centring, zoom) in a document window's canvas at 1920 x 1080 over a page
// of 1,000 notes with 500 selected: the frame pass through the toolbar's buttons and the bold-italic-
// underline button's reading of the page's current style, beside twelve QActions enabled from a
// QGraphicsScene's selection, an undo stack and the clipboard. The page's own gathering of the current
// style of the 500 selected notes, done once per redraw of the page, is printed on its own line.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QUndoStack>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "benchSupport.h"
#include "canvas/btnGroup.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiLayer.h"
#include "canvas/undoStack.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/globNotes.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelNote.h"
#include "framework/view/qelView.h"
#include "tools/buttons/btn3choices.h"
#include "tools/buttons/btnCentering.h"
#include "tools/buttons/btnCutCopyPasteDup.h"
#include "tools/buttons/btnPrintNow.h"
#include "tools/buttons/btnUndoRedo.h"
#include "tools/buttons/btnZoomscale.h"
#include "tools/qelToolUtils.h"
#include "windowBenchSupport.h"

namespace {
constexpr int W = 1920, H = 1080, N = 1000;

class benchToolbarDocument : public qelDocument {};

void run() {
  Ref<someParams> query = globQEL::globStyleQuery;
  globQEL::init();
  globQEL::globStyleQuery = query;
  globNotes::initGlobNotes();
  qelToolUtils::initNoteTool();
  qelToolUtils::initTheTools();

  auto doc = qelDocument::createWindowless<benchToolbarDocument>(Integer(1));
  doc->undoMem = make<undoStack>(24);
  auto [window, canvas] = bench::openDocumentWindow(doc, W, H, true);
  auto view = qelView::create(doc->depot->asIDsystem());
  canvas->theWorld = view;
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> px(0, W - 200), py(0, H - 166);
  std::vector<Ref<qelNote>> notes;
  for (int i = 0; i < N; ++i) {
    notes.push_back(view->noteCreate(nullptr, px(rng), py(rng)));
    view->contentObjectInsert(notes.back(), -1);
  }
  for (int i = 0; i < N; i += 2) view->selectAdd(notes[size_t(i)]);

  auto row = make<btnGroup>(-1, 0, 3, 1);
  auto biu = make<btnBoldItalicUnderline>(nullptr);
  row->addButton(biu, true);
  row->addButton(make<btnUndoRedo>(true, nullptr), true);
  row->addButton(make<btnUndoRedo>(false, nullptr), true);
  for (Integer code : {1, 2, 3, 5, 6, 7}) row->addButton(make<btnCutCopyPasteDup>(code, nullptr), true);
  row->addButton(make<btnPrintNow>(nullptr), true);
  row->addButton(make<btnCentering>(nullptr), true);
  row->addButton(make<btnZoomscale>(nullptr), true);
  auto front = make<uiLayer>();
  front->setSpriteVisible(row);
  canvas->theInterface = front;
  canvas->drawRemote();
  const Ref<uiEvent>& ev = canvas->eventDraw;

  const double style = bench::seconds([&] { view->omniStyleExtract(ev); }, 5);
  const double frame = bench::seconds(
                           [&] {
                             for (int i = 0; i < 100; ++i) {
                               front->nextFrame(ev);
                               bench::keep(biu->updateChecks(view->omniCurrentStyle(ev)));
                             }
                           },
                           5) /
                       100;

  QGraphicsScene scene(0, 0, W, H);
  for (int i = 0; i < N; ++i) {
    auto* item = scene.addRect(0, 0, 200, 166);
    item->setPos(px(rng), py(rng));
    item->setFlag(QGraphicsItem::ItemIsSelectable);
    item->setSelected(i % 2 == 0);
  }
  QUndoStack undo;
  std::vector<std::unique_ptr<QAction>> actions;
  for (int i = 0; i < 12; ++i) actions.push_back(std::make_unique<QAction>());
  const double peer = bench::seconds(
                          [&] {
                            for (int i = 0; i < 100; ++i) {
                              const bool some = !scene.selectedItems().isEmpty();
                              const bool clip = !QGuiApplication::clipboard()->text().isEmpty();
                              actions[0]->setEnabled(some);
                              actions[1]->setEnabled(undo.canUndo());
                              actions[2]->setEnabled(undo.canRedo());
                              for (int k = 3; k < 12; ++k)
                                actions[size_t(k)]->setEnabled(k == 5 ? clip : some);
                            }
                          },
                          5) /
                      100;
  bench::row("toolbar enabling, one frame", "1,000 notes, 500 selected", frame, "12 QActions from a scene",
             peer);
  std::printf("   (the page's current style of the 500 selected notes, once per page redraw: %.3f ms)\n",
              style * 1000);
  std::printf("   (a frame's enabling within 2 ms: %s)\n", frame < 0.002 ? "yes" : "NO");

  canvas->theInterface = nullptr;
  canvas->theWorld = nullptr;
  canvas->cleanUpAfterClose();
  doc->hasChanged = false;
  window->CloseForQuit();
  winFactory::releaseAll();
}

bench::Group group("toolbar", run);
}  // namespace
