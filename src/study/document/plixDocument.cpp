/*
 * Keeps the registry of top pages and routes requests to show one through it. A name leads to a
 * store identifier, the identifier to a position, and the position to the page, with -1, 0 and nil
 * as the answers for "not found" along that path. The page to reopen is chosen by
 * linkCurrentViewID, which fills savedActive, and firstViewActivation shows it later, so they must
 * run in that order. The project-card readers all go through titleView and cope with a document
 * that has none.
 */
#include "study/document/plixDocument.h"

#include "canvas/btnGroup.h"
#include "canvas/btnTool.h"
#include "canvas/focusABLE.h"
#include "canvas/uiCanvas.h"
#include "editing/clipABLE.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/btnViewNavigator.h"
#include "framework/documents/menuManagement.h"
#include "framework/documents/qelInterface.h"
#include "framework/objects/qelBitmapObjectPart.h"
#include "framework/view/plixView.h"
#include "platform/Dictionary.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/ddArray.h"
#include "store/ddDepot.h"
#include "store/ddID.h"
#include "study/records/plixLiDBView.h"
#include "study/records/qelFldImage.h"

using generalUtils::MU;

// The fresh identifier is put into the document's record before it is returned, so that the key is
// filled from then on and the page made on it can be found again.
Ref<ddID> plixDocument::getMeThisID(const String& key) {
  if (Ref<ddID> id = qelDocument::getMeThisID(key)) return id;
  Ref<ddID> fresh = depot->asIDsystem();
  stuff->setAt(key, Variant(fresh));
  return fresh;
}

// --- registry

void plixDocument::viewRegister(const Ref<qelView>& view, const String& code) {
  if (!view) return;
  view->setNameOfView(MU(code));
  view->setCodeOfView(code);
  views.push_back(view);
  if (!viewNamed) viewNamed = make<Dictionary>();
  // Names map to identifiers, not positions, so a reader still has to go through viewID2index. A
  // second page registered under the same code is appended to the list as well, but the name then
  // leads to the later one.
  viewNamed->setValue(Variant(code), Variant(view->pID()));
}

Integer plixDocument::viewByName(const String& code) {
  if (!viewNamed || !viewNamed->HasKey(Variant(code))) return -1;
  return viewNamed->Lookup(Variant(code), Variant()).integerValue();
}

Integer plixDocument::viewID2index(Integer viewID) {
  // The scan starts at 1 because slot 0 is the empty one, which leaves 0 free to mean "no such
  // page".
  for (size_t i = 1; i < views.size(); ++i) {
    if (views[i] && views[i]->pID() == viewID) return Integer(i);
    Wait::backgroundYield();
  }
  return 0;
}

Ref<qelView> plixDocument::viewSelect(Integer viewID) {
  // An unknown identifier sets the position to 0: the earlier selection is lost and nil is
  // returned.
  curViewNumber = viewID2index(viewID);
  trace::put("<plixDocument viewSelect> position " + Str(curViewNumber));
  return view();
}

Ref<qelView> plixDocument::view() {
  if (curViewNumber < 1 || curViewNumber >= Integer(views.size())) return nullptr;
  return views[size_t(curViewNumber)];
}

String plixDocument::viewFindName() {
  Ref<qelView> shown = view();
  if (!shown || !viewNamed) return String();
  const Integer id = shown->pID();
  // The dictionary runs from name to identifier, so the reverse question needs a walk over its
  // keys. With two names on one identifier, the first key met wins.
  for (Integer i = 0; i < viewNamed->Count(); ++i) {
    const Variant key = viewNamed->Key(i);
    if (viewNamed->Lookup(key, Variant()).integerValue() == id) return key.stringValue();
  }
  return String();
}

// --- showing pages

void plixDocument::viewActivate(const Ref<bVContext>& pair, const Ref<bGContext>& ctx,
                                const Ref<qelList>& sel, const Ref<bEContext>& editCtx) {
  if (!pair) return;
  qelDocument::viewActivate(pair->viewID, pair->pageID, ctx, sel, editCtx);
}

Ref<qelView> plixDocument::viewOnlyActivate(const Ref<uiEvent>& ev, Integer position, Integer page) {
  if (position < 1 || position >= Integer(views.size())) return nullptr;
  Ref<qelView> target = views[size_t(position)];
  if (!target) return nullptr;
  // viewChange works on identifiers, so the position is turned back into one. When it answers nil,
  // the steps below are skipped: scrollers, redraw, page number and viewEntering all need the page
  // really shown.
  Ref<qelView> shown = viewChange(ev, target->pID());
  if (!shown) return nullptr;
  synchronizeScrollers(shown, false);
  // The event's own canvas is used when there is an event; the document's canvas serves only calls
  // made without one.
  if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : theCanvas()) canvas->pleaseRedraw(0);
  if (page != -999) shown->setCurrentPage(page);
  shown->viewEntering(ev);
  return shown;
}

void plixDocument::firstViewActivation() {
  // The story's target field, as the project card finds it each time it is entered.
  if (titleView) theTargetField = titleView->findField("tplMire");
  // Nothing is shown when linkCurrentViewID has not yet made savedActive.
  if (savedActive) viewActivate(savedActive, nullptr, nullptr, nullptr);
}

