#pragma once
// A study document standing in for the real one where the zone-bar tabs, the navigation buttons and the
// folder panel meet it: its three top pages (a work-management page, a top index holding the index "001",
// the least quiz page), its index path rebuilt at every lookup, the navigation buttons it enables, and the
// page counter draws it is asked for. Its window's canvas shows what it activates.

#include <map>
#include <vector>

#include "canvas/uiCanvas.h"
#include "foundation/generalUtils.h"
#include "framework/view/qelView.h"
#include "platform/FolderItem.h"
#include "store/BinaryFile.h"
#include "store/ddDepot.h"
#include "store/pClassID.h"
#include "study/cards/trovGameMasterView.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovNavigationHost.h"
#include "study/pages/trovProjectView.h"
#include "study/pages/trovViewObject.h"
#include "study/pages/workPageSupport.h"
#include "support/builtFaceLibrary.h"
#include "support/wiring.h"
#include "tools/buttons/btnNavGroupView.h"

namespace navigationTest {

class navDocument : public workPageTest::workDocument, public trovNavigationHost {
 public:
  Ref<trovProjectView> project;
  Ref<trovGroupView> top;
  Ref<trovGameMasterView> quiz;
  std::vector<Ref<trovGroupView>> deepViewing;
  Ref<uiSprite> space = make<uiSprite>();
  std::vector<Ref<btnNavGroupView>> grpViewNav;
  std::map<String, Integer> counters;
  struct Counter {
    Ref<trovGroupView> index;
    Ref<uiSprite> space;
  };
  std::vector<Counter> counterDraws;

  // The three top pages as a new study document has them, the work-management page shown.
  void buildTopPages() {
    project = trovProjectView::create(depot->asIDsystem(), selfRef(this), "trov1", generalUtils::MU("z 01"));
    top = trovGroupView::create(depot->asIDsystem(), make<pClassID>("anyv"));
    top->isTopFolder = true;
    top->ConstructName(generalUtils::MU("allindex"));
    top->loadDefaultFolder(++counters["anyv"], "anyv");
    quiz = trovGameMasterView::create(depot->asIDsystem());
    for (Integer slot = 0; slot <= 5; ++slot) grpViewNav.push_back(btnNavGroupView::create(slot));
    Ref<qelDocument> me = selfRef(this);
    for (const Ref<btnNavGroupView>& b : grpViewNav)
      if (b) b->myDoc = me;
  }

  Ref<qelView> viewSelect(Integer id) override {
    Ref<qelView> found;
    if (project && project->pID() == id) {
      found = project;
    } else {
      deepViewing.clear();
      if (top) found = top->selectActiveCocooned(deepViewing, id);
      if (!found && quiz && quiz->pID() == id) found = quiz;
    }
    btnNavGroupView::updateNavigator(grpViewNav, !cast<trovView>(found), selfRef(this));
    return found;
  }

  Ref<trovGroupView> getCurrentlyDeep() override { return deepViewing.empty() ? top : deepViewing.back(); }
  Ref<trovGroupView> getFirstAvailableGroup() override {
    for (const Ref<uiSprite>& s : top->content().objects()->spList)
      if (auto o = cast<trovViewObject>(s))
        if (auto g = cast<trovGroupView>(o->cocoonedView)) return g;
    return nullptr;
  }
  Ref<trovGroupView> navAllGroupView() override { return top; }
  Ref<qelView> navGameGroupView() override { return quiz; }
  Ref<uiSprite> navSpaceToShowPageNumber() override { return space; }
  Ref<uiSprite> navQuizPseudoDialog() override { return quiz ? quiz->pseudoDialog : nullptr; }
  void drawNavigator(const Ref<trovGroupView>& index, const Ref<uiEvent>&, const Ref<uiSprite>& gap,
                     const Ref<bGraphics>&, const Ref<bGraphics>&) override {
    counterDraws.push_back({index, gap});
  }
};

class Navigation : public workPageTest::WorkPages {
 protected:
  Ref<navDocument> nav;

  void SetUp() override {
    WorkPages::SetUp();
    testSupport::wireUpTo("cardPages");
    generalUtils::appLibrary = testSupport::builtFaceLibrary();
    ASSERT_TRUE(generalUtils::appLibrary) << ZIB_FACELIB;
    nav = qelDocument::createWindowless<navDocument>(Integer(1));
    nav->undoMem = make<undoStack>(24);
    // The window's own canvas is the one its document shows pages in.
    canvas->theWorld = nullptr;
    canvas = window->theCanvas();
    ASSERT_TRUE(canvas);
    ev = make<uiEvent>(canvas);
    window->theDocument = nav;
    nav->setTheWindow(window);
    work = nav;
    doc = nav;
    nav->buildTopPages();
    show(nav->project);
  }
  void TearDown() override {
    canvas->theDialog = nullptr;
    nav->setTheWindow(nullptr);
    WorkPages::TearDown();
  }

  void show(const Ref<qelView>& page) { nav->viewActivate(page->pID(), nullptr, nullptr, nullptr); }
  Ref<uiLayer> shown() const { return canvas->theWorld; }
  // A new blank page of the kind at the end of the index.
  Ref<trovViewObject> addPage(const Ref<trovGroupView>& index, const String& kind) {
    auto o = trovViewObject::create(make<pClassID>(kind), index->groupClassID);
    o->prepareCreation(++nav->counters[kind]);
    index->contentObjectInsert(o, -1);
    return o;
  }
  // A new index page at the end of the top index, numbered as the document numbers it.
  Ref<trovViewObject> addIndex() {
    nav->top->loadDefaultFolder(++nav->counters["anyv"], "anyv");
    return cast<trovViewObject>(nav->top->content().objects()->get(nav->top->content().objects()->uBound()));
  }
  Ref<trovGroupView> firstIndex() const { return nav->getFirstAvailableGroup(); }
};

}  // namespace navigationTest
