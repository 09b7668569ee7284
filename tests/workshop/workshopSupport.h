#pragma once
// The workshop's list tests: a document without window, list views of it, records of text and check
// fields made as the list pages make them, and surfaces to draw a page on and to probe.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "foundation/bGContext.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelList.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "store/ddDepot.h"
#include "study/records/globChars.h"
#include "study/records/globLiDB.h"
#include "study/records/globPlix.h"
#include "study/records/plixLiDBView.h"
#include "study/records/qelFldChoice.h"
#include "study/records/qelFldText.h"
#include "study/records/qelRecord.h"
#include "study/records/qelStack.h"
#include "workshop/booklet/plixDecoratorIndex.h"
#include "workshop/workshopWiring.h"

namespace workshopTest {

class wsDocument : public qelDocument {};

// A picture and its finder, world (0, 0) at pixel (ox, oy), zoom 1.
struct Surface {
  Surface(Integer w = 1000, Integer h = 900, double ox = 500, double oy = 450) : ox(ox), oy(oy) {
    shown = Picture::create(w, h, 32);
    found = Picture::create(w, h, 32);
    mathAndGraphics::fillWithColor(shown, Color(0xFFFFFF));
    mathAndGraphics::fillWithColor(found, Color(0xFFFFFF));
    auto ctx = make<bGContext>();
    ctx->z = 1;
    ctx->sx = ox;
    ctx->sy = oy;
    g = make<bGraphics>(shown->Graphics(), ctx);
    finder = make<bGraphics>(found->Graphics(), ctx);
  }
  Color at(double x, double y) const { return shown->Graphics()->Pixel(Integer(x + ox), Integer(y + oy)); }
  Color idAt(double x, double y) const { return found->Graphics()->Pixel(Integer(x + ox), Integer(y + oy)); }
  // The object whose identifier colour is at the world point, or nil.
  CLKIDactivable* objectAt(double x, double y) const { return finder->findColor(idAt(x, y)).get(); }
  // Pixels of the world rectangle that differ between the two surfaces.
  Integer differences(const Surface& other, double x, double y, double w, double h) const {
    Integer n = 0;
    for (Integer py = Integer(y); py < Integer(y + h); ++py)
      for (Integer px = Integer(x); px < Integer(x + w); ++px) n += at(px, py) != other.at(px, py);
    return n;
  }
  double ox, oy;
  Ref<Picture> shown, found;
  Ref<bGraphics> g, finder;
};

class Lists : public ::testing::Test {
 protected:
  Ref<wsDocument> doc;

  void SetUp() override {
    globChars::initGlobChars();
    globLiDB::initGlobLiDB();
    globPlix::initGlobPlixStyles();
    workshopWiring::wire();
    doc = qelDocument::createWindowless<wsDocument>(Integer(1));
  }
  void TearDown() override { winFactory::releaseAll(); }

  Ref<plixLiDBView> listView(const String& first, const String& palette = "zon3") {
    return plixLiDBView::create(doc->depot->asIDsystem(), first, "", palette, "");
  }
  static Ref<qelFldText> textField(const Ref<plixLiDBView>& view, const String& label, const String& value) {
    Ref<qelFldText> f = qelFldText::create();
    f->myView = view;
    f->prepareNew("", globPlix::styLabel, value, globPlix::styOthers, 0, false);
    f->setLabel(label);
    return f;
  }
  // A record of text fields (label, value), appended to the view's stack.
  static Ref<qelRecord> addRecord(const Ref<plixLiDBView>& view,
                                  const std::vector<std::pair<String, String>>& fields) {
    auto r = make<qelRecord>();
    for (const auto& [label, value] : fields) r->content->add(textField(view, label, value));
    view->newIDforObject(r);
    view->stack->content->add(r);
    r->setContainer(view->stack);
    return r;
  }
  static Ref<qelRecord> recordAt(const Ref<plixLiDBView>& view, Integer i) {
    return cast<qelRecord>(view->stack->content->getBlindly(i));
  }
  // The decorator drawn with the record unselected on paper, then selected on screen and on paper.
  struct Drawings {
    Surface plain, screen, printed;
  };
  static Drawings drawnSelectedOrNot(const Ref<plixLiDBView>& view, const Ref<qelRecord>& record) {
    Drawings d;
    view->decorator->draw(nullptr, d.plain.g, nullptr);
    record->setSelected(true);
    EXPECT_TRUE(record->selected());
    view->decorator->draw(nullptr, d.screen.g, d.screen.finder);
    view->decorator->draw(nullptr, d.printed.g, nullptr);
    return d;
  }
  // Drawn on a surface that shows the world from y -300 to y 0, only the rows that reach into it (halo
  // included) are put into the finder.
  static void expectOnlyRowsOnTheSurfaceDrawn(const Ref<plixLiDBView>& view, Integer rows) {
    Surface s(1000, 300, 500, 300);
    view->decorator->draw(nullptr, s.g, s.finder);
    for (Integer i = 0; i < rows; ++i) {
      const Ref<qelRecord> r = recordAt(view, i);
      const bool shown = r->bounds->y() - 6 <= 0;
      EXPECT_EQ(s.finder->findColor(r->activeColor(false)).get() != nullptr, shown) << i;
    }
  }
};

}  // namespace workshopTest
