#pragma once
// The booklet tests: a workshop document in a window whose manuscript page holds the story text, and its
// booklet page made on the document's "PLIX_LAYOUT_VIEW" record as the document's linking makes it. The
// paper is US letter at 96 dots per inch (816 x 1056 layout units) with a quarter-inch unprintable band.
// The phase machine is driven frame by frame: the frame's step, then a draw.

#include <gtest/gtest.h>

#include <vector>

#include "foundation/bGContext.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "platform/ListBox.h"
#include "platform/Picture.h"
#include "platform/Printer.h"
#include "store/pPlainString.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"
#include "text/paragObj.h"
#include "workshop/booklet/layoutPage.h"
#include "workshop/booklet/layoutSheet.h"
#include "workshop/booklet/plixLayoutView.h"
#include "workshop/manuscript/editSupport.h"

namespace bookletTest {

inline Ref<PrinterSetup> letterSetup() {
  return PrinterSetup::withValues(96, 96, 768, 1008, 816, 1056, -24, -24);
}

// The developer trace lines written while it lives.
struct Traces {
  Traces() : list(make<ListBox>()), keep(trace::putplace, list), on(trace::PUTTRACEOFF, false) {}
  bool has(const String& line) const { return find(line, false); }
  bool hasPart(const String& part) const { return find(part, true); }
  bool find(const String& text, bool part) const {
    for (Integer i = 0; i < list->RowCount(); ++i)
      if (part ? list->List(i).find(text) != String::npos : list->List(i) == text) return true;
    return false;
  }
  Ref<ListBox> list;
  testSupport::Restore<Ref<ListBox>> keep;
  testSupport::Restore<bool> on;
};

class Booklet : public editTest::Edit {
 protected:
  Ref<plixLayoutView> booklet;

  void SetUp() override {
    Edit::SetUp();
    booklet = newBooklet();
  }
  Ref<plixLayoutView> newBooklet() {
    Ref<plixLayoutView> b = plixLayoutView::create(workshop->getMeThisID("PLIX_LAYOUT_VIEW"));
    b->width = 400;
    b->height = 300;
    workshop->layoutView = b;
    return b;
  }
  // The booklet becomes the canvas's page and is entered.
  void enter() {
    view = booklet;
    canvas->theWorld = booklet;
    booklet->viewEntering(ev);
  }
  void leave() {
    booklet->viewLeaving(ev);
    view = edit;
    canvas->theWorld = edit;
  }
  void givePrinter() { booklet->printerSettings = letterSetup(); }
  // One animation frame: the frame step runs, then the page is drawn.
  void frame() {
    booklet->nextFrame(ev);
    Ref<Picture> pic = Picture::create(400, 300, 32);
    auto g = make<bGraphics>(pic->Graphics(), booklet->ctx);
    booklet->draw(ev, g, nullptr);
  }
  // Frames until the layout is idle again; the number of frames it took.
  Integer runLayout(Integer limit = 20) {
    Integer n = 0;
    do {
      frame();
      ++n;
    } while (booklet->phase != 1 && n < limit);
    return n;
  }
  // Entered with a letter page setup and laid out to the end.
  void enterAndLayOut() {
    givePrinter();
    enter();
    runLayout();
  }
  // Pages added without layout, of the given styles.
  std::vector<Ref<layoutPage>> addPages(const std::vector<Integer>& styles) {
    std::vector<Ref<layoutPage>> out;
    for (Integer s : styles) {
      Ref<layoutPage> p = booklet->gimmeFreshPage();
      p->layStyle = s;
      out.push_back(p);
    }
    return out;
  }
  // The height of one line of body text at the page width, as the booklet lays it out.
  double bodyLineHeight() {
    Ref<textPresenter> t = text()->clone();
    t->ctx = booklet->ctx;
    t->setWrapAndWidth(booklet->infoLayout->pageWidth > 0 ? booklet->infoLayout->pageWidth : 624, true);
    t->recalcWrapOrWidth(true);
    return t->height;
  }
  // Paragraphs of body text, each one line ("Line n").
  static String lines(Integer from, Integer count) {
    String s;
    for (Integer i = 0; i < count; ++i) s += (i ? "\r" : "") + String("Line ") + Str(from + i);
    return s;
  }
  // The paragraph becomes a chapter heading through the manuscript's own style command.
  void makeChapter(Integer paragraph) {
    Integer start = 1;
    // A paragraph's length counts its separator.
    for (Integer i = 0; i < paragraph; ++i) start += text()->chops[size_t(i)]->length();
    focusText();
    select(start, start);
    page()->styleApplySpecial(ev, 2);
  }
  static Ref<Picture> solidPicture(Integer w, Integer h, Color c) {
    Ref<Picture> p = Picture::create(w, h, 32);
    mathAndGraphics::fillWithColor(p, c);
    return p;
  }
};

}  // namespace bookletTest
