/*
 * Asks the pupil which pages to print and turns the choice into a list of views. askUser takes the
 * document from the bag, loadPanel resets the choices, and the base class's askUser runs the
 * showing. Commands arrive at actionSpecific, which settles the radios and calls updatePanel to
 * build the list afresh, so the list matches the buttons without any step at confirmation.
 * savePanel then writes it into the caller's bag. The document and the bag are members only while
 * a showing lasts, and updatePanel yields an empty list without a document.
 */
#include "dialogs/dialogPrintPreview.h"

#include <algorithm>

#include "canvas/btnGroup.h"
#include "canvas/btnJumbo.h"
#include "canvas/btnRadioCheck.h"
#include "canvas/uiBitmap.h"
#include "canvas/uiCanvas.h"
#include "dialogs/qelDialogWindow.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "framework/documents/printManager.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "platform/Strings.h"
#include "study/document/globTROV.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"

using generalUtils::MU;

Ref<dialogPrintPreview> dialogPrintPreview::create() {
  Ref<dialogPrintPreview> d = make<dialogPrintPreview>();
  // Made before the panel is constructed, so that the list is never nil in a dialog made here,
  // even before the first updatePanel.
  d->views = make<viewArray>();
  d->constructDialog(MU("dialogPrintPreview"));
  return d;
}

void dialogPrintPreview::constructGridlines() {
  // The base's values come first, so that the three sizes below replace them.
  dialogControler::constructGridlines();
  winWidth = 420;
  winHeight = 210;
  margHeaderH = 64;
}

// The print button's group has to come before the page-setup group: addOKgroup measures
// margActionW, and addPreviewGroup places its button to the right of that width.
void dialogPrintPreview::constructPanel() {
  addSettingsGroup();
  addOKgroup();
  addPreviewGroup();
  addCancelGroup();
}

void dialogPrintPreview::addSettingsGroup() {
  auto group = make<btnGroup>(2, 8, 1, 1);
  group->setMarges(margBorderW, margBorderTop + margHeaderH);
  Ref<dialogPrintPreview> me = selfRef(this);
  for (size_t k = 0; k < radioWhichPages.size(); ++k) {
    // The position k is both the end of the button's name (PradioPg0 to PradioPg2) and the code
    // updatePanel tests: 0 the current page, 1 the current index, 2 all pages. Reordering the
    // radios changes what they print.
    radioWhichPages[k] = make<btnRadioCheck>(me, MU("PradioPg" + Str(Integer(k))), "litRound", "ico radio",
                                             true, nullptr, false);
    group->addButton(radioWhichPages[k], true);
    group->newLine(0);
  }
  group->newLine(16);
  chkIndex =
      make<btnRadioCheck>(me, MU("PCHK2"), "little", "ico checked 0", "ico checked 1", 106, false, nullptr);
  group->addButton(chkIndex, true);
  group->newLine(0);
  add(group);
  settingsGroup_ = group;
}

void dialogPrintPreview::addOKgroup() {
  auto print = make<btnJumbo>(selfRef(this), MU("LAYBTNprint"), "ico PRINT2", "JumbOK+", 9);
  print->doThisPlease = "OK";
  defaultOKbtn = print;
  auto group = make<btnGroup>(10, 10, 3, 3);
  group->setMarges(margBorderW, margBorderH);
  group->addButton(print, true);
  group->newLine(0);
  margActionW = group->width();
  add(group);
}

void dialogPrintPreview::addPreviewGroup() {
  btnPageSetup = make<btnJumbo>(selfRef(this), MU("LAYBTNsetup"), "ico PRINTSETUP");
  auto group = make<btnGroup>(0, 0, 3, 3);
  group->setMarges(margBorderW + margActionW + 10, margBorderH);
  group->addButton(btnPageSetup, true);
  group->newLine(0);
  add(group);
}

Ref<someParams> dialogPrintPreview::askUser(const Ref<uiEvent>& ev, const Ref<someParams>& params) {
  if (!params) return params;
  doc = params->HasKey("Doc") ? params->Value("Doc").objectAs<qelDocument>() : nullptr;
  if (!doc) {
    params->setValue("OK", false);
    trace::beepError();
    return params;
  }
  // Set before the showing because savePanel writes nothing without it. It is the same bag as
  // params, so returning params at the end returns the answers.
  keptTransit = params;
  loadPanel(ev);
  dialogControler::askUser(ev, keptTransit);
  savePanel(ev);
  // The dialog outlives the showing, so it lets go of the bag and the document here.
  keptTransit = nullptr;
  doc = nullptr;
  return params;
}

void dialogPrintPreview::loadPanel(const Ref<uiEvent>& ev) {
  // The box and the radios are set before updatePanel, which reads both to build the first list.
  if (chkIndex) chkIndex->state = 1;
  setRadioSelected(radioWhichPages, 0);
  updatePanel(ev);
}

void dialogPrintPreview::savePanel(const Ref<uiEvent>&) {
  if (!keptTransit) return;
  keptTransit->setValue("views", Ref<Object>(views));
  keptTransit->setValue("nCols", Integer(1));
  keptTransit->setValue("nLines", Integer(1));
}

