#include "study/pages/trovGroupView.h"

#include <algorithm>
#include <utility>

#include "canvas/theTools.h"
#include "canvas/uiButton.h"
#include "foundation/bRect.h"
#include "foundation/bStringArray.h"
#include "foundation/trace.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undos.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/ddDepot.h"
#include "store/ddID.h"
#include "store/pClassID.h"
#include "store/pPlainString.h"
#include "study/document/globTROV.h"
#include "study/pages/trovViewObject.h"
#include "study/records/globPlix.h"

namespace {
// The records of the indexes being loaded, outermost first: an index builds the indexes it holds while
// it loads, so a record met again on this chain is a loop of a damaged file.
std::vector<std::pair<const ddDepot*, Integer>> loadingChain;

class chainLink {
 public:
  chainLink(const ddDepot* store, Integer number) { loadingChain.emplace_back(store, number); }
  ~chainLink() { loadingChain.pop_back(); }
  chainLink(const chainLink&) = delete;
  chainLink& operator=(const chainLink&) = delete;
};

bool onLoadingChain(const ddDepot* store, Integer number) {
  return std::any_of(loadingChain.begin(), loadingChain.end(),
                     [&](const auto& link) { return link.first == store && link.second == number; });
}

// The page view of a page object when it is an index.
Ref<trovGroupView> indexOfObject(const Ref<trovViewObject>& o) {
  return o ? cast<trovGroupView>(o->cocoonedView) : Ref<trovGroupView>();
}
}  // namespace

void trovGroupView::constructIndex(const Ref<ddID>& id, const Ref<pClassID>& group) {
  groupClassID = group;
  viewClassID = group;
  groupID = group ? group->asInteger() : 0;
  globTROV::initGroupViewRestriction(selfRef(this));
  autoCentered = true;
  currentlyViewed = nullptr;
  myTitleEditor = make<qelTextObjectPart>();
  construct(id);
  indexLineHeight = 34;
  indexColumnWidths = {38, 0, 210, 32};
  indexColumnCode = {0, 1, 2, 3};
  indexColumnSortedWhich = 1;
  indexColumnSortedWay = 1;
  bounds = make<bRect>();
  paperZone = make<bRect>(0, 0, 0, 0);
  Ref<ActionnABLE> me = selfRef(this);
  for (Integer i = 0; i < 4; ++i) {
    auto button = make<uiButton>();
    button->resp = me;
    funky.push_back(button);
  }
}

void trovGroupView::loadContent() {
  backgroundColor = globPlix::tableColor;
  globTROV::progressInitAnotherGroupView(String());
  Ref<ddDepot> store = privID ? privID->dd.lock() : Ref<ddDepot>();
  if (store && contentID && contentID->uBound() >= 0) {
    chainLink link(store.get(), privID->no);
    const bool deepest = Integer(loadingChain.size()) >= maxIndexDepth;
    for (Integer i = 0; i <= contentID->uBound(); ++i) {
      Ref<ddID> id = contentID->get(store, i);
      if (id && onLoadingChain(store.get(), id->no)) {
        trace::put("trovGroupView.loadContent: " + id->serializeDUMP() + " holds this index; skipped");
      } else if (id) {
        auto bag = make<ddStuff>();
        bag->setGather(id);
        auto code = bag->at("CLASS").objectAs<pClassID>();
        if (code && deepest && sameText(code->k4, "anyv")) {
          trace::put("trovGroupView.loadContent: indexes nested too deep; " + id->serializeDUMP() +
                     " skipped");
        } else if (Ref<qelObject> obj = code ? newAnyObject(code) : Ref<qelObject>()) {
          obj->pSTUFF(bag);
          content->addBlindly(obj);
        }
      }
      Wait::backgroundYield();
    }
    recalcCatalog();
  }
  myTitleEditor->resp = Ref<uiSprite>(selfRef(this));
  globTROV::linkTitleEditor(stuff, myTitleEditor, 0, 0, 24, 1, "explicTitreDossier");
}

