// The per-frame enabling of a full toolbar (bold-italic-underline, undo, redo, cut, copy, paste, clear,
// copy style, paste style, print, centring, zoom) in a document window's canvas at 1920 x 1080 over a page
// of 1,000 notes with 500 selected: the frame pass through the toolbar's buttons and the bold-italic-
// underline button's reading of the page's current style, beside twelve QActions enabled from a
// QGraphicsScene's selection, an undo stack and the clipboard. The page's own gathering of the current
// style of the 500 selected notes, done once per redraw of the page, is printed on its own line.
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <vector>

#include "benchSupport.h"
#include "canvas/btnGroup.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiLayer.h"
#include "canvas/undoStack.h"
#include "enablingBenchSupport.h"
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
constexpr int toolbarW = 1920, toolbarH = 1080, toolbarN = 1000;

class benchToolbarDocument : public qelDocument {};

void toolbarBenchRun() {
  Ref<someParams> query = globQEL::globStyleQuery;
  globQEL::init();
  globQEL::globStyleQuery = query;
  globNotes::initGlobNotes();
  qelToolUtils::initNoteTool();
  qelToolUtils::initTheTools();

  auto doc = qelDocument::createWindowless<benchToolbarDocument>(Integer(1));
  doc->undoMem = make<undoStack>(24);
  auto [window, canvas] = bench::openDocumentWindow(doc, toolbarW, toolbarH, true);
  auto view = qelView::create(doc->depot->asIDsystem());
  canvas->theWorld = view;
  bench::spread at(toolbarW, toolbarH);
  bench::notesPage(view, toolbarN, at);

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

  const double peer = bench::qtEnablingPeer(toolbarW, toolbarH, toolbarN, 12, false, at);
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

bench::Group toolbarBenchGroup("toolbar", toolbarBenchRun);
}  // namespace
