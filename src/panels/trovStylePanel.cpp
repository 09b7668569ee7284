/*
 * Builds the column of style sub-panels and keeps it in step with the page in front. updatePanel
 * first calls updatePrepareWorkings, which reads the view, object, editor and style from the
 * event's canvas into the working fields, then decides which sub-panels fit the page's type and
 * refreshes those alone. The sub-panels read the same working fields through their host, so these
 * must be current before a sub-panel is refreshed. wire fills the hooks through which other
 * classes make and recognise the panel.
 */
#include "panels/trovStylePanel.h"

#include "canvas/focusABLE.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "diagram/trovTopoView.h"
#include "editing/uiEditor.h"
#include "foundation/someParams.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelObject.h"
#include "framework/view/qelView.h"
#include "menus/menuServices.h"
#include "panels/btnSearch.h"
#include "panels/trovImageStylePanel.h"
#include "panels/trovPaintStylePanel.h"
#include "panels/trovRecordStylePanel.h"
#include "panels/trovTextStylePanel.h"
#include "panels/trovTopoStylePanel.h"
#include "platform/Wait.h"
#include "scales/trovScaleView.h"
#include "study/cards/trovQAview.h"
#include "study/cards/trovRecordView.h"
#include "study/chrome/trovInterface.h"
#include "study/document/globTROV.h"
#include "study/pages/trovLiDBview.h"

void trovStylePanel::Constructor() {
  margeX = 4;
  margeY = 4;
  alignX = 1;
  alignY = 1;
  // The spacing set above must come first, since ConstructAllPanel hands margeX and margeY to each
  // sub-panel it creates.
  ConstructAllPanel();
  setMarges(13, 13);
}

void trovStylePanel::ConstructAllPanel() {
  Ref<trovStylePanel> me = selfRef(this);
  textPanel = qelSubPanel::create<trovTextStylePanel>(me, margeX, margeY, 1, 1);
  addSubPanel(textPanel);
  newLine(0);
  const Integer rowsTop = renduY;
  paintPanel = qelSubPanel::create<trovPaintStylePanel>(me, margeX, margeY, 1, 1);
  addSubPanel(paintPanel);
  newLine(0);
  imagePanel = qelSubPanel::create<trovImageStylePanel>(me, margeX, margeY, 1, 1);
  addSubPanel(imagePanel);
  newLine(0);
  topoPanel = qelSubPanel::create<trovTopoStylePanel>(me, margeX, margeY, 1, 1);
  addSubPanel(topoPanel);
  newLine(0);
  // The record sub-panel never shows with the three above: it takes their place.
  renduY = rowsTop;
  recordPanel = qelSubPanel::create<trovRecordStylePanel>(me, margeX, margeY, 1, 1);
  addSubPanel(recordPanel);
}

void trovStylePanel::updatePrepareWorkings(const Ref<uiEvent>& ev) {
  // Cleared first so that an early return cannot leave an object or editor of an earlier page. On
  // every path workingStyle ends up as a bag, perhaps an empty one, and not null.
  workingView = nullptr;
  workingObject = nullptr;
  workingEditor = nullptr;
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  Ref<qelView> view = canvas ? cast<qelView>(canvas->theWorld) : nullptr;
  if (!view) {
    // Nothing left over from the page shown before.
    workingStyle = make<someParams>();
    return;
  }
  workingView = view;
  // The page keeps the style of its last drawing; the panel wants the selection as it is now, after a
  // change it has just applied too.
  view->omniStyleExtract(ev);
  workingStyle = view->styleExtract(ev, nullptr);
  if (!workingStyle) workingStyle = make<someParams>();
  // uBound is the last index, below 0 for an empty selection; with three objects selected it is 2,
  // and the third becomes the working object.
  if (view->content().selection && view->content().selection->uBound() >= 0) {
    workingObject = view->content().selection->getObj(view->content().selection->uBound());
    workingEditor = workingObject ? workingObject->hasEditor() : nullptr;
  }
  // The editor on hold comes first because typing in a panel field takes the focus from the page's
  // editor. With no editor, or a temporary one, the selection's object and editor found above
  // stand.
  Ref<focusABLE> focused = canvas->theEditorOnHold ? canvas->theEditorOnHold : canvas->theEditor;
  if (!focused || focused->isTemporary()) return;
  if (Ref<uiEditor> editor = cast<uiEditor>(focused)) {
    workingEditor = editor;
    if (Ref<qelObject> owner = cast<qelObject>(editor->resp.lock())) workingObject = owner;
  }
}

void trovStylePanel::updatePanel(const Ref<uiEvent>& ev) {
  if (subPanels.empty()) return;
  updatePrepareWorkings(ev);
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  Ref<uiLayer> page = canvas ? canvas->theWorld : nullptr;
  const bool diagram = isA<trovTopoView>(page);
  const bool scale = isA<trovScaleView>(page);
  const bool card = isA<trovRecordView>(page);
  const bool question = isA<trovQAview>(page);
  const bool list = isA<trovLiDBview>(page);
  // A page that is both card and question gets none of these four, a plain list gets the record
  // sub-panel alone, and a plain diagram gets image, diagram and paint. The text sub-panel's flag
  // is not touched here.
  if (imagePanel) imagePanel->available = diagram || scale;
  if (topoPanel) topoPanel->available = diagram;
  if (recordPanel) recordPanel->available = list || (card && !question);
  if (paintPanel) paintPanel->available = !list && !card;
  for (const Ref<qelSubPanel>& sub : subPanels) {
    if (!sub || !sub->available) continue;
    sub->updatePanel(ev);
    Wait::backgroundYield();
  }
}

void trovStylePanel::initMenuFont() {
  if (textPanel) textPanel->initMenuFont();
}

void trovStylePanel::wire() {
  menuServices::newStylePanel = []() -> Ref<optionalPanel> {
    return qelStylePanel::create<trovStylePanel>();
  };
  auto isOurs = [](const Ref<optionalPanel>& panel) { return isA<trovStylePanel>(panel); };
  trovTopoView::isStylePanel = isOurs;
  globTROV::isStylePanel = isOurs;
  trovInterface::newSearchTab = [](const Ref<rollOverDisplayAble>& tips) -> Ref<btnToolOfPanel> {
    return btnSearch::create(tips);
  };
}
