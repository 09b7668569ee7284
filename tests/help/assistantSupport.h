#pragma once
// Study documents and planners whose windows carry the assistant, as start-up makes them: the help
// library over the interface pictures the build wrote, the link layer, and the assistant lent to the
// documents. Help pages come from a help text file the test writes, or are made with links in place.
// Every shared value this changes is given back.

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

#include "canvas/uiBitmap.h"
#include "canvas/uiCanvas.h"
#include "foundation/bRect.h"
#include "foundation/filePDF.h"
#include "foundation/trace.h"
#include "help/Hyper.h"
#include "help/btnHelperBoy.h"
#include "help/bulleBoy.h"
#include "help/globBulle.h"
#include "help/hyperEditor.h"
#include "helpSupport.h"
#include "hyperSupport.h"
#include "planner/plannerDocumentSupport.h"
#include "platform/Beep.h"
#include "platform/Opener.h"
#include "platform/Strings.h"
#include "support/testSupport.h"
#include "support/uiDriver.h"

namespace assistantTest {

using testSupport::Restore;

// Three pages that lead to each other: the index, the planner's page and a page on cards.
inline const std::vector<String> threePages{"I00/0/",
                                            "1/1",
                                            "Q/0/0/Help index",
                                            "P/8",
                                            "H0/0/3/C1-05/Cards",
                                            "P/8",
                                            "H0/0/3/I0-0/The planner",
                                            "",
                                            "I0-0/0/I00",
                                            "1/1",
                                            "Q/0/0/The planner",
                                            "P/8",
                                            "H0/0/3/C1-05/Cards",
                                            "",
                                            "C1-05/1/I00",
                                            "1/1",
                                            "Q/0/0/Cards",
                                            "P/8",
                                            "H0/0/3/I0-0/The planner",
                                            ""};

struct LinkRow {
  Integer mode;
  String dest;
  String text;
};

class Assistant : public plannerDocumentTest::PlannerDocuments {
 protected:
  Restore<Ref<helpCatalog>> catalog_{globBulle::bullePages};
  Restore<Integer> width_{globBulle::bulleWidthAvailable};
  Restore<Ref<bBitmap>> background_{globBulle::bulleBackgroundImage};
  Restore<Ref<bBitmap>> buttons_{globBulle::bulleBtnIndexImage};
  Restore<std::vector<String>> codes_{globBulle::allCodes};
  Restore<bool> editing_{globBulle::DEBOG_EDIT_BULLES, false};
  Restore<bool> pdfFolder_{filePDF::APPhasFolderPDF};
  testSupport::RecordedOpener opener_;
  std::optional<hyperTest::LinkLayer> links;

  Assistant() {
    qelDocument::helperBoyMaker = nullptr;
    plixDocument::startTalking = nullptr;
    trace::PUTTRACEOFF = true;
  }
  void SetUp() override {
    PlannerDocuments::SetUp();
    links.emplace();
    globBulle::initBulleLibrary();
    Hyper::wire();
    Beep::resetCount();
  }
  void TearDown() override {
    if (Ref<hyperEditor> w = globBulle::existingHyperEditor()) w->Close();
    PlannerDocuments::TearDown();
    links.reset();
  }

  static Ref<btnHelperBoy> boyOf(const Ref<qelDocument>& d) { return cast<btnHelperBoy>(d->helperBoy); }
  static Ref<bulleBoy> bubbleOf(const Ref<qelDocument>& d) {
    Ref<btnHelperBoy> boy = boyOf(d);
    return boy ? boy->bulle : nullptr;
  }
  // The help text file of the edition in the application folder, its lines ended by CR.
  void writeHelpFile(const std::vector<String>& lines) {
    testSupport::writeBytes(appFolder()->Child(generalUtils::MU("helpFile")), helpTest::crLines(lines));
  }
  // A page of one paragraph per row: the link runs in the page's text, registered in the catalog.
  static Ref<hyperPresenter> linkPage(const String& code, const String& index,
                                      const std::vector<LinkRow>& rows, Integer extraLines = 0) {
    Ref<helpCatalog> c = globBulle::bullePages;
    Ref<hyperPresenter> page = c->pageNew(code, 0, index);
    page->defaultStyle(c->ps[1], c->ts[1]);
    for (const LinkRow& r : rows) {
      const Integer i = page->addPrep(c->ps[1]);
      page->addQuickTxt(i, make<hyperString>(r.mode, r.dest, r.text, c->ts[2]));
    }
    for (Integer n = 0; n < extraLines; ++n) page->addQuick("line " + Str(n), c->ps[1], c->ts[1]);
    page->setWrap(true);
    page->setWidth(globBulle::bulleWidthAvailable);
    page->recalcWrapOrWidth();
    c->pageSet(code, page);
    return page;
  }
  // The run of the page shown whose text is that, or nil.
  static Ref<hyperString> runOf(const Ref<bulleBoy>& b, const String& text) {
    if (!b || !b->helpPresenter || !b->helpPresenter->txtPres) return nullptr;
    for (const auto& p : b->helpPresenter->txtPres->chops)
      for (const auto& run : p->tString)
        if (auto link = cast<hyperString>(run); link && link->tData() == text) return link;
    return nullptr;
  }
  // The centre of a run as last drawn, in canvas pixels (the bubble draws in canvas pixels).
  static std::pair<Integer, Integer> centreOf(const Ref<hyperString>& run) {
    EXPECT_TRUE(run && run->zone && !run->zone->undefined());
    if (!run || !run->zone) return {0, 0};
    return {Integer(run->zone->centerX()), Integer(run->zone->centerY())};
  }
  // Presses on the character and releases on it: the click that opens or closes the bubble.
  static void clickCharacter(uiDriver::Driver& driver, const Ref<qelDocument>& d) {
    driver.redraw();
    Ref<btnHelperBoy> boy = boyOf(d);
    ASSERT_TRUE(boy && boy->icon[0]);
    const Ref<uiBitmap>& pic = boy->icon[boy->talking && boy->icon[1] ? 1 : 0];
    const Integer sx = boy->bulle->locLast->xi(), sy = boy->bulle->locLast->yi();
    driver.click(sx + pic->left() + pic->width() / 2, sy + pic->top() + pic->height() / 2);
    driver.redraw();
  }
};

}  // namespace assistantTest
