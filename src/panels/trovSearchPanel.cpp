/*
 * Takes a text and a scope, runs the search and lists the hits. action routes the reports: Enter
 * or the Go button leads to prepareAndStartSearch, which gathers the pages for currentMode and
 * hands them to theSearchEngine, while a choice in the list leads to focusOnResult. The list gets
 * its content from the panel through totalItems and drawItem, which read the engine's foundItems,
 * so row n is hit n. The engine is created by the first search, so the code that draws or focuses
 * tests for it first.
 */
#include "panels/trovSearchPanel.h"

#include <algorithm>

#include "canvas/btnTool.h"
#include "canvas/uiBitmap.h"
#include "canvas/uiBitmapLibrary.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "diagram/trovBox.h"
#include "diagram/trovLink.h"
#include "editing/uiField.h"
#include "editing/uiFieldWithMenu.h"
#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/someParams.h"
#include "foundation/textStyle.h"
#include "foundation/theCursorUTILS.h"
#include "foundation/trace.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelNote.h"
#include "framework/undo/undos.h"
#include "graphics/bGraphics.h"
#include "menus/menuAnchor.h"
#include "menus/resultListBox.h"
#include "panels/SearchEngine.h"
#include "platform/Clock.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "scales/trovScaleItem.h"
#include "scales/trovScaleLine.h"
#include "scales/trovSegmentZone.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovLiDBview.h"
#include "study/pages/trovView.h"
#include "study/records/qelField.h"

namespace {
// The position is the mode number: the switch in prepareAndStartSearch counts on "searchDoc" being
// 0 and "searchEdi" being 3.
constexpr const char* searchPanelModeKeys[] = {"searchDoc", "searchIdx", "searchPag", "searchEdi"};
// Both icon functions pick by position, so a new name belongs at the end; inserting one earlier
// would shift the icons after it.
constexpr const char* searchPanelIconNames[] = {"sic NOTE", "sic LINK", "sic BOX",   "sic SCALE",
                                                "sic ZONE", "sic Q&R",  "sic FIELD", "sic INDEX"};

// The normal cursor comes back however a request ends.
struct searchPanelCursorBack {
  // Holding a Ref keeps the canvas alive until the destructor has reset its cursor.
  Ref<uiCanvas> canvas;
  ~searchPanelCursorBack() {
    if (canvas) canvas->cursor(nullptr);
  }
};
}  // namespace

trovSearchPanel::trovSearchPanel() {
  margeX = 4;
  margeY = 4;
  alignX = 1;
  alignY = 1;
}

void trovSearchPanel::Constructor() {
  // The layout reads margeX and margeY as the constructor set them, 4 each, so setMarges(0, 0) has
  // to come after it.
  ConstructPanel();
  setMarges(0, 0);
}