Ref<qelObject> trovGroupView::newAnyObject(const Ref<pClassID>& kind) {
  if (!kind) return nullptr;
  const bool accepted =
      viewAcceptable.empty() || std::any_of(viewAcceptable.begin(), viewAcceptable.end(),
                                            [&](const String& code) { return sameText(code, kind->k4); });
  if (accepted) return trovViewObject::create(kind, groupClassID);
  return trovView::newAnyObject(kind);
}

void trovGroupView::contentPostProcessing(const std::vector<Ref<qelObject>>&, bool inserted) {
  if (!inserted) {
    if (content->uBound() < 0) {
      currentlyViewed = nullptr;
      trace::put("OUPS!............................................I am Empty! :-(");
    } else {
      currentlyViewed = cast<trovViewObject>(content->getObj(content->uBound()));
    }
  }
  recalcCatalog();
  if (inserted) contentReplaceInGrid();
}

Ref<trovViewObject> trovGroupView::getSubViewToActivate() {
  if (currentlyViewed) {
    trace::put("....donc, montrer par defaut la dernière view visitée");
    return currentlyViewed;
  }
  if (content->uBound() < 0) {
    trace::put("....Helas! je ne contient encore rien du tout!");
    return nullptr;
  }
  for (Integer i = content->uBound(); i >= 0; --i)
    if (auto o = cast<trovViewObject>(content->getObj(i))) {
      trace::put("....puisque currentlyViewed=nil, montrer plutot la dernière view du lot");
      currentlyViewed = o;
      return o;
    }
  trace::put("....Bizarre?! Je contiens des trucs MAIS aucune view!!");
  return nullptr;
}

void trovGroupView::tryToActivateViewBlindly(const Ref<uiEvent>& ev, const Ref<trovViewObject>& pageObject) {
  Ref<qelDocument> doc = undos::getDocument(ev);
  if (!pageObject || !pageObject->cocoonedView) return;
  currentlyViewed = pageObject;
  if (doc) doc->viewActivate(pageObject->insideID(), nullptr, nullptr, nullptr);
}

void trovGroupView::tryToActivateView(const Ref<uiEvent>& ev, Integer position) {
  if (auto o = cast<trovViewObject>(content->getObjBlindly(position))) tryToActivateViewBlindly(ev, o);
}

void trovGroupView::tryToActivateView(const Ref<uiEvent>& ev, const Ref<trovViewObject>& pageObject) {
  if (pageObject && content->has(pageObject) >= 0) tryToActivateViewBlindly(ev, pageObject);
}

void trovGroupView::tryToActivateView(const Ref<uiEvent>& ev) {
  if (auto o = getSubViewToActivate()) tryToActivateViewBlindly(ev, o);
}

Ref<qelView> trovGroupView::selectActiveCocooned(std::vector<Ref<trovGroupView>>& path, Integer pageID) {
  return selectActiveCocoonedAt(path, pageID, 0);
}

Ref<qelView> trovGroupView::selectActiveCocoonedAt(std::vector<Ref<trovGroupView>>& path, Integer pageID,
                                                   Integer depth) {
  if (pageID == pID()) {
    currentlyViewed = nullptr;
    path.push_back(selfRef(this));
    return selfRef(this);
  }
  if (content->uBound() < 0 || depth >= maxIndexDepth) return nullptr;
  path.push_back(selfRef(this));
  for (const auto& sprite : content->spList) {
    auto o = cast<trovViewObject>(sprite);
    if (!o) continue;
    if (auto index = indexOfObject(o)) {
      if (Ref<qelView> found = index->selectActiveCocoonedAt(path, pageID, depth + 1)) {
        currentlyViewed = o;
        return found;
      }
    } else if (pageID == o->insideID() || (o->privID && o->privID->no == pageID)) {
      currentlyViewed = o;
      return o->cocoonedView;
    }
    Wait::backgroundYield();
  }
  path.pop_back();
  return nullptr;
}

