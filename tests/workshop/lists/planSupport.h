#pragma once
// The story plan's tests: a plan page in a document window's canvas, the plan settings and the
// elastickers' measures of start-up, and helpers to add, find and read plan items.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "canvas/theTools.h"
#include "canvas/uiEvent.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelNote.h"
#include "framework/objects/qelTextObjectPart.h"
#include "study/records/globElastikers.h"
#include "study/records/recordsSupport.h"
#include "text/textPresenter.h"
#include "workshop/draw/globPlan.h"
#include "workshop/lists/plixElastiPlan.h"
#include "workshop/lists/plixPlan.h"
#include "workshop/lists/plixPlanView.h"

namespace planTest {

class Plan : public recordsTest::Fields {
 protected:
  Ref<uiSprite> select = make<uiSprite>();
  Ref<uiSprite> text = make<uiSprite>();
  Ref<plixPlanView> page;

  Plan() {
    theTools::theToolSelecting = select;
    theTools::theToolEditing = text;
  }
  void SetUp() override {
    Fields::SetUp();
    theTools::registerTool(select, "");
    theTools::registerTool(text, "");
    globElastikers::initGlobElastickers();
    globPlan::initGlobPlan();
    page = newPage(doc->depot->asIDsystem());
  }
  Ref<plixPlanView> newPage(const Ref<ddID>& id) {
    Ref<plixPlanView> p = plixPlanView::create(id);
    view = p;
    canvas->theWorld = p;
    return p;
  }
  // A numbered item at the point, inserted as the page inserts a new one but without undo.
  Ref<plixElastiPlan> item(double x, double y = -60, const String& text = "") {
    Ref<plixElastiPlan> it = page->newElasPlanObject(ev, x, y);
    if (!text.empty()) it->myEditor->src->becomesWith(text, nullptr);
    page->contentObjectInsert(it, -1);
    page->sortElastiPlan();
    return it;
  }
  Ref<plixElastiPlan> itemAt(Integer i) const {
    return cast<plixElastiPlan>(page->content().objects()->getBlindly(i));
  }
  // The labels of the numbered items in plan order.
  std::vector<String> labelsInOrder() const {
    std::vector<String> out;
    for (Integer k = 0; k < Integer(page->elasINDEX.size()); ++k)
      if (Ref<plixElastiPlan> it = itemAt(page->elasticK(k)); it && !it->quiet) out.push_back(it->number);
    return out;
  }
  // The event of a press at the world point (the canvas shows the world with its origin at pixel 0, 0).
  Ref<uiEvent> pressAt(double x, double y) {
    auto e = make<uiEvent>(canvas);
    e->mousex = x;
    e->mousey = y;
    return e;
  }
};

}  // namespace planTest
