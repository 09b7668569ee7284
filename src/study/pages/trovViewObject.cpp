/*
 * Builds, copies, ticks and activates the page behind an index row. A page object starts unbound
 * from create, may be filled by becomes or prepareCreation, and gets its page view when linkStuff
 * binds it; the template fields carry the copied content and titles between those two moments.
 * Clicks on its two controls come back through action, and a tick leaves an undoPageCheck that
 * undo reverses. While the page is out of its index, takeRecordsOut and putRecordsBack hide and
 * show the store rows gathered by heldRecords.
 */
#include "study/pages/trovViewObject.h"

#include "canvas/uiButton.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiJumperEditor.h"
#include "foundation/bGContext.h"
#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undos.h"
#include "framework/view/qelView.h"
#include "graphics/lowASCII.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/ddDepot.h"
#include "store/ddID.h"
#include "store/pPlainString.h"
#include "study/document/globTROV.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovView.h"

// The jump editor and the check cell need a reference to the finished object as their responder,
// so they are made here, once make has returned, and not in a constructor.
Ref<trovViewObject> trovViewObject::create(const Ref<pClassID>& kind, const Ref<pClassID>& groupClassID) {
  auto o = make<trovViewObject>();
  o->kind = kind;
  o->groupClassID = groupClassID;
  o->loc = make<bPoint>(0, 0);
  o->bounds = make<bRect>(0, 0, 0, 0);
  // Moving the page object moves its row.
  o->bounds->xy = o->loc;
  o->listStyle = globTROV::trovStyleIndexList;
  o->jumper = make<uiJumperEditor>(Ref<ActionnABLE>(o));
  o->funkyCheck = make<uiButton>();
  o->funkyCheck->resp = Ref<ActionnABLE>(o);
  return o;
}

bool trovViewObject::mouseDown(const Ref<uiEvent>&) {
  return true;
}

void trovViewObject::mouseUpDouble(const Ref<uiEvent>&, const Ref<uiEvent>& up) {
  Ref<uiCanvas> canvas = up ? up->stage.lock() : Ref<uiCanvas>();
  if (auto page = canvas ? cast<qelView>(canvas->theWorld) : Ref<qelView>()) page->toolDoubleClicEdit(up);
}

void trovViewObject::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant&) {
  // Both controls report to this one method, so the sender's address tells them apart.
  if (sender && funkyCheck && sender.get() == static_cast<uiSprite*>(funkyCheck.get())) {
    if (!cocoonedView || !cocoonedView->myCheck) return;
    const String empty = lowASCII::getLowAsciiChar("chk0");
    const Ref<pPlainString> mark = cocoonedView->myCheck;
    const String before = mark->text;
    // Only a text ending in the empty box's glyph counts as unticked. Clicking an empty box gives
    // the ticked one; a ticked box, or a mark with no text at all, gives the empty one.
    const bool unticked = !before.empty() && !empty.empty() && before.back() == empty.front();
    mark->text = unticked ? lowASCII::getLowAsciiChar("chk1") : empty;
    // The mark is kept in the file: the step marks the document changed, so that a close offers to save
    // it, and undoing it takes the document back to what its file holds.
    auto record = make<undoPageCheck>(Ref<undoABLE>(selfRef(this)));
    Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
    record->snapView(ev, canvas ? cast<qelView>(canvas->theWorld) : nullptr);
    record->mark = mark;
    record->textBefore = before;
    // Read after the change above, while textBefore was taken before it; undo needs the two in
    // that order.
    record->textAfter = mark->text;
    record->undoDescription = generalUtils::theApplicationLanguage == 0 ? "Checkmarking" : "Cocher la case";
    undos::doAdd(ev, record);
    mustRedraw(ev, 0);
    return;
  }
  if (sender && jumper && sender.get() == static_cast<uiSprite*>(jumper.get())) {
    if (Ref<qelDocument> doc = undos::getDocument(ev))
      doc->viewActivate(insideID(), nullptr, nullptr, nullptr);
    return;
  }
  trace::put("HUH??? unknown sprite calling me for action");
}

// Serves undo and redo alike, because the answered record has its two texts swapped. If a click
// turned A into B, the record holds A before and B after; undoing it writes A and answers one with
// B before and A after, whose own undo writes B again.
Ref<undoContext> trovViewObject::undo(const Ref<uiEvent>& ev, const Ref<undoContext>& change) {
  auto u = cast<undoPageCheck>(change);
  if (!u || !u->mark) return nullptr;
  auto r = make<undoPageCheck>(Ref<undoABLE>(selfRef(this)));
  r->snapREDO(u);
  r->mark = u->mark;
  r->textBefore = u->textAfter;
  r->textAfter = u->textBefore;
  r->undoDescription = u->undoDescription;
  // The place of the click is brought back first, then the mark changes and the redraw is asked
  // for.
  winFactory::doViewActivate(ev, u);
  u->mark->text = u->textBefore;
  mustRedraw(ev, 0);
  return r;
}

Ref<bRect> trovViewObject::getBounds() {
  return bounds;
}

Ref<pClassID> trovViewObject::myKind() {
  return kind;
}