void trovSearchPanel::ConstructPanel() {
  Ref<trovSearchPanel> me = selfRef(this);
  btnGo = make<btnTool>(me, "tool", "ico RUN", false, true, nullptr);
  btnGo->normalyHidden = false;
  margItemX = 5;
  oldBounds = nullptr;
  lineHeight = 23;
  // What the Go button leaves of the row: a button 40 wide gives fields of 196 - 4 - 40 = 152.
  const Integer w = 196 - margeX - btnGo->width;

  auto style = make<someParams>();
  style->setValue("font", generalUtils::theFontSystem);
  style->setValue("size", 12);
  style->setValue("align", 3);
  searchFld = uiField::create(me, style, w, 21, -1, nullptr, 210);

  nameModes.clear();
  for (const char* key : searchPanelModeKeys) nameModes.push_back(generalUtils::MU(key));
  menuMode = make<menuAnchor>(nullptr);
  menuMode->addStart(nullptr, true);
  for (const String& name : nameModes) menuMode->addSimple(name, name);

  style->setValue("size", 10);
  // The mode field and the search field stand beside the Go button; a button too short for both keeps
  // the mode field tall enough for its text.
  fieldMode =
      uiFieldWithMenu::create(me, style, w, std::max<Integer>(btnGo->height - 21, 17), 0, menuMode, nullptr);
  fieldMode->dontEdit_uiFieldWithMenu = true;
  // The mode and the shown text are set together here, because action changes currentMode only
  // when the field reports.
  currentMode = 0;
  fieldMode->forceData(nullptr, nameModes[0], false);

  // 225 is the width btnSearch gives its tab. The height of 300 is a start; adaptWindowResized
  // refits the list to the frame.
  mtxResults = resultListBox::create(me, 225, 300, lineHeight, 16, "handle toolbar vp",
                                     "fond panelgrilleLT v", false, false);
  mtxResults->auDessusAussi = true;

  renduX = 13;
  renduY = 12;
  biggestHeight = 0;
  addField(searchFld);
  newLine(0);
  renduX = 13;
  addField(fieldMode);
  // The pen stands to the right of the mode field by now; going back up to 12 puts the button
  // beside both fields.
  renduY = 12;
  addButton(btnGo, true);
  renduX = 0;
  biggestHeight = 0;
  const Integer fieldsHeight = searchFld->fldHeight + margeY + fieldMode->fldHeight;
  // The list's top separator is drawn above it: the list stands 17 pixels lower, or lower still when the
  // separator picture is taller, so that the separator does not cover the mode field.
  const Integer separator =
      mtxResults->separLine && mtxResults->separLine->pic ? Integer(mtxResults->separLine->pic->Height()) : 0;
  // With a button 40 high, fields of 21 + 4 + 19 = 44 and a separator of 10, the list starts at 12
  // + 44 + 4 + 17 = 77.
  renduY = 12 + std::max<Integer>(btnGo->height, fieldsHeight) + margeY + std::max<Integer>(17, separator);
  addMatrix(mtxResults);

  normMet = make<textStyle>();
  normMet->set(generalUtils::theFontSystem, 12, false, false, false, Color(0));
  boldMet = make<textStyle>();
  boldMet->set(generalUtils::theFontSystem, 12, true, false, false, Color(0));
  // Index 0 colours the found word in a plain row, index 1 in the selected row.
  boldColor = {mathAndGraphics::HSB(102, 90, 80), mathAndGraphics::HSB(44, 100, 85)};
  normMet->recalc("Ag");
  // Centres the text in its row and needs the measures from recalc. A height of 15 with an ascent
  // of 12 gives (23 - 15) / 2 + 12 = 16 pixels from the row's top to the baseline.
  dhAscent = Integer((lineHeight - normMet->height) / 2.0 + normMet->ascent);

  icons.clear();
  for (const char* name : searchPanelIconNames) icons.push_back(uiBitmapLibrary::getAppBmpPicture(name));
}

void trovSearchPanel::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) {
  // ENTER counts whoever sends it, so this test has to stay ahead of the tests by sender.
  const bool enter = command.isString() && sameText(command.stringValue(), "ENTER");
  if (enter || (sender && sender == Ref<uiSprite>(btnGo))) {
    prepareAndStartSearch(ev);
    mustRedraw(ev, 0);
    return;
  }
  if (sender && sender == Ref<uiSprite>(mtxResults)) {
    // Only a MATRIX report moves to the hit; other reports from the list just redraw.
    if (command.isString() && sameText(command.stringValue(), "MATRIX"))
      focusOnResult(ev, mtxResults->selected);
    mustRedraw(ev, 0);
    return;
  }
  if (sender && sender == Ref<uiSprite>(fieldMode)) {
    const String chosen = fieldMode->text();
    // A text that matches no mode name leaves currentMode as it was.
    for (size_t i = 0; i < nameModes.size(); ++i)
      if (nameModes[i] == chosen) currentMode = Integer(i);
    trace::put("currentmode of searching is NOW : " + Str(currentMode) + " ---> " + chosen);
    mustRedraw(ev, 0);
  }
}

