// The menu enabling pass that runs before every shortcut and before a menu opens, in a document window
// with the English bar over a page of 1,000 notes with 500 selected and an undo history of 1,000 steps:
// the whole refresh (automatic states, the enabling of the File, Edit, Special, Window and Help items, the
// Qt bar's mirror) beside forty QActions enabled from a QGraphicsScene's selection, an undo stack and the
// clipboard.
#include <QApplication>
#include <cstdio>
#include <vector>

#include "app/actionCommands.h"
#include "app/initCentral.h"
#include "benchSupport.h"
#include "canvas/uiCanvas.h"
#include "canvas/undoContext.h"
#include "canvas/undoStack.h"
#include "enablingBenchSupport.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/globNotes.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelNote.h"
#include "framework/undo/undos.h"
#include "framework/view/qelView.h"
#include "platform/MenuBar.h"
#include "tools/qelToolUtils.h"
#include "windowBenchSupport.h"

namespace {
constexpr int menusW = 1920, menusH = 1080, menusN = 1000, HISTORY = 1000;

class benchMenusDocument : public qelDocument {};

// A step that the history holds and nothing undoes.
class benchStep : public Object, public undoABLE {
 public:
  Ref<undoContext> undo(const Ref<uiEvent>&, const Ref<undoContext>& change) override { return change; }
};

void menusBenchRun() {
  Ref<someParams> query = globQEL::globStyleQuery;
  globQEL::init();
  globQEL::globStyleQuery = query;
  globNotes::initGlobNotes();
  qelToolUtils::initNoteTool();
  actionCentral::initMenus(0);
  initCentral::wire();

  auto doc = qelDocument::createWindowless<benchMenusDocument>(Integer(1));
  doc->undoMem = make<undoStack>(HISTORY);
  auto [window, canvas] = bench::openDocumentWindow(doc, menusW, menusH, true);
  window->setMenuBar(MenuBar::applicationBar());
  auto view = qelView::create(doc->depot->asIDsystem());
  canvas->theWorld = view;
  bench::spread at(menusW, menusH);
  bench::notesPage(view, menusN, at);
  const Ref<uiEvent>& ev = canvas->eventDraw;
  auto step = make<benchStep>();
  for (int i = 0; i < HISTORY; ++i) {
    auto record = make<undoContext>(step);
    record->undoDescription = "Move";
    undos::doAdd(ev, record);
  }

  const double pass = bench::seconds(
                          [&] {
                            for (int i = 0; i < 100; ++i) MenuBar::refresh();
                          },
                          5) /
                      100;
  const double enabling = bench::seconds(
                              [&] {
                                for (int i = 0; i < 100; ++i) actionCentral::enableAllMenuItems();
                              },
                              5) /
                          100;

  const double peer = bench::qtEnablingPeer(menusW, menusH, menusN, 40, true, at);
  bench::row("menu enabling pass with mirror", "1,000 notes, 500 selected", pass, "40 QActions from a scene",
             peer);
  std::printf("   (the enabling alone, without the mirror: %.3f ms; within 1 ms: %s)\n", enabling * 1000,
              pass < 0.001 ? "yes" : "NO");

  canvas->theWorld = nullptr;
  canvas->cleanUpAfterClose();
  doc->hasChanged = false;
  window->CloseForQuit();
  winFactory::releaseAll();
}

bench::Group menusBenchGroup("menus", menusBenchRun);
}  // namespace
