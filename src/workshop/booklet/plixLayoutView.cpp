/*
 * Builds the booklet layout page and connects its list of pages to storage, selection and paper
 * setup. constructLayout checks the stored settings, creates the controls and drawing surfaces and
 * then enters the first phase; viewEntering starts from that phase again once covers and text are
 * prepared. The pages are the view's ordinary content objects, reached by index through the small
 * page methods. Changes of paper, selection or content end in a recalculation, an updated page
 * number or a change of phase.
 */
#include "workshop/booklet/plixLayoutView.h"

#include <cmath>

#include "canvas/btnSprite.h"
#include "canvas/printUtils.h"
#include "canvas/theTools.h"
#include "canvas/uiBitmap.h"
#include "canvas/uiBitmapLibrary.h"
#include "canvas/uiButton.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiField.h"
#include "foundation/bGContext.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/objects/qelList.h"
#include "graphics/bGraphics.h"
#include "platform/Printer.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/ddDepot.h"
#include "store/ddID.h"
#include "store/pClassID.h"
#include "store/pLayoutInfo.h"
#include "study/document/plixDocument.h"
#include "study/document/workshopPages.h"
#include "study/records/globPlix.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"
#include "workshop/booklet/layoutPage.h"
#include "workshop/booklet/layoutSheet.h"
#include "workshop/lists/storedContent.h"

namespace {

// Settings that paperInfo.prepare and preparePage can work with: a resolution to divide by and sizes
// that are numbers. A stored value that is not (a damaged file) gives way to the defaults.
bool layoutSettingsUsable(const layoutInfo& info) {
  // Infinity and NaN fail the first test, zero and negative values the second. The other settings
  // need only be finite, and an empty list passes.
  if (!std::isfinite(info.editingRes) || !(info.editingRes > 0)) return false;
  auto finite = [](const std::vector<double>& values) {
    for (double v : values)
      if (!std::isfinite(v)) return false;
    return true;
  };
  return finite(info.margHoriz) && finite(info.margVerti) && finite(info.pageHeight) &&
         std::isfinite(info.pageWidth) && std::isfinite(info.margBetween) && std::isfinite(info.fontScale) &&
         std::isfinite(info.paperPageWidth) && std::isfinite(info.paperPageHeight);
}

}  // namespace

Ref<plixLayoutView> plixLayoutView::create(const Ref<ddID>& id) {
  auto v = make<plixLayoutView>();
  v->construct(id);
  // constructLayout uses stuff without creating it, so construct has to run first.
  v->constructLayout();
  return v;
}

void plixLayoutView::constructLayout() {
  backgroundColor = globPlix::tableColor;
  autoCentered = true;
  // A stored setup text that does not read back as a setup is no setup: the page asks for one.
  if (printerSettings && printerSettingsSaved &&
      printerSettings->SetupString() != printerSettingsSaved->text) {
    trace::put("plixLayoutView: the saved page setup cannot be read; none is used");
    printerSettings = nullptr;
  }
  infoPaper = make<paperInfo>();
  Ref<pLayoutInfo> stored = stuff->at("LAYOUTINFO").objectAs<pLayoutInfo>();
  // The order matters: the values are examined only once the object exists and has been read
  // whole. Having no stored settings at all is normal and leaves no trace line.
  if (!stored || !stored->readWhole() || !layoutSettingsUsable(*stored)) {
    if (stored)
      trace::put("plixLayoutView: the stored layout settings are damaged; the defaults replace them");
    stored = make<pLayoutInfo>(96);
    // The defaults also take the place of the entry in stuff, so a damaged one is not met again
    // there.
    stuff->setAt("LAYOUTINFO", stored);
  }
  infoLayout = stored;
  textPointer = make<textLocator>();
  Ref<ActionnABLE> me = selfRef(this);
  btnScreenNext = make<uiButton>();
  btnScreenNext->resp = me;
  btnScreenPrev = make<uiButton>();
  btnScreenPrev->resp = me;
  // Entry 0 goes back and entry 1 goes forward; each sprite answers to its button, and both
  // buttons answer to this view.
  btnScreenNice[0] = make<btnSprite>(Ref<ActionnABLE>(btnScreenPrev), "tool", false);
  btnScreenNice[1] = make<btnSprite>(Ref<ActionnABLE>(btnScreenNext), "tool", false);
  for (size_t i = 0; i < 3; ++i) {
    // The names count from 1, so entry 0 holds "ico layout1" and entry 2 "ico layout3".
    icoLayout[i] = uiBitmapLibrary::getAppBmp("ico layout" + Str(Integer(i) + 1));
    icoHereLayout[i] = uiBitmapLibrary::getAppBmp("here layout" + Str(Integer(i) + 1));
  }
  fond = make<uiBitmap>("fond marqrela", make<bPoint>(0, 0), 0);
  panCtx = make<bGContext>();
  panCtx->z = 1.0;
  BVG = make<bGraphics>();
  BFG = make<bGraphics>();
  // Both surfaces use the one context, so a change to panCtx applies to both and their coordinates
  // stay in step.
  BVG->useContext(panCtx);
  BFG->useContext(panCtx);
  hTop = 0;
  hBot = 81;
  ConstruNAV();
  ConstruS0();
  ConstruS1();
  ConstruS2();
  // Comes last so that the phase finds the settings, surfaces and controls made above. The event
  // is null here and in contentPostProcessing, so changePhase has to accept that.
  changePhase(nullptr, 0, 0);
}

