// What the controls of the strip, the page-number field, the page-style button, the keys and a double
// click on a page ask of the booklet page. Until the page has a printer setup, only the paper setup (its
// button and the key "p") is taken; everything else beeps and changes nothing.

#include "canvas/btnJumbo.h"
#include "canvas/btnRadioCheck.h"
#include "canvas/btnTool.h"
#include "canvas/uiButton.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/bClipboard.h"
#include "editing/uiEditUtils.h"
#include "editing/uiField.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "framework/objects/qelList.h"
#include "platform/Printer.h"
#include "platform/Strings.h"
#include "workshop/booklet/btnStylePanel.h"
#include "workshop/booklet/layoutPage.h"
#include "workshop/booklet/plixLayoutView.h"

namespace {

// A sender that is not a uiButton counts as unticked, as does state 0.
bool layCmdTicked(const Ref<uiSprite>& sender) {
  auto b = cast<uiButton>(sender);
  return b && b->state != 0;
}

// The one selected object, when it is a page with a picture area.
Ref<layoutPage> layCmdPicturePage(const plixLayoutView& view) {
  // uBound gives the last index, so only 0 stands for exactly one selected object.
  if (!view.content().selection || view.content().selection->uBound() != 0) return nullptr;
  Ref<layoutPage> p = view.selectedPage();
  // Style 0 has no picture area, so a page of that style gives null, as does a selected object
  // that is no page.
  return p && p->layStyle > 0 ? p : nullptr;
}

}  // namespace

// The sender decides what happens, the command value being handed on unread. A page is recognised
// by its class and selected through curNo, the two screen buttons by identity, and any other
// sender goes to action_specific.
void plixLayoutView::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) {
  if (Ref<layoutPage> page = cast<layoutPage>(sender)) {
    if (!printerSettings) return trace::beepError();
    selectPage(ev, page->curNo);
    return;
  }
  if (sender && sender == Ref<uiSprite>(btnScreenNext)) {
    if (!printerSettings) return trace::beepError();
    ++workScreen;
    mustRedraw(ev, 0);
    return;
  }
  if (sender && sender == Ref<uiSprite>(btnScreenPrev)) {
    if (!printerSettings) return trace::beepError();
    --workScreen;
    mustRedraw(ev, 0);
    return;
  }
  action_specific(ev, sender, command);
}

// Compares the sender with each control in turn and stops at the first match; an unknown sender
// changes nothing. The helper tests the control first, so a control that has not been built
// matches no sender.
void plixLayoutView::action_specific(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant&) {
  if (!sender) return;
  auto is = [&](const auto& control) { return control && sender == Ref<uiSprite>(control); };
  // Stands before the printer test, since with no settings this is the one button that can bring
  // them.
  if (is(s0_psetup)) return paperSetup(ev);
  if (!printerSettings) return trace::beepError();
  if (is(s0_pgSheet[0])) return setPagesBySheets(ev, 1);
  if (is(s0_pgSheet[1])) return setPagesBySheets(ev, 2);
  if (is(s0_rectoverso[0])) return setRectoVerso(ev, false);
  if (is(s0_rectoverso[1])) return setRectoVerso(ev, true);
  // With no page selected workPage() is -1, so this asks for index -2, while the next button asks
  // for 0, the first page.
  if (is(s1_goPrev)) return selectPage(ev, workPage() - 1);
  if (is(s1_goNext)) return selectPage(ev, workPage() + 1);
  // The field counts pages from 1 and selectPage from 0: "5" asks for index 4, and a text with no
  // leading number reads as 0 and asks for -1.
  if (is(s1_noPage)) {
    // Val reads the number the text begins with; a fraction goes toward zero.
    const Integer index = Integer(Val(s1_noPage->text())) - 1;
    trace::put("action : noPage = " + Str(index));
    return selectPage(ev, index);
  }
  if (is(s1_pageStyle)) return setPageStyle(ev, s1_pageStyle->style);
  if (is(s1_txtTop)) {
    // The style button holds its own note of where the text stands, 1 for top and 0 for bottom,
    // and it is set before the page is changed.
    s1_pageStyle->topOrBot = 1;
    return setPageTextTop(ev, true);
  }
  if (is(s1_txtBot)) {
    s1_pageStyle->topOrBot = 0;
    return setPageTextTop(ev, false);
  }
  if (is(s1_addImage)) return setPageImage(ev, layCmdTicked(sender));
  if (is(s2_print)) return print(ev);
  if (is(s2_withCover)) return setWithCover(ev, layCmdTicked(sender));
  if (is(s2_withBack)) return setWithBack(ev, layCmdTicked(sender));
  // The position in the array is itself the choice passed on: 0, 1 or 2.
  for (Integer k = 0; k < 3; ++k)
    if (is(s2_whichSheets[size_t(k)])) return setWhichSheetsToPrint(ev, k);
}

