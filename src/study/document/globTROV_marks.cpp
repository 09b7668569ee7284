/*
 * Builds a relation-word menu and two pictures when they are first asked for, keeps them in shared
 * variables, and draws one of the pictures on the study page. The drawing goes from the event to
 * its canvas, then to the chrome and the object being edited or selected, and gives up at the
 * first link that is missing.
 */
#include "study/document/globTROV.h"

#include <cmath>

#include "canvas/uiBitmapLibrary.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiEditor.h"
#include "foundation/generalUtils.h"
#include "framework/documents/qelInterface.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelNote.h"
#include "framework/objects/qelObject.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"
#include "menus/menuAnchor.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "platform/Wait.h"

namespace globTROV {

namespace {
// Half a picture side in whole units, halves rounded up.
double halfOf(Integer side) {
  return std::floor(double(side) / 2 + 0.5);
}
}  // namespace

Ref<menuAnchor> menuRelationWords() {
  if (PRIVrelationWordMenu) return PRIVrelationWordMenu;
  auto anchor = make<menuAnchor>(nullptr);
  anchor->addStart(nullptr, true);
  const Integer count = Integer(Val(generalUtils::MU("trovRW_tot")));
  for (Integer i = 1; i <= count; ++i) {
    String word = generalUtils::MU("trovRW_" + Str(i));
    // A separator uses up its number too, so an item's tag still matches its text key: with "--"
    // at 3, the next word is tagged "4".
    if (word == "--")
      anchor->addSeparator();
    else
      anchor->addSimple(word, Str(i));
    Wait::backgroundYield();
  }
  // Stored only when complete, so a call made during one of the yields cannot receive a
  // half-filled menu.
  PRIVrelationWordMenu = anchor;
  return anchor;
}

Ref<Picture> menuPopArrow() {
  // A picture that was not found stays nil, so the next call looks for it again.
  if (!PRIVpopArrow) PRIVpopArrow = uiBitmapLibrary::getAppBmpPicture("popArrow");
  return PRIVpopArrow;
}

Ref<Picture> getDontQuestionPicture() {
  if (!PRIVdontQuestion) PRIVdontQuestion = uiBitmapLibrary::getAppBmpPicture("sic dontQuestionBig");
  return PRIVdontQuestion;
}

void drawTheDontQuestionMarks(const Ref<uiEvent>& ev, const Ref<qelView>& view, const Ref<bGraphics>& g) {
  if (!ev || !view || !g) return;
  Ref<uiCanvas> canvas = ev->stage.lock();
  if (!canvas) return;
  // The cheap refusals first: this runs on every redraw of a study page.
  if (isQuizPage && isQuizPage(cast<qelView>(canvas->theWorld))) return;
  Ref<qelInterface> chrome = cast<qelInterface>(canvas->theInterface);
  if (!chrome || !isStudyChrome || !isStudyChrome(chrome)) return;
  const auto& stylePanelSlot = chrome->optionalPanels[3];
  if (!stylePanelSlot || !isStylePanel || !isStylePanel(stylePanelSlot->panelDisplayed)) return;

  Ref<qelObject> object;
  Ref<uiEditor> editor;
  // An open editor decides alone: if it is of another class, the selection is not tried. Without
  // one, uBound() == 0 means exactly one selected object.
  if (canvas->theEditor) {
    editor = cast<uiEditor>(canvas->theEditor);
    if (!editor) return;
    object = cast<qelObject>(editor->resp.lock());
  } else if (view->content().selection && view->content().selection->uBound() == 0) {
    object = view->content().selection->getObj(0);
    if (object) editor = object->hasEditor();
  }
  if (!object || !editor) return;
  if (cast<qelNote>(object)) return;
  if (!object->dontQuestion) return;
  if (!view->content().objects() || view->content().objects()->uBound() < 0) return;
  Ref<Picture> mark = getDontQuestionPicture();
  if (!mark) return;
  // Centres the mark on the editor's top right corner: with topX 100, topW 200 and a mark 25 wide,
  // x is 100 + 200 - 13 = 287.
  g->drawPicture(mark, editor->topX + editor->topW - halfOf(mark->Width()),
                 editor->topY - halfOf(mark->Height()));
}

}  // namespace globTROV