void trovViewObject::linkStuff() {
  if (!stuff) return;
  if (auto stored = stuff->at("CLASS").objectAs<pClassID>()) {
    kind = stored;
  } else if (!kind) {
    trace::put("???stuffkind+kind=nil???");
    return;
  } else {
    // A new page object writes its class at its first binding, so that the next one finds it
    // stored and takes the branch above.
    stuff->setAt("CLASS", kind);
  }
  cocoonedView = globTROV::newAnyTROVview(privID, kind, groupClassID, templateUnnamedNumber, templateName);
  if (!cocoonedView) {
    trace::put(
        ">> >> >> >> >> OUPS! error when: globTROV.newAnyTROVview( privID, kind, groupClassID, "
        "currentNumber, currentGroupName )");
    return;
  }
  cocoonedView->setCodeOfView(kind->k4);
  // A copied page absorbs its template instead of receiving the default content; giving it both
  // would add the defaults to the copied objects.
  if (!templateToCopy) {
    cocoonedView->giveDefaultContent();
  } else {
    cocoonedView->cloneAbsorbContent(templateToCopy);
    // Dropped once absorbed, so the same object copies cannot be absorbed a second time.
    templateToCopy = nullptr;
  }
  if (templateCtx && cocoonedView->ctx) cocoonedView->ctx->becomes(templateCtx);
  // Only an index that has a title field takes this text; for other kinds of page the name has no
  // effect.
  if (!templateIndexName.empty())
    if (auto index = cast<trovGroupView>(cocoonedView))
      if (index->myTitleEditor && index->myTitleEditor->src)
        index->myTitleEditor->src->becomesWith(templateIndexName, nullptr);
}

Ref<uiEditor> trovViewObject::hasEditor() {
  return jumper;
}

Ref<qelObject> trovViewObject::clone() {
  auto copy = create(kind, groupClassID);
  copy->becomes(selfRef(this));
  // The tracker is told last, when the copy already carries the template of its source.
  if (cloneTracker) cloneTracker(selfRef(this), copy);
  return copy;
}

Integer trovViewObject::insideID() const {
  return cocoonedView ? cocoonedView->pID() : 0;
}

void trovViewObject::heldRecords(std::vector<Ref<ddID>>& ids) {
  qelObject::heldRecords(ids);
  if (!cocoonedView) return;
  // The page view is built on this object's own identifier, which the base call deals with; the
  // page's is added only when its number differs, to avoid listing one record twice.
  if (cocoonedView->privID && (!privID || cocoonedView->privID->no != privID->no))
    ids.push_back(cocoonedView->privID);
  const Ref<qelList>& objects = cocoonedView->content().objects();
  for (Integer i = 0; i <= objects->uBound(); ++i) {
    // The test against this keeps the walk from calling itself without end if the page's list
    // holds this very object.
    if (Ref<qelObject> o = objects->getObj(i); o && o.get() != this) o->heldRecords(ids);
    Wait::backgroundYield();
  }
}

// Without a store it returns with recordsOut_ still false, so a later call can try again; once it
// has run, further calls do nothing until putRecordsBack.
void trovViewObject::takeRecordsOut() {
  if (recordsOut_) return;
  Ref<ddDepot> store = privID ? privID->dd.lock() : nullptr;
  if (!store) return;
  std::vector<Ref<ddID>> ids;
  heldRecords(ids);
  for (const Ref<ddID>& id : ids) {
    if (!id || !id->belongsTo(store.get())) continue;
    const std::vector<Integer> rows = store->hideRowsOf(id->no);
    // The row numbers are kept because putRecordsBack shows exactly this list; it does not gather
    // the records again, as the page's content may have changed meanwhile.
    hiddenRows_.insert(hiddenRows_.end(), rows.begin(), rows.end());
  }
  recordsOut_ = true;
}

void trovViewObject::putRecordsBack() {
  if (!recordsOut_) return;
  recordsOut_ = false;
  if (Ref<ddDepot> store = privID ? privID->dd.lock() : nullptr) store->showRows(hiddenRows_);
  // Emptied so that the next taking out starts a fresh list and old rows are not shown twice.
  hiddenRows_.clear();
}

void trovViewObject::becomes(const Ref<trovViewObject>& source) {
  if (!source || source.get() == this) return;
  qelObject::becomes(Ref<qelObject>(source));
  if (bounds && source->bounds) bounds->becomes(source->bounds);
  // A context of its own, filled by value, so that later changes to the source's view do not reach
  // the copy.
  templateCtx = make<bGContext>();
  // A source not yet bound has no page to extract from, so the template it was waiting to use
  // itself is passed on.
  if (!source->cocoonedView) {
    templateToCopy = source->templateToCopy;
    if (source->templateCtx) templateCtx->becomes(source->templateCtx);
    templateName = source->templateName;
    templateIndexName = source->templateIndexName;
    return;
  }
  const Ref<trovView>& page = source->cocoonedView;
  templateToCopy = make<qelList>();
  page->cloneExtractContent(templateToCopy);
  if (page->ctx) templateCtx->becomes(page->ctx);
  auto index = cast<trovGroupView>(page);
  templateIndexName = index && index->myTitleEditor ? index->myTitleEditor->text() : String();
  templateName = page->myDefaultTitle ? page->myDefaultTitle->text : String();
}

void trovViewObject::prepareCreation(Integer number) {
  templateUnnamedNumber = number;
}

String trovViewObject::rowTitle() {
  if (cocoonedView) return cocoonedView->myBetterTitle();
  if (!stuff) return {};
  // Reads the record directly, so a title that is a bare number appears here without the kind's
  // label that myBetterTitle puts in front.
  auto stored = stuff->at("defaultTITLE").objectAs<pPlainString>();
  return stored ? stored->text : String();
}

String trovViewObject::rowGlyph() const {
  return cocoonedView ? cocoonedView->myChar : String();
}
