#pragma once
// The project card's tests: workshop documents whose linking makes the story project card, each in a
// window of its own with its canvas and a chrome, beside the page tests' document, with the record-card
// start-up values set and the card's shared template rebuilt for each test.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/undoStack.h"
#include "foundation/generalUtils.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelInterface.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelList.h"
#include "framework/view/pageSupport.h"
#include "framework/view/plixView.h"
#include "platform/FileType.h"
#include "study/document/globTROV.h"
#include "study/document/plixDocument.h"
#include "study/pages/globTemplates.h"
#include "study/records/globChars.h"
#include "study/records/globLiDB.h"
#include "study/records/globPlix.h"
#include "study/records/qelField.h"
#include "study/records/qelRecord.h"
#include "study/records/qelStack.h"
#include "support/testSupport.h"
#include "workshop/lists/plixProjView.h"
#include "workshop/workshopWiring.h"

namespace projTest {

// A workshop document whose linking makes the project card only, as the workshop's linking makes it.
class cardDocument : public plixDocument {
 public:
  void linkStuffCustom() override {
    auto card = plixProjView::create(getMeThisID("PLIX_PROJECT_VIEW"));
    titleView = card;
    viewRegister(card, "zon1");
  }
};
// A workshop document without a project card.
class bareDocument : public plixDocument {
 public:
  // The test makes its pages itself.
  void linkStuffCustom() override {}
};

// A document of that kind shown in a window of its own: canvas, chrome and an event of the canvas.
template <class D>
struct docWindow {
  explicit docWindow(Integer number) {
    doc = qelDocument::createWindowless<D>(number);
    doc->undoMem = make<undoStack>(24);
    doc->winInterface = make<qelInterface>();
    window = qelDocWindow::create();
    window->setSize(800, 700);
    window->theDocument = doc;
    doc->privWin = window;
    canvas = window->theCanvas();
    canvas->setBounds(0, 0, 800, 700);
    canvas->theInterface = cast<qelInterface>(doc->winInterface);
    ev = make<uiEvent>(canvas);
  }
  ~docWindow() {
    canvas->theWorld = nullptr;
    if (!canvas->Closed()) canvas->cleanUpAfterClose();
    doc->hasChanged = false;
    doc->privWin = nullptr;
    window->CloseForQuit();
  }
  Ref<plixProjView> card() const { return cast<plixProjView>(doc->titleView); }
  Ref<qelRecord> record(Integer i) const { return cast<qelRecord>(card()->stack->content->getBlindly(i)); }
  // The card shown in the window and entered, as activating its page does.
  Ref<plixProjView> enter() const {
    doc->viewOnlyActivate(ev, doc->viewID2index(card()->pID()), -999);
    return card();
  }
  Ref<D> doc;
  Ref<qelDocWindow> window;
  Ref<uiCanvas> canvas;
  Ref<uiEvent> ev;
};
using cardWindow = docWindow<cardDocument>;

class ProjectCard : public pageTest::Pages {
 protected:
  testSupport::Restore<bool> unlock{generalUtils::APPfullUnlockEdit, false};
  testSupport::Restore<std::vector<Ref<qelRecord>>> shared{globTemplates::projView, {}};
  std::unique_ptr<cardWindow> one;

  ProjectCard() { globLiDB::fieldsAreStylingThemselves = true; }
  void SetUp() override {
    Pages::SetUp();
    globChars::initGlobChars();
    globLiDB::initGlobLiDB();
    globPlix::initGlobPlixStyles();
    workshopWiring::wire();
    globTROV::wire();
    one = std::make_unique<cardWindow>(1);
  }
  void TearDown() override {
    one.reset();
    Pages::TearDown();
  }
  static Ref<qelField> fieldOf(const Ref<qelRecord>& r, Integer i) {
    return cast<qelField>(r->content->getBlindly(i));
  }
  static std::vector<String> labelsOf(const Ref<qelRecord>& r) {
    std::vector<String> out;
    for (const Ref<uiSprite>& s : r->content->spList)
      if (auto f = cast<qelField>(s)) out.push_back(f->label());
    return out;
  }
};

}  // namespace projTest