void trovSearchPanel::prepareAndStartSearch(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  // Declared before the cursor changes, so each early return below also restores it.
  searchPanelCursorBack back{canvas};
  if (canvas) canvas->cursor(theCursorUTILS::cursChrono());
  const double started = Microseconds();
  std::vector<Ref<qelView>> pages;
  Ref<qelList> selection;
  Ref<uiTextEditor> editor;
  Integer recPage = 0;

  const String text = searchFld->text();
  // Returns before the engine is touched, so the hits of the previous search stay listed.
  if (text.empty()) {
    trace::put("SEARCH TEXT is EMPTY...");
    trace::beepError();
    return;
  }
  Ref<trovDocument> doc = cast<trovDocument>(undos::getDocument(ev));
  Ref<qelView> current = canvas ? cast<qelView>(canvas->theWorld) : nullptr;
  if (!doc) {
    trace::beepError();
    return;
  }
  // Made once and kept after this call, since drawing and focusing read the hits from it later.
  if (!theSearchEngine) theSearchEngine = make<SearchEngine>(doc);

  // The page shown must be a study page or a list page for the two narrow modes.
  auto pageSearchable = [&](const String& refusal) {
    // With no current page both casts fail and the search is refused. recPage stays 0 on a study
    // page; only a list page sets it.
    if (cast<trovView>(current) || cast<trovLiDBview>(current)) {
      if (Ref<trovLiDBview> list = cast<trovLiDBview>(current)) recPage = list->currentPage();
      pages.push_back(current);
      return true;
    }
    trace::put(refusal);
    trace::beepError();
    return false;
  };
  // Each case either adds to pages or returns after a beep. Only mode 3 sets selection or editor,
  // so in the other modes the engine receives both as null.
  switch (currentMode) {
    case 0:
      globTROV::fillViewList(doc, nullptr, pages, true, false);
      break;
    case 1: {
      Ref<trovGroupView> deep = doc->getCurrentlyDeep();
      if (!deep) {
        trace::put("WIERD ERROR!! searching in a view that is not trovGroupView...");
        trace::beepError();
        return;
      }
      globTROV::fillViewList(doc, deep, pages, true, false);
      break;
    }
    case 2:
      if (!pageSearchable("WIERD ERROR!! searching in a view that is not trov!!")) return;
      break;
    case 3: {
      if (!pageSearchable("WIERD ERROR!! searching in a view that is not TROV!!")) return;
      Ref<focusABLE> focused = canvas ? canvas->theEditor : nullptr;
      // A lasting focus decides the scope and has to be a text editor. With no focus, or a
      // temporary one, the page's selection is searched instead.
      if (focused && !focused->isTemporary()) {
        editor = cast<uiTextEditor>(focused);
        if (!editor) {
          trace::beepError();
          return;
        }
      } else {
        // uBound is the last index: -1 means nothing is selected, 0 means one object.
        if (!current->content().selection || current->content().selection->uBound() < 0) {
          trace::beepError();
          return;
        }
        // The engine gets a list object of its own instead of the page's selection list.
        selection = make<qelList>();
        selection->becomes(current->content().selection);
      }
      break;
    }
    default:
      break;
  }
  // Catches modes 0 and 1 when the document yields no page, and a mode number outside the switch.
  if (pages.empty()) {
    trace::beepError();
    return;
  }
  theSearchEngine->search(ev, text, pages, selection, editor, recPage);
  if (!theSearchEngine->foundSomething()) trace::beepError();
  trace::put("Time to search : " + Str((Microseconds() - started) / 1000.0) + " ms.");
}

void trovSearchPanel::focusOnResult(const Ref<uiEvent>& ev, Integer index) {
  // A list with nothing chosen passes a negative index, which ends here.
  if (index < 0 || !theSearchEngine) return;
  theSearchEngine->focusOn(ev, index);
}

void trovSearchPanel::justBeenOpened(const Ref<uiEvent>& ev) {
  trace::put("trying to put the focus on my SEARCH FIELD...");
  if (searchFld && ev) searchFld->selectOnOpening(ev);
  mustRedraw(ev, 0);
}

void trovSearchPanel::drawIntoBounds(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                     const Ref<bGraphics>& finder, const Ref<bRect>& frame) {
  // The list is refitted before the base class draws, so a new window size already holds for this
  // drawing.
  if (resizedSince(oldBounds, frame)) adaptWindowResized(frame);
  qelStylePanel::drawIntoBounds(ev, view, finder, frame);
}

void trovSearchPanel::adaptWindowResized(const Ref<bRect>& frame) {
  refitList(oldBounds, frame, mtxResults, lineHeight);
}