namespace {
// The innermost index of the tree holding the page, searched depth first; nil when the page is not in it.
Ref<trovGroupView> indexHolding(const Ref<trovGroupView>& index, const Ref<qelView>& page, Integer depth) {
  // Indexes nest only as deep as a pupil makes them; a damaged store could loop.
  if (!index || depth > 256) return nullptr;
  // Only the top index can match here. A nested index that is itself the current page is met first
  // as an entry of its parent, and the parent is returned.
  if (index == page) return index;
  for (const auto& entry : index->content().objects()->spList) {
    auto object = cast<trovViewObject>(entry);
    if (!object || !object->cocoonedView) continue;
    // The entry is compared before it is searched. With page P inside index A inside the top, the
    // top finds that A is not P and descends; A then meets P among its entries and returns itself.
    if (object->cocoonedView == page) return index;
    if (auto sub = cast<trovGroupView>(object->cocoonedView))
      if (Ref<trovGroupView> found = indexHolding(sub, page, depth + 1)) return found;
  }
  return nullptr;
}
}  // namespace

// Searches from the content index down. Without a window, a current page or a match the content
// index itself is the answer; the result is nil when the document offers no study pages, so
// callers must test it.
Ref<trovGroupView> dialogPrintPreview::currentIndex() {
  auto* pages = dynamic_cast<globTROV::studyPagesABLE*>(doc.get());
  Ref<trovGroupView> top = pages ? pages->studyContentIndex() : nullptr;
  Ref<qelDocWindow> window = doc ? doc->theWindow() : nullptr;
  Ref<qelView> page = window ? window->theView() : nullptr;
  Ref<trovGroupView> found = page ? indexHolding(top, page, 0) : nullptr;
  return found ? found : top;
}

void dialogPrintPreview::updatePanel(const Ref<uiEvent>&) {
  const Integer k = getRadioSelected(radioWhichPages, 0);
  // Dimming leaves the box's state alone, so the pupil's tick counts again when another range is
  // chosen. The current-page case does not look at it.
  if (chkIndex) chkIndex->inactif = k == 0;
  const bool withIndexes = chkIndex && chkIndex->state != 0;
  // A new array rather than a cleared one: savePanel hands the array itself to the caller, and
  // emptying it at the next showing would empty an answer already given.
  views = make<viewArray>();
  if (!doc) return;
  if (k == 0) {
    Ref<qelDocWindow> window = doc->theWindow();
    Ref<qelView> page = window ? window->theView() : nullptr;
    // The quiz page is never printed.
    if (page && !(globTROV::isQuizPage && globTROV::isQuizPage(page))) views->views.push_back(page);
  } else if (k == 1) {
    if (Ref<trovGroupView> index = currentIndex())
      globTROV::fillViewList(nullptr, index, views->views, withIndexes, false);
  } else {
    auto* pages = dynamic_cast<globTROV::studyPagesABLE*>(doc.get());
    if (Ref<trovGroupView> top = pages ? pages->studyContentIndex() : nullptr)
      globTROV::fillViewList(nullptr, top, views->views, withIndexes, false);
  }
}

// The page-setup button redraws only when the setup reports success, the indexes box goes straight
// to the update, and a radio is selected first. Any other sender is ignored.
void dialogPrintPreview::actionSpecific(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const String&) {
  if (!sender) return;
  if (sender == btnPageSetup) {
    if (!winFactory::printMachine()->paperSetup(ev, doc)) return;
  } else if (sender != chkIndex) {
    auto it = std::find(radioWhichPages.begin(), radioWhichPages.end(), sender);
    if (it == radioWhichPages.end()) return;
    setRadioSelected(radioWhichPages, Integer(it - radioWhichPages.begin()));
  }
  updatePanel(ev);
  // A command may come without an event record (a script, a menu): the dialog's own canvas redraws then.
  if (ev)
    mustRedraw(ev, 0);
  else if (Ref<uiCanvas> canvas = dlogWin ? dlogWin->dialogCanvas() : nullptr)
    canvas->pleaseRedraw(0);
}

// Reads the group and repairs it in one pass. With states 0, 1, 1 the last one wins: 2 is returned
// and radio 1 is switched off. With none on, a default of 7 is clamped to 2 and that radio is
// switched on.
Integer dialogPrintPreview::getRadioSelected(const std::array<Ref<btnRadioCheck>, 3>& radios,
                                             Integer byDefault) {
  Integer chosen = -1;
  for (size_t i = 0; i < radios.size(); ++i)
    if (radios[i] && radios[i]->state == 1) chosen = Integer(i);
  if (chosen < 0) chosen = std::clamp<Integer>(byDefault, 0, Integer(radios.size()) - 1);
  setRadioSelected(radios, chosen);
  return chosen;
}

void dialogPrintPreview::setRadioSelected(const std::array<Ref<btnRadioCheck>, 3>& radios, Integer index) {
  // An index outside the group selects the nearest end, -1 giving 0 and 5 giving 2, so that one
  // radio is still on.
  index = std::clamp<Integer>(index, 0, Integer(radios.size()) - 1);
  for (size_t i = 0; i < radios.size(); ++i)
    if (radios[i]) radios[i]->state = Integer(i) == index ? 1 : 0;
}

void dialogPrintPreview::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                              const Ref<bGraphics>& finder) {
  dialogControler::draw(ev, view, finder);
  // A dimmed button draws its face without its mark; the box's mark goes over the face.
  if (!view || !chkIndex || !chkIndex->inactif || !settingsGroup_ || !settingsGroup_->BGV) return;
  // Drawn as the group drew the box, in its place within the group.
  if (const Ref<uiBitmap>& mark = chkIndex->icon[chkIndex->state == 0 ? 0 : 1])
    mark->draw(ev, settingsGroup_->BGV, nullptr, nullptr);
}

void dialogPrintPreview::adaptWindowResized(const Ref<bRect>& bounds) {
  fitCentreToWindow(bounds);
}
