#pragma once
// The workshop's list pages under test: workshop documents, each in a window of its own whose canvas has a
// chrome to keep the pages' toolbar lists, and every value shared by the pages of a kind given back after
// each test.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/undoStack.h"
#include "foundation/bRect.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelInterface.h"
#include "framework/objects/qelList.h"
#include "store/ddDepot.h"
#include "study/document/plixDocument.h"
#include "study/pages/globTemplates.h"
#include "study/records/globLiDB.h"
#include "study/records/globPlix.h"
#include "study/records/plixLiDBView.h"
#include "study/records/qelRecord.h"
#include "study/records/qelStack.h"
#include "study/records/recordsSupport.h"
#include "support/testSupport.h"
#include "tools/qelToolUtils.h"
#include "workshop/booklet/plixDecoratorIndex.h"
#include "workshop/workshopWiring.h"

namespace listsTest {

using testSupport::Restore;

class workshopDocument : public plixDocument {
 public:
  workshopDocument() = default;
  // The test makes its pages itself.
  void linkStuffCustom() override {}
};

// A workshop document of that kind shown in a window of its own.
template <class D>
struct DeskOf {
  explicit DeskOf(Integer number) {
    doc = qelDocument::createWindowless<D>(number);
    doc->undoMem = make<undoStack>(24);
    window = qelDocWindow::create();
    window->theDocument = doc;
    doc->setTheWindow(window);
    canvas = window->theCanvas();
    canvas->theInterface = make<qelInterface>();
    ev = make<uiEvent>(canvas);
  }
  ~DeskOf() {
    canvas->theWorld = nullptr;
    canvas->theInterface = nullptr;
    if (!canvas->Closed()) canvas->cleanUpAfterClose();
    doc->hasChanged = false;
    doc->setTheWindow(nullptr);
    window->CloseForQuit();
  }
  DeskOf(const DeskOf&) = delete;
  DeskOf& operator=(const DeskOf&) = delete;

  // A page of the kind on a new record of the document's store, registered under the view code.
  template <class V>
  Ref<V> page(const String& code) {
    Ref<V> p = V::create(doc->depot->asIDsystem());
    doc->viewRegister(p, code);
    return p;
  }
  // The page made the window's page.
  void show(const Ref<qelView>& p) { doc->viewActivate(p->pID(), -999, nullptr, nullptr, nullptr); }

  Ref<D> doc;
  Ref<qelDocWindow> window;
  Ref<uiCanvas> canvas;
  Ref<uiEvent> ev;
};

using Desk = DeskOf<workshopDocument>;

class ListPages : public recordsTest::Fields {
 protected:
  Restore<std::vector<Ref<qelRecord>>> chars{globTemplates::charView, {}};
  Restore<std::vector<Ref<qelRecord>>> places{globTemplates::placeView, {}};
  Restore<std::vector<Ref<qelRecord>>> props{globTemplates::propView, {}};
  Restore<std::vector<Ref<qelRecord>>> words{globTemplates::vocaView, {}};
  Restore<std::vector<Ref<qelRecord>>> hints{globTemplates::hintView, {}};
  Restore<String> lexicon{globPlix::theLexiqueHeads, ""};
  std::unique_ptr<Desk> desk;

  ListPages() {
    globLiDB::charPaperZone = nullptr;
    globLiDB::charViewInitedOnce = false;
    globLiDB::vocaPaperZone = nullptr;
    globLiDB::vocaViewInitedOnce = false;
  }
  void SetUp() override {
    Fields::SetUp();
    // The index pages are the workshop's tables.
    workshopWiring::wire();
    desk = std::make_unique<Desk>(2);
  }
  void TearDown() override {
    desk.reset();
    Fields::TearDown();
  }

  static Ref<qelRecord> recordAt(const Ref<plixLiDBView>& page, Integer i) {
    return cast<qelRecord>(page->stack->content->getBlindly(i));
  }
  // The label texts of the record's fields in order.
  static std::vector<String> labelsOf(const Ref<qelRecord>& record) {
    std::vector<String> out;
    for (const Ref<uiSprite>& s : record->content->spList)
      if (Ref<qelField> f = cast<qelField>(s)) out.push_back(f->label());
    return out;
  }
};

}  // namespace listsTest