Ref<trovViewObject> trovGroupView::findThisView(const String& name) {
  return findThisViewAt(name, 0);
}

Ref<trovViewObject> trovGroupView::findThisViewAt(const String& name, Integer depth) {
  if (depth >= maxIndexDepth) return nullptr;
  for (const auto& sprite : content->spList) {
    auto o = cast<trovViewObject>(sprite);
    if (!o || !o->cocoonedView) continue;
    if (auto index = indexOfObject(o)) {
      if (auto found = index->findThisViewAt(name, depth + 1)) return found;
    } else if (o->cocoonedView->alsoKnownAs(name)) {
      return o;
    }
    Wait::backgroundYield();
  }
  return nullptr;
}

Integer trovGroupView::viewIDfromName(const bStringArray& path) {
  return viewIDfromNameAt(path, 0, 0);
}

Integer trovGroupView::viewIDfromNameAt(const bStringArray& path, size_t first, Integer depth) {
  if (first >= path.seg.size() || !alsoKnownAs(path.seg[first])) return 0;
  if (first + 1 == path.seg.size()) return pID();
  if (depth >= maxIndexDepth) return 0;
  const String& second = path.seg[first + 1];
  for (const auto& sprite : content->spList) {
    auto o = cast<trovViewObject>(sprite);
    if (!o || !o->cocoonedView) continue;
    if (auto index = indexOfObject(o)) {
      if (Integer found = index->viewIDfromNameAt(path, first + 1, depth + 1)) return found;
    } else if (o->cocoonedView->alsoKnownAs(second)) {
      return o->cocoonedView->pID();
    }
    Wait::backgroundYield();
  }
  return 0;
}

Integer trovGroupView::indexOf(const Ref<trovView>& view) {
  if (view.get() == this) return -1;
  if (content->uBound() < 0) return -999;
  for (Integer i = 0; i <= content->uBound(); ++i) {
    auto o = cast<trovViewObject>(content->getObj(i));
    if (o && view && o->cocoonedView == view) return i;
    Wait::backgroundYield();
  }
  return -999;
}

Integer trovGroupView::nextNumber(const Ref<uiEvent>& ev, const String& kind) {
  Ref<qelDocument> doc = undos::getDocument(ev);
  auto* pages = dynamic_cast<globTROV::studyPagesABLE*>(doc.get());
  return pages ? pages->studyNextNumber(kind) : 0;
}

void trovGroupView::loadDefaultFolder(Integer number, const String& kind) {
  auto o = trovViewObject::create(make<pClassID>(kind), groupClassID);
  o->prepareCreation(number);
  currentlyViewed = o;
  contentObjectInsert(o, -1);
  if (!o->dontSelect) selectAddAlone(o);
  prepareForDraw(o, true, -999, false);
}

void trovGroupView::viewEntering(const Ref<uiEvent>& ev) {
  trovView::viewEntering(ev);
  toolForce(ev, theTools::theToolSelecting);
  recalcCatalog();
}

Ref<uiEditor> trovGroupView::getNextEditor(const Ref<uiEvent>& ev, const Ref<uiEditor>& current) {
  if (!current) return myTitleEditor;
  if (current.get() == static_cast<uiEditor*>(myTitleEditor.get()))
    return trovView::getNextEditor(ev, nullptr);
  return trovView::getNextEditor(ev, current);
}

void trovGroupView::ConstructName(const String& name) {
  trovView::ConstructName(name);
  if (isTopFolder && myDefaultTitle) myDefaultTitle->text = name;
}

String trovGroupView::myInsideTitle() {
  if (myTitleEditor) {
    String typed = myTitleEditor->text();
    if (!typed.empty()) return typed;
  }
  return trovView::myInsideTitle();
}

String trovGroupView::myKindTitle() {
  return isTopFolder ? myTitle() : trovView::myKindTitle();
}
