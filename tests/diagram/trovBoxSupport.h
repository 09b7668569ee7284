#pragma once
// Diagram boxes of the tests: a diagram page in a windowless document whose link re-placing is recorded,
// boxes made and bound as the page makes them, their text written, and records saved and read back.

#include <gtest/gtest.h>

#include <vector>

#include "diagram/shapes/globTopoStyle.h"
#include "diagram/trovBox.h"
#include "diagram/trovTopoView.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/pageSupport.h"
#include "store/ddStuff.h"
#include "store/storedValueSupport.h"
#include "study/records/globElastikers.h"
#include "text/textPresenter.h"

namespace boxTest {

// A diagram page that records each request to re-place the links of a box.
class RecordingTopo : public trovTopoView {
 public:
  struct Call {
    trovBox* box;
    bool relink;
  };
  std::vector<Call> calls;
  // Stands for the style panel being open in the window.
  bool panelShown = false;
  // Whether each request is also carried out, as on the page itself.
  bool placesLinks = false;
  void adjustBoxLinkPos(const Ref<trovBox>& box, bool relink) override {
    calls.push_back({box.get(), relink});
    if (placesLinks) trovTopoView::adjustBoxLinkPos(box, relink);
  }
  bool stylePanelShown(const Ref<uiEvent>&) override { return panelShown; }
  // The objects of every selection put back, added up.
  size_t reselected = 0;
  void selectReplace(const Ref<qelList>& list) override {
    if (list) reselected += list->spList.size();
    trovTopoView::selectReplace(list);
  }
};

class Boxes : public pageTest::Pages {
 protected:
  storedValues::Factories factories;
  testSupport::Restore<Ref<someParams>> elastikers{globElastikers::sty};
  Ref<RecordingTopo> topo;

  void SetUp() override {
    Pages::SetUp();
    globElastikers::initGlobElastickers();
    topo = qelView::createKind<RecordingTopo>(doc->depot->asIDsystem());
    canvas->theWorld = topo;
  }

  // A new box at the centre, bound to a new record, as the page places one.
  Ref<trovBox> place(double x, double y, const String& style = "rect") {
    Ref<trovBox> box = trovBox::create(topo, "rect");
    topo->newIDforObject(box);
    box->moveTo(x, y);
    if (!sameText(style, "rect")) {
      box->changeBoxStyle(style);
      box->recalcIntern();
    }
    topo->calls.clear();
    return box;
  }
  // A box bound to a record filled beforehand: what the page does for a box read from a file.
  Ref<trovBox> open(const Ref<ddStuff>& record) {
    Ref<trovBox> box = trovBox::create(topo, "rect");
    box->pSTUFF(record);
    return box;
  }
  // A fresh record of the document's store, with its class code.
  Ref<ddStuff> record() {
    auto bag = make<ddStuff>();
    bag->setGather(doc->depot->asIDsystem());
    bag->setAt("CLASS", Variant(make<pClassID>("TBOX")));
    return bag;
  }
  // Replaces the text, lays it out and tells the box as its text part does.
  static void write(const Ref<trovBox>& box, const String& text, const Ref<uiEvent>& ev) {
    Ref<textPresenter> t = box->myEditor->src;
    t->paste(1, t->length(), text, nullptr);
    box->myEditor->recalcIntern();
    box->internalChange(ev, Variant(Ref<Object>(box->myEditor)));
  }
  // The box's record as the file written now reads it back.
  Ref<ddStuff> savedRecord(const Ref<trovBox>& box) {
    Ref<ddDepot> reopened = storedValues::storeOf(storedValues::fileOf(doc->depot));
    if (!reopened) return nullptr;
    Ref<ddID> same = reopened->toID(Variant(box->pID()->no));
    if (!same) return nullptr;
    auto bag = make<ddStuff>();
    bag->setGather(same);
    return bag;
  }
  // The box read back from the file written now.
  Ref<trovBox> reopen(const Ref<trovBox>& box) {
    Ref<ddStuff> bag = savedRecord(box);
    return bag ? open(bag) : nullptr;
  }
};

inline void expectPoint(const Ref<bPoint>& p, double x, double y) {
  ASSERT_TRUE(p);
  EXPECT_DOUBLE_EQ(p->x, x);
  EXPECT_DOUBLE_EQ(p->y, y);
}

}  // namespace boxTest