void plixDocument::linkCurrentViewID(Integer defaultView, Integer replacementView, Integer avoidedView) {
  if (!savedActive) savedActive = make<bVContext>(0, -999);
  // 0 stands for "nothing stored" and is also what a document without permData gives. With default
  // 12, replacement 15 and avoided 20: a stored 0 gives 12, a stored 20 gives 15, and a stored 17
  // is kept and not written again.
  const Integer stored = permData ? permData->a(0, 0) : 0;
  if (stored == 0) {
    savedActive->viewID = defaultView;
    if (permData) permData->setA(0, defaultView);
    return;
  }
  savedActive->viewID = stored;
  if (stored == avoidedView) {
    savedActive->viewID = replacementView;
    if (permData) permData->setA(0, replacementView);
  }
}

void plixDocument::initZonePanel() {
  auto chrome = cast<qelInterface>(winInterface);
  if (!chrome || !chrome->zonebarGroup) return;
  for (const Ref<btnTool>& entry : zoneBtnAccess) {
    if (entry)
      chrome->zonebarGroup->addButton(entry, true);
    else
      chrome->zonebarGroup->addSpace(24);
    Wait::backgroundYield();
  }
  chrome->zonebarGroup->setMarges(18, 1);
}

void plixDocument::zoneGo(Integer zone) {
  // Zones count from 0, unlike registry positions, so 0 is a valid entry here.
  if (zone < 0 || zone >= Integer(zoneBtnAccess.size())) return;
  auto tab = cast<btnViewNavigator>(zoneBtnAccess[size_t(zone)]);
  if (!tab) return;
  // A tab standing for no view yet has no pair: nothing to show.
  if (Ref<bVContext> pair = tab->viewInfo()) viewActivate(pair, nullptr, nullptr, nullptr);
}

// --- the story's project card

String plixDocument::storyTitle(bool braces) {
  return storyInfo("tplTit", braces);
}

String plixDocument::storyAuthor(bool braces) {
  return storyInfo("tplNom", braces);
}

String plixDocument::storyGenre(bool braces) {
  return storyInfo("tplTypReci", braces);
}

String plixDocument::storyInfo(const String& tag, bool braces) {
  // Without a card the tag comes back bare, even when braces are asked for.
  if (!titleView) return tag;
  const String value = titleView->findFieldValue(tag);
  if (value.empty() && braces) return "{" + MU(tag) + "}";
  return value;
}

Ref<Picture> plixDocument::storyImage(const String& tag) {
  if (!titleView) return nullptr;
  // The cast gives nil both for a missing field and for one that is not a picture field, so one
  // test covers the two cases.
  auto field = cast<qelFldImage>(titleView->findField(tag));
  if (!field || !field->myValue) return nullptr;
  return field->myValue->picture();
}

// --- forwarding and menus

void plixDocument::help(const Ref<uiEvent>& ev, const String& code) {
  if (startTalking)
    startTalking(selfRef(this), ev, code);
  else
    trace::put("<plixDocument help> no assistant for " + code);
}

void plixDocument::enableCustomMenus(const Ref<qelDocWindow>& window) {
  if (!window) return;
  Ref<MenuBar> bar = window->menuBar();
  if (!bar) bar = MenuBar::applicationBar();
  if (!bar) return;
  Ref<clipABLE> target = window->theClipable();
  const bool editing = isA<focusABLE>(target);
  const bool manuscript = isManuscriptEditor && isManuscriptEditor(cast<Object>(target));
  Ref<uiCanvas> canvas = window->theCanvas();
  Ref<qelView> shown = canvas ? cast<qelView>(canvas->theWorld) : nullptr;
  // The lent test is checked before it is called, because calling an empty std::function throws.
  const bool layout = shown && isLayoutPage && isLayoutPage(shown);
  const bool manuscriptPage = shown && isManuscriptPage && isManuscriptPage(shown);
  auto set = [&bar](const String& menu, const String& path, bool enabled) {
    // The path is walked down from the menu one name at a time: "FileExport>ExporterSousTXT" goes
    // to FileExport, then to its child. Only the last item reached is enabled or disabled, and a
    // nil there leaves the menu as it is.
    Ref<MenuItem> item = menuManagement::menuChild(bar, menu);
    for (const String& name : Split(path, ">")) item = menuManagement::menuChild(item, name);
    if (item) item->Enabled = enabled;
  };
  set("FileMenu", "FileExport>ExporterSousTXT", !layout);
  set("FileMenu", "FileExport>ExporterSousPNG", !layout);
  set("FileMenu", "FileExport>ExporterSousHTML", manuscriptPage);
  set("EditMenu", "EditWordCount", editing);
  set("EditMenu", "EditCopySpecial>EditCopySpecialText", !layout);
  set("EditMenu", "EditCopySpecial>EditCopySpecialImage", !layout);
  for (const char* name : {"editInsertPageBreak", "editApplyStyleChapter", "editApplyStyleCitation",
                           "editApplyStyleMainText", "formatModifyStyles"})
    set("FormatMenu", name, manuscript);
  for (const char* name : {"helpAskTip", "helpAskPDFlist", "helpAskIndex"}) set("HelpMenu", name, true);
}