bool plixLayoutView::keyDown(const Ref<uiEvent>& ev, const String& key) {
  // Outside the idle phase a key is dropped, so that no shortcut alters settings or pages between
  // two layout steps.
  if (phase != 1) return true;
  // While the page number is being typed the keys belong to the field; otherwise a "2" would
  // switch the screen instead of entering a digit.
  if (s1_noPage && s1_noPage->inEdition) {
    trace::put("oups: noPage editor inEdition... skip keyCode()");
    return plixView::keyDown(ev, key);
  }
  // An empty key becomes code 0, which matches no shortcut in keyCode.
  keyCode(ev, key.empty() ? 0 : Asc(key));
  return true;
}

// Maps character codes to commands. A code that is handled ends in the redraw at the bottom; an
// unknown one returns before it.
void plixLayoutView::keyCode(const Ref<uiEvent>& ev, Integer code) {
  if (!printerSettings && code != 112) return trace::beepError();
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  switch (code) {
    case 112:
      // "p" only sets phase 3; the setup itself opens from the next nextFrame, not from inside the
      // key event.
      changePhase(ev, 3, 0);
      break;
    // "." asks for one page per sheet and ":" for two.
    case 46:
      setPagesBySheets(ev, 1);
      break;
    case 58:
      setPagesBySheets(ev, 2);
      break;
    // "R" and "r" print on one side, "V" and "v" on both.
    case 82:
    case 114:
      setRectoVerso(ev, false);
      break;
    case 86:
    case 118:
      setRectoVerso(ev, true);
      break;
    // "1" to "3" become screens 0 to 2, for example 50 - 49 = 1, the screen that drawVisible fills
    // with single pages.
    case 49:
    case 50:
    case 51:
      workScreen = code - 49;
      break;
    // Tab opens the page-number field with its text selected, so that typing replaces the old
    // number.
    case 9:
      if (canvas && s1_noPage) {
        canvas->activateEditor(ev, s1_noPage, false);
        s1_noPage->selectAll(ev);
      }
      break;
    case 27:
      if (canvas) canvas->activateEditor(ev, nullptr, false);
      break;
    case 8:
    case 127:
      deletePage(ev);
      break;
    case 1:
    case 30:
      selectPage(ev, 0);
      break;
    case 4:
    case 31:
      // pagesCount() is the last index, not a count, so it can be passed on as it is.
      selectPage(ev, pagesCount());
      break;
    case 11:
    case 28:
      selectPage(ev, workPage() - 1);
      break;
    case 12:
    case 29:
      selectPage(ev, workPage() + 1);
      break;
    case 32:
      break;
    default:
      // "a" to "e" and "A" to "E" choose styles 0 to 4: "c" is 99, and 99 - 97 = 2.
      if (code >= 97 && code <= 101) {
        setPageStyle(ev, code - 97);
      } else if (code >= 65 && code <= 69) {
        setPageStyle(ev, code - 65);
      } else {
        return;
      }
      break;
  }
  mustRedraw(ev, 0);
}

bool plixLayoutView::toolDoubleClicEdit(const Ref<uiEvent>& ev) {
  if (layCmdPicturePage(*this)) setPageImage(ev, true);
  return true;
}

bool plixLayoutView::clipPasteSpecial(const Ref<uiEvent>& ev) {
  Ref<bClipboard> clip = uiEditUtils::theClipboard();
  Ref<layoutPage> page = layCmdPicturePage(*this);
  if (!clip || !clip->hasPicture() || !page) return false;
  // The page receives a duplicate and not the clipboard's own picture object.
  setPageImageDirect(ev, page, mathAndGraphics::duplicatePicture(clip->cPic, true, false));
  return false;
}