void plixLayoutView::loadContent() {
  for (const storedObject& s : readStoredObjects(selfRef(this))) {
    // The object takes in its stored values before it joins the content. The test that follows
    // keeps an object already in the list from being added twice.
    s.obj->pSTUFF(s.bag);
    if (content().objects()->has(s.obj) < 0) content().objects()->add(s.obj);
  }
}

Ref<qelObject> plixLayoutView::newAnyObject(const Ref<pClassID>& code) {
  // "layP" has to match the class name under which layoutPage is stored, or saved pages would not
  // be recreated. Any other code, or none, gives null.
  if (code && sameText(code->k4, "layP")) return layoutPage::create(selfRef(this));
  return nullptr;
}

void plixLayoutView::paperSetup(const Ref<uiEvent>& ev) {
  paperSetupInternal(ev);
  if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr) canvas->clearFinder();
  if (printerSettings) printUtils::dump(printerSettings);
  // The zoom and paper layout are recalculated before the redraw is requested, so that it shows
  // the new paper.
  recalcZoomPaperLayout(ev);
  mustRedraw(ev, 3);
}

void plixLayoutView::viewEntering(const Ref<uiEvent>& ev) {
  lastTool = theTools::theToolSelecting;
  plixView::viewEntering(ev);
  prepareCovers(ev);
  P00_textInit(ev);
  changePhase(ev, 0, 0);
}

void plixLayoutView::viewLeaving(const Ref<uiEvent>& ev) {
  plixView::viewLeaving(ev);
  textFormated = nullptr;
}

// Gives the last index, not the number of pages: 7 for eight pages, and -1 for none or when there
// is no list. Loops therefore run up to and including this value.
Integer plixLayoutView::pagesCount() const {
  return content().objects() ? content().objects()->uBound() : -1;
}

// The index is not tested, so callers stay within 0 to pagesCount(). An object that is not a
// layoutPage gives null.
Ref<layoutPage> plixLayoutView::pages(Integer index) const {
  return cast<layoutPage>(content().objects()->getBlindly(index));
}

void plixLayoutView::pagesAppend(const Ref<layoutPage>& page) {
  content().objects()->addBlindly(page);
}

// Page indexes held elsewhere, such as those in a layoutSheet, are not adjusted here.
void plixLayoutView::pagesRemove(Integer index) {
  content().objects()->removeBlindly(index);
}

// The index of the first selected object, or a negative value when nothing is selected or the
// object is not in the content list.
Integer plixLayoutView::workPage() const {
  if (!content().selection || content().selection->uBound() < 0) return -1;
  return content().objects()->has(content().selection->getBlindly(0));
}

void plixLayoutView::updateNoPage(const Ref<qelObject>& obj) {
  const Integer i = obj ? content().objects()->has(obj) : -1;
  // The field counts from 1, so index 4 shows as 5. A null or unlisted object leaves the number as
  // it was.
  if (i >= 0 && s1_noPage) s1_noPage->changeSrcData(Str(i + 1));
}

void plixLayoutView::selectAdd(const Ref<qelObject>& obj) {
  trace::put("plixLayoutView.selectADD()");
  plixView::selectAdd(obj);
  updateNoPage(obj);
  justSelectedByTool = obj;
}

void plixLayoutView::selectAddAlone(const Ref<qelObject>& obj) {
  trace::put("plixLayoutView.selectAddALONE()");
  plixView::selectAddAlone(obj);
  updateNoPage(obj);
  justSelectedByTool = obj;
}

// Whatever objects were processed, the view goes to phase 2; both arguments are ignored.
void plixLayoutView::contentPostProcessing(const std::vector<Ref<qelObject>>&, bool) {
  changePhase(nullptr, 2, 2);
}

// Returns the object it was given, so asking for the next one never moves to another page.
Ref<qelObject> plixLayoutView::getNextObject(const Ref<uiEvent>&, const Ref<qelObject>& obj) {
  return obj;
}
