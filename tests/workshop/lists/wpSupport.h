#pragma once
// The checklist page's tests: a page in a document window's canvas, its template rebuilt for each test.

#include <gtest/gtest.h>

#include <vector>

#include "canvas/uiList.h"
#include "framework/objects/qelList.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupText.h"
#include "study/pages/globTemplates.h"
#include "study/records/recordsSupport.h"
#include "workshop/booklet/plixWPdecorator.h"
#include "workshop/lists/plixWPstep.h"
#include "workshop/lists/plixWPview.h"

namespace wpTest {

class Checklist : public recordsTest::Fields {
 protected:
  testSupport::Restore<std::vector<Ref<qelRecord>>> shared{globTemplates::WPView, {}};
  Ref<plixWPview> page;

  void SetUp() override {
    Fields::SetUp();
    page = newPage();
  }
  Ref<plixWPview> newPage() {
    Ref<plixWPview> p = plixWPview::create(doc->depot->asIDsystem());
    view = p;
    canvas->theWorld = p;
    return p;
  }
  Ref<qelRecord> task(Integer i) const { return cast<qelRecord>(page->stack->content->getBlindly(i)); }
  Ref<plixWPdecorator> table() const { return cast<plixWPdecorator>(page->stkDecorator); }
  Ref<plixWPstep> step(Integer k) const { return cast<plixWPstep>(table()->steps[size_t(k)]); }
  // The task menu's item of that position (0-based).
  Ref<menuPopupText> menuItem(Integer i) const {
    return cast<menuPopupText>(page->menuTask->items->spList[size_t(i)]);
  }
};

}  // namespace wpTest