Integer trovSearchPanel::totalItems(const Ref<menuMatrix>&) {
  // This is the last index, not the count: three hits give 2, and no hits or no engine give -1.
  return theSearchEngine ? Integer(theSearchEngine->foundItems.size()) - 1 : -1;
}

void trovSearchPanel::drawItem(const Ref<menuMatrix>& list, Integer index, Integer, double x, double y,
                               const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>&) {
  // The negative test comes before the conversion to size_t, which would turn -1 into a huge
  // number.
  if (!view || !theSearchEngine || index < 0 || size_t(index) >= theSearchEngine->foundItems.size()) return;
  const Ref<textPointer>& hit = theSearchEngine->foundItems[size_t(index)];
  const bool selected = list && list->selected == index;
  // Painted first, because the band would otherwise cover the icon and the text.
  if (selected) drawHilited(ev, x, y, view);
  if (Ref<Picture> icon = hitIcon(hit)) view->drawPicture(icon, x + margItemX, y + 1);
  // The text starts 29 pixels in, with or without an icon, so the rows line up.
  double left = x + margItemX + 24;
  const double baseline = y + dhAscent;
  normMet->applyTo(view);
  view->drawString(hit->sBefore, left, baseline, -999);
  // Each part is measured in the style it was drawn with, so the width has to be taken before the
  // next applyTo. With x = 0 and a first part 30 wide, the found word starts at 59.
  left += view->stringWidth(hit->sBefore, false);
  // boldMet is shared by the rows, so its colour has to be set again for each one.
  boldMet->tColor = boldColor[selected ? 1 : 0];
  boldMet->applyTo(view);
  view->drawString(hit->sWhat, left, baseline, -999);
  left += view->stringWidth(hit->sWhat, false);
  normMet->applyTo(view);
  view->drawString(hit->sAfter, left, baseline, -999);
}

void trovSearchPanel::drawHilited(const Ref<uiEvent>&, double x, double y, const Ref<bGraphics>& view) {
  if (!view) return;
  view->setForeColor(mathAndGraphics::HSB(60, 40, 100));
  view->fillRect(x, y, view->width(), lineHeight, 0, false);
}

Ref<Picture> trovSearchPanel::hitIcon(const Ref<textPointer>& hit) {
  if (!hit) return nullptr;
  // A hit with a live owner is judged by the owner's type. The stored kind serves only when there
  // is a stored object and no owner.
  if (hit->resp || hit->storedObject == 0) return objectType2Icon(hit->resp);
  auto icon = [&](size_t i) { return i < icons.size() ? icons[i] : nullptr; };
  // In the order of objectType2Icon's kinds.
  switch (hit->storedKind) {
    case storedObjects::objectKind::note:
      return icon(0);
    case storedObjects::objectKind::link:
      return icon(1);
    case storedObjects::objectKind::box:
      return icon(2);
    case storedObjects::objectKind::scaleItem:
      return icon(3);
    case storedObjects::objectKind::scaleLine:
    case storedObjects::objectKind::zone:
      return icon(4);
    case storedObjects::objectKind::field:
      // storedCard plays the part that asACard plays for a live field.
      return icon(hit->storedCard ? 5 : 6);
  }
  return nullptr;
}

Ref<Picture> trovSearchPanel::objectType2Icon(const Ref<uiSprite>& owner) {
  if (!owner) return nullptr;
  // The size test returns no icon while icons is still empty, instead of reading past its end.
  auto icon = [&](size_t i) { return i < icons.size() ? icons[i] : nullptr; };
  // The first cast that succeeds decides, so a class derived from another one tested here would
  // have to be tested before it.
  if (cast<qelNote>(owner)) return icon(0);
  if (cast<trovLink>(owner)) return icon(1);
  if (cast<trovBox>(owner)) return icon(2);
  if (cast<trovScaleItem>(owner)) return icon(3);
  if (cast<trovScaleLine>(owner) || cast<trovSegmentZone>(owner)) return icon(4);
  if (Ref<qelField> field = cast<qelField>(owner)) return icon(field->asACard ? 5 : 6);
  // Icon 7 is reached only here; the stored kinds in hitIcon have no case for a group view.
  if (cast<trovGroupView>(owner)) return icon(7);
  return nullptr;
}
