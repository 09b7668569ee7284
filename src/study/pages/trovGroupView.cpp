#include "study/pages/trovGroupView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <span>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "canvas/theTools.h"
#include "canvas/uiButton.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/bDate.h"
#include "foundation/bRect.h"
#include "foundation/bStringArray.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/readAhead.h"
#include "foundation/trace.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/qelInterface.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undos.h"
#include "graphics/bGraphics.h"
#include "graphics/bPalette.h"
#include "graphics/textMetrics.h"
#include "platform/Collation.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/ddArray.h"
#include "store/ddDepot.h"
#include "store/ddID.h"
#include "store/pClassID.h"
#include "store/pPlainString.h"
#include "study/document/globTROV.h"
#include "study/pages/trovViewObject.h"
#include "study/records/globPlix.h"
#include "text/textString.h"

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
  for (const String& command : globTROV::quickNewPageCommands()) {
    Ref<uiButton> quick = makeQuickButton ? makeQuickButton(command) : Ref<uiButton>();
    if (!quick) {
      quick = make<uiButton>();
      quick->width = 68;
      quick->height = 68;
      quick->loc = make<bPoint>();
      quick->doThisPlease = command;
    }
    bigNewButtons.push_back(quick);
  }
}

void trovGroupView::loadContent() {
  backgroundColor = globPlix::tableColor;
  globTROV::progressInitAnotherGroupView(String());
  Ref<ddDepot> store = privID ? privID->dd.lock() : Ref<ddDepot>();
  if (store && content().contentID && content().contentID->uBound() >= 0) {
    chainLink link(store.get(), privID->no);
    const bool deepest = Integer(loadingChain.size()) >= maxIndexDepth;
    for (Integer i = 0; i <= content().contentID->uBound(); ++i) {
      Ref<ddID> id = content().contentID->get(store, i);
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
          content().objects()->addBlindly(obj);
        }
      }
      Wait::backgroundYield();
    }
    // The pages stay in the order they were stored in, the order of the last sort: the sort column is not
    // stored, and loading runs before it is set, so a sort here would order them by another column. That
    // order is also the one an unchanged document writes again, whatever order the pages show in later.
    fileOrder_ = content().contentID->aPRIV;
    loadingCatalog_ = true;
    recalcCatalog();
    loadingCatalog_ = false;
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

void trovGroupView::contentPostProcessing(const std::vector<Ref<qelObject>>& objects, bool inserted) {
  // A page added at the end of an ordered index goes to its place among pages whose keys are known.
  if (inserted && objects.size() == 1 && catalogPlaceAdded(objects[0])) {
    contentReplaceInGrid();
    return;
  }
  if (!inserted) {
    if (content().objects()->uBound() < 0) {
      currentlyViewed = nullptr;
      trace::put("OUPS!............................................I am Empty! :-(");
    } else {
      currentlyViewed = cast<trovViewObject>(content().objects()->getObj(content().objects()->uBound()));
    }
  }
  recalcCatalog();
  if (inserted) contentReplaceInGrid();
}

namespace {
// The study pages of the document whose store holds the index's records.
globTROV::studyPagesABLE* pagesOfStore(const Ref<ddID>& id) {
  Ref<ddDepot> store = id ? id->dd.lock() : nullptr;
  if (!store) return nullptr;
  for (const Ref<qelDocument>& doc : docManagement::documentList)
    if (doc && doc->depot == store) return dynamic_cast<globTROV::studyPagesABLE*>(doc.get());
  return nullptr;
}

String kindOf(const Ref<trovViewObject>& page) {
  Ref<pClassID> code = page->myKind();
  return code ? code->k4 : String();
}
}  // namespace

void trovGroupView::contentObjectRemovePreProcessing(const Ref<qelObject>& obj) {
  trovView::contentObjectRemovePreProcessing(obj);
  auto page = cast<trovViewObject>(obj);
  if (!page || page->recordsTakenOut()) return;
  Ref<qelView> home = page->myView.lock();
  if (home && home.get() != this) return;
  page->takeRecordsOut();
  // The number a page made in this session took goes back with it.
  if (page->templateUnnamedNumber > 0)
    if (globTROV::studyPagesABLE* pages = pagesOfStore(privID))
      page->numberGivenBack = pages->studyGiveBackNumber(kindOf(page), page->templateUnnamedNumber);
}

void trovGroupView::contentObjectInsertPostProcessing(const Ref<qelObject>& obj, Integer index) {
  trovView::contentObjectInsertPostProcessing(obj, index);
  auto page = cast<trovViewObject>(obj);
  if (!page || !page->recordsTakenOut()) return;
  page->putRecordsBack();
  if (!page->numberGivenBack) return;
  page->numberGivenBack = false;
  if (globTROV::studyPagesABLE* pages = pagesOfStore(privID))
    pages->studyTakeNumberAgain(kindOf(page), page->templateUnnamedNumber);
}

Ref<trovViewObject> trovGroupView::getSubViewToActivate() {
  if (currentlyViewed) {
    trace::put("....donc, montrer par defaut la dernière view visitée");
    return currentlyViewed;
  }
  if (content().objects()->uBound() < 0) {
    trace::put("....Helas! je ne contient encore rien du tout!");
    return nullptr;
  }
  for (Integer i = content().objects()->uBound(); i >= 0; --i)
    if (auto o = cast<trovViewObject>(content().objects()->getObj(i))) {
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
  if (auto o = cast<trovViewObject>(content().objects()->getObjBlindly(position)))
    tryToActivateViewBlindly(ev, o);
}

void trovGroupView::tryToActivateView(const Ref<uiEvent>& ev, const Ref<trovViewObject>& pageObject) {
  if (pageObject && content().objects()->has(pageObject) >= 0) tryToActivateViewBlindly(ev, pageObject);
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
  if (content().objects()->uBound() < 0 || depth >= maxIndexDepth) return nullptr;
  path.push_back(selfRef(this));
  for (const auto& sprite : content().objects()->spList) {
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
  for (const auto& sprite : content().objects()->spList) {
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
  for (const auto& sprite : content().objects()->spList) {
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
  if (content().objects()->uBound() < 0) return -999;
  for (Integer i = 0; i <= content().objects()->uBound(); ++i) {
    auto o = cast<trovViewObject>(content().objects()->getObj(i));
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

// ===== The catalog: its order, layout, drawing and printing =====

namespace {
// The page objects of the content in content order, with their content positions.
struct catalogRow {
  Ref<trovViewObject> page;
  Integer position;
};

std::vector<catalogRow> pageRows(const Ref<qelList>& content) {
  std::vector<catalogRow> rows;
  rows.reserve(content->spList.size());
  Integer position = 0;
  for (const auto& sprite : content->spList) {
    if (auto o = cast<trovViewObject>(sprite)) rows.push_back({o, position});
    ++position;
  }
  return rows;
}

// The sprite as a page object, nil for any other; the exact class is checked first, which is what an
// index holds and much quicker than the general cast.
trovViewObject* asPageObject(uiSprite* sprite) {
  if (!sprite) return nullptr;
  if (typeid(*sprite) == typeid(trovViewObject)) return static_cast<trovViewObject*>(sprite);
  return dynamic_cast<trovViewObject*>(sprite);
}

// A date as one number that orders dates; pages without a date come first.
double dateOrder(const trovView* v) {
  if (!v || !v->myDate || v->myDate->Day() < 0) return -1e300;
  return v->myDate->Year() * 10000.0 + v->myDate->Month() * 100.0 + v->myDate->Day();
}

// The content in ascending order of its keys, equal keys in their content order: each key carries its
// content position, so the pairs sort stably with a plain sort.
// The list was mostly in order already (a move or its undo keeps the order of the pages that stay, and
// pages added go to the end): only what follows the ordered head is sorted, then merged into it.
template <class K, class Less = std::less<>>
void orderContent(const Ref<qelList>& content, std::vector<std::pair<K, uint32_t>>& keys, Less less = {}) {
  const auto head = std::is_sorted_until(keys.begin(), keys.end(), less);
  if (head == keys.end()) return;
  std::sort(head, keys.end(), less);
  std::inplace_merge(keys.begin(), head, keys.end(), less);
  std::vector<Ref<uiSprite>> sorted;
  sorted.reserve(keys.size());
  for (const auto& k : keys) sorted.push_back(std::move(content->spList[k.second]));
  content->spList = std::move(sorted);
}

Color paletteColour(Integer entry) {
  return globTROV::trovStyleIndexColors ? globTROV::trovStyleIndexColors->colour(entry) : Color(0xCCCCCC);
}

// The text a page is ordered by in a text column.
String keyTextOf(trovViewObject& o, trovView* v, Integer column) {
  if (column == 0) return o.rowGlyph();
  if (column == 3) return v && v->myCheck ? v->myCheck->text : String();
  return o.rowTitle();
}

// The sort key of a page for a text column. A title goes first as the edition's language orders words;
// titles it orders alike (they differ by case alone) then go as compareText orders them: folded, then as
// they are. The kind glyph and the check mark are signs, not words: compareText alone.
struct textKey {
  CollationKey collated;
  String text;
  Integer language = 0;

  textKey(String t, Integer column) : text(std::move(t)) {
    if (column != 0 && column != 3) {
      language = generalUtils::theApplicationLanguage;
      collated = CollationKey::of(text, language);
    }
  }
  std::weak_ordering operator<=>(const textKey& o) const {
    int c = collated.compare(o.collated);
    if (c == 0) c = compareText(text, o.text);
    return c < 0 ? std::weak_ordering::less
                 : (c > 0 ? std::weak_ordering::greater : std::weak_ordering::equivalent);
  }
};

// The age of a page among the recent ones: the latest date first, then the page made last (the store
// numbers its records away from zero: the page made later has the larger number).
std::pair<double, Integer> ageOf(const trovView* v) {
  return {dateOrder(v), v ? std::abs(v->pID()) : 0};
}
}  // namespace

struct trovGroupView::catalogKept {
  Integer column = 1;
  // The content as the ordering left it, and the key of each entry: text keys, or dates for the date
  // column.
  std::vector<const uiSprite*> order;
  // Each text key held apart, so that a page put in its place moves the others' keys without copying
  // their texts; the next ordering takes back the keys of pages whose text is unchanged.
  std::vector<std::unique_ptr<textKey>> textKeys;
  std::vector<double> dateKeys;
};

String trovGroupView::creationKey(const Ref<trovViewObject>& o) {
  Ref<trovView> v = o ? o->cocoonedView : Ref<trovView>();
  String date = v && v->myDate ? v->myDate->compactDate("/") : String();
  return date + Str(100000 + (v ? v->pID() : 0));
}

void trovGroupView::recalcCatalog() {
  refreshCatalog(!loadingCatalog_);
}

namespace {
// The save under way: whether the document is written unchanged, and the indexes that wrote their list.
bool savingFileOrder = false, savingUnchanged = false;
std::vector<WeakRef<trovGroupView>> indexesWritten;
}  // namespace

void trovGroupView::fileOrderWriting(bool unchanged) {
  savingFileOrder = true;
  savingUnchanged = unchanged;
  indexesWritten.clear();
}

void trovGroupView::fileOrderWritten(bool written) {
  savingFileOrder = savingUnchanged = false;
  for (const WeakRef<trovGroupView>& w : indexesWritten)
    if (Ref<trovGroupView> index = w.lock(); index && written && index->content().contentID)
      index->fileOrder_ = index->content().contentID->aPRIV;
  indexesWritten.clear();
}

void trovGroupView::prepareSerialize(const Ref<ddSerializable>& value) {
  trovView::prepareSerialize(value);
  const Ref<ddArray>& list = content().contentID;
  if (!savingFileOrder || !value || !list || value.get() != static_cast<ddSerializable*>(list.get())) return;
  // Only the indexes the save writes are told how it went: nothing is built to find them.
  indexesWritten.push_back(selfRef(this));
  if (!savingUnchanged) return;
  // The file's order serves only when it lists the very pages the index holds.
  if (list->aPRIV == fileOrder_ || list->aPRIV.size() != fileOrder_.size()) return;
  std::vector<Integer> held = list->aPRIV, filed = fileOrder_;
  std::sort(held.begin(), held.end());
  std::sort(filed.begin(), filed.end());
  if (held == filed) list->aPRIV = fileOrder_;
}

void trovGroupView::refreshCatalog(bool reorder) {
  // The keys the last ordering made: a page whose text is unchanged takes its key back, so that an index
  // ordered again (at each draw of its page counter, each entering) makes keys only for pages retitled
  // since. A key depends on its text alone, so a page found through a stale pointer is harmless.
  std::shared_ptr<catalogKept> previous = std::move(catalogKept_);
  catalogKept_ = nullptr;
  if (previous &&
      (previous->column != indexColumnSortedWhich || previous->textKeys.size() != previous->order.size()))
    previous = nullptr;
  std::unordered_map<const uiSprite*, size_t> previousAt;
  // Whether every key was taken back where the last ordering left it: the content is then in order.
  bool inPlace = previous && previous->order.size() == content().objects()->spList.size();
  auto takeBack = [&](const uiSprite* page, size_t i, const String& text) -> std::unique_ptr<textKey> {
    if (!previous) return nullptr;
    size_t at = i;
    if (at >= previous->order.size() || previous->order[at] != page) {
      if (previousAt.empty())
        for (size_t k = 0; k < previous->order.size(); ++k) previousAt.emplace(previous->order[k], k);
      const auto found = previousAt.find(page);
      if (found == previousAt.end()) return nullptr;
      at = found->second;
    }
    std::unique_ptr<textKey>& held = previous->textKeys[at];
    if (!held || held->text != text ||
        (!held->collated.empty() && held->language != generalUtils::theApplicationLanguage))
      return nullptr;
    return std::move(held);
  };
  catalogStamp_.order.clear();
  if (content().objects()->uBound() < 0) return;
  // One walk reads every page once: its age for the recent pages and its key for the order.
  const size_t count = content().objects()->spList.size();
  std::vector<uint32_t> pages;
  std::vector<std::pair<double, Integer>> age;
  std::vector<std::pair<double, uint32_t>> dateKeys;
  // Each page's text key made once here rather than at every comparison, held apart so that the sort
  // moves pointers.
  std::vector<std::pair<std::unique_ptr<textKey>, uint32_t>> textKeys;
  pages.reserve(count);
  age.reserve(count);
  const bool byDate = indexColumnSortedWhich == 2;
  if (byDate)
    dateKeys.reserve(count);
  else
    textKeys.reserve(count);
  // The pages of a large index lie far apart in memory, and each read waits on the one before it: the
  // page, then its view, then its date. Asked for some pages ahead, those reads overlap.
  auto viewAhead = [](const Ref<uiSprite>& s) -> const trovView* {
    const trovViewObject* o = asPageObject(s.get());
    return o ? o->cocoonedView.get() : nullptr;
  };
  readAhead::forEach(
      std::span(content().objects()->spList),
      [&](size_t i) {
        trovViewObject* o = asPageObject(content().objects()->spList[i].get());
        if (!o) return;
        trovView* v = o->cocoonedView.get();
        const double date = dateOrder(v);
        const auto position = uint32_t(pages.size());
        pages.push_back(uint32_t(i));
        age.push_back(ageOf(v));
        if (!reorder) {
          // No order asked: no key read.
        } else if (byDate) {
          dateKeys.emplace_back(date, position);
        } else {
          String text = keyTextOf(*o, v, indexColumnSortedWhich);
          std::unique_ptr<textKey> key = takeBack(o, i, text);
          if (!key || i >= previous->order.size() || previous->order[i] != o) inPlace = false;
          if (!key) key = std::make_unique<textKey>(std::move(text), indexColumnSortedWhich);
          textKeys.emplace_back(std::move(key), position);
        }
        Wait::backgroundYield();
      },
      readAhead::step{12, [](const Ref<uiSprite>& s) -> const void* { return s.get(); }},
      readAhead::step{8,
                      [&](const Ref<uiSprite>& s) {
                        const trovView* v = viewAhead(s);
                        return std::array<const void*, 2>{v ? &v->myDate : nullptr, v ? &v->privID : nullptr};
                      }},
      readAhead::step{
          4, [&](const Ref<uiSprite>& s) {
            const trovView* v = viewAhead(s);
            return std::array<const void*, 2>{v ? v->myDate.get() : nullptr, v ? v->privID.get() : nullptr};
          }});
  // The recent pages: the latest date first, then the page made last.
  std::vector<uint32_t> newest(pages.size());
  std::iota(newest.begin(), newest.end(), uint32_t(0));
  const size_t kept = std::min<size_t>(10, pages.size());
  std::partial_sort(newest.begin(), newest.begin() + kept, newest.end(),
                    [&](uint32_t a, uint32_t b) { return age[a] > age[b]; });
  for (size_t i = 0; i < 10; ++i) {
    tenLastViewObj[i] =
        i < kept ? cast<trovViewObject>(content().objects()->spList[pages[newest[i]]]) : nullptr;
    tenLastViewDate[i] = i < kept ? creationKey(tenLastViewObj[i]) : String();
  }
  if (!reorder) return;
  catalogStamp_.column = indexColumnSortedWhich;
  catalogStamp_.language = generalUtils::theApplicationLanguage;
  catalogStamp_.texts = textChangeCount;
  catalogStamp_.changes = undos::changeCount();
  catalogStamp_.titleSources = titleSourceChangeCount;
  // The content holds notes too: it keeps its order.
  if (pages.size() != count) {
    for (const Ref<uiSprite>& s : content().objects()->spList) catalogStamp_.order.push_back(s.get());
    return;
  }
  // Keys that all stand where the last ordering put them, unchanged, need no comparing again: equal long
  // titles would be compared to their ends.
  if (byDate) {
    orderContent(content().objects(), dateKeys);
  } else if (!inPlace) {
    orderContent(content().objects(), textKeys, [](const auto& a, const auto& b) {
      const std::weak_ordering c = *a.first <=> *b.first;
      return c != 0 ? c < 0 : a.second < b.second;
    });
  }
  // The keys now stand in the order of the content.
  auto order = std::make_shared<catalogKept>();
  order->column = indexColumnSortedWhich;
  order->order.reserve(count);
  for (const Ref<uiSprite>& s : content().objects()->spList) order->order.push_back(s.get());
  catalogStamp_.order = order->order;
  if (byDate) {
    order->dateKeys.reserve(count);
    for (auto& k : dateKeys) order->dateKeys.push_back(k.first);
  } else {
    order->textKeys.reserve(count);
    for (auto& k : textKeys) order->textKeys.push_back(std::move(k.first));
  }
  catalogKept_ = std::move(order);
}

bool trovGroupView::catalogPlaceAdded(const Ref<qelObject>& added) {
  const std::shared_ptr<catalogKept> kept = catalogKept_;
  std::vector<Ref<uiSprite>>& list = content().objects()->spList;
  if (!kept || kept->column != indexColumnSortedWhich || list.size() != kept->order.size() + 1 ||
      list.back().get() != static_cast<uiSprite*>(added.get()))
    return false;
  trovViewObject* o = asPageObject(list.back().get());
  if (!o) return false;
  // The pages before it are still those the ordering left, in its order.
  for (size_t i = 0; i < kept->order.size(); ++i)
    if (list[i].get() != kept->order[i]) return false;
  trovView* v = o->cocoonedView.get();
  // After the pages of an equal key, as the ordering leaves a page added last.
  size_t at = 0;
  if (kept->column == 2) {
    const double date = dateOrder(v);
    at =
        size_t(std::upper_bound(kept->dateKeys.begin(), kept->dateKeys.end(), date) - kept->dateKeys.begin());
    kept->dateKeys.insert(kept->dateKeys.begin() + std::ptrdiff_t(at), date);
  } else {
    auto key = std::make_unique<textKey>(keyTextOf(*o, v, kept->column), kept->column);
    at = size_t(std::upper_bound(kept->textKeys.begin(), kept->textKeys.end(), *key,
                                 [](const textKey& k, const auto& held) { return k < *held; }) -
                kept->textKeys.begin());
    kept->textKeys.insert(kept->textKeys.begin() + std::ptrdiff_t(at), std::move(key));
  }
  std::rotate(list.begin() + std::ptrdiff_t(at), list.end() - 1, list.end());
  kept->order.insert(kept->order.begin() + std::ptrdiff_t(at), list[at].get());
  // The recent pages: the added one among the ten there were.
  std::vector<std::pair<std::pair<double, Integer>, Ref<trovViewObject>>> recent;
  for (const Ref<trovViewObject>& r : tenLastViewObj)
    if (r) recent.emplace_back(ageOf(r->cocoonedView.get()), r);
  recent.emplace_back(ageOf(v), cast<trovViewObject>(list[at]));
  std::stable_sort(recent.begin(), recent.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (size_t i = 0; i < 10; ++i) {
    tenLastViewObj[i] = i < recent.size() ? recent[i].second : nullptr;
    tenLastViewDate[i] = i < recent.size() ? creationKey(tenLastViewObj[i]) : String();
  }
  return true;
}

std::vector<Ref<trovViewObject>> trovGroupView::shownPages() {
  std::vector<Ref<trovViewObject>> shown;
  for (catalogRow& row : pageRows(content().objects())) shown.push_back(std::move(row.page));
  if (indexColumnSortedWay < 0) std::reverse(shown.begin(), shown.end());
  return shown;
}

void trovGroupView::drawColumnName(const Ref<bGraphics>& g, Integer column, Integer x, Integer y, Integer w,
                                   Integer h) {
  // The kind and check columns are narrow: a short name in small letters, a tick for what is ticked, each
  // left of the sort icon as the wide columns' names are.
  struct Named {
    const char* key;
    Integer size;
    Integer room;
  };
  static const Named names[4] = {
      {"idxColKind", 8, 18}, {"explicTitrePage", 10, 22}, {"CreaDate", 10, 22}, {"idxColDone", 10, 18}};
  const Named& named = names[std::clamp<Integer>(column, 0, 3)];
  g->textSettings(generalUtils::theFontSystem, named.size, false, false, false);
  const String name = g->fitWithEllipsis(generalUtils::MU(named.key), w - named.room);
  const Integer ascent = Integer(g->textAscent());
  // Darker than the header's lines, so that the name reads on the band and on the sorted cell.
  g->setForeColor(mathAndGraphics::HSB(60, 60, 40));
  g->drawString(name, x + 4, y + (h + ascent) / 2 - 1, -999);
}

void trovGroupView::drawIconSorted(const Ref<bGraphics>& g, Integer x, Integer y, Color colour) {
  g->setForeColor(colour);
  g->setPen(1);
  const bool ascending = indexColumnSortedWay >= 1;
  const Integer tops[3] = {y - 5, y - 1, y + 3};
  for (Integer i = 0; i < 3; ++i) {
    const Integer w = ascending ? 3 * (i + 1) : 3 * (3 - i);
    g->fillRect(x - w, tops[i], w, 2, 0, false);
  }
}

trovGroupView::catalogFrame trovGroupView::layOutCatalog(Integer rows, bool forPrinting) {
  const Integer W = width, H = height, R = indexLineHeight, h = R / 2;
  const Integer F = indexColumnWidths[0] + indexColumnWidths[2] + indexColumnWidths[3];
  Integer T = W - 400;
  if (T - 200 < F) {
    T = F + 200;
    indexColumnWidths[1] = 200;
  } else {
    indexColumnWidths[1] = T - F;
  }
  // The quick buttons stand right of the table: where the page's free area is too narrow for both, the
  // title column gives up width, down to half its least, so that the buttons stay in sight.
  if (!forPrinting && !bigNewButtons.empty() && bigNewButtons[0]) {
    const Integer buttons = bigNewButtons[0]->height + bigNewButtons[0]->height / 4;
    const Integer room = W - interfaceLeftWidth - interfaceRightWidth - 2 * buttons - 2 * 40;
    if (room < T) {
      T = std::max(F + 100, room);
      indexColumnWidths[1] = T - F;
    }
  }
  const Integer E = myTitleEditor ? Integer(myTitleEditor->topH) : 0;
  const Integer B = h + E + 12;
  return {-T / 2, -(H - 320) / 2 - B, T, B, std::max(H - 320, rows * R)};
}

void trovGroupView::recalcBounds() {
  if (indexColumnWidths.size() < 4 || indexColumnCode.size() < 4) return;
  // Measured as the screen draws it, so that a picture of the page never drawn is the drawn page's.
  const catalogFrame f = layOutCatalog(Integer(pageRows(content().objects()).size()), false);
  bounds->becomes(f.left, f.top, f.width, f.titleHeight + f.rowsHeight);
}

Ref<Picture> trovGroupView::exportAsPNG(const Ref<uiEvent>& ev) {
  recalcCatalog();
  return trovView::exportAsPNG(ev);
}

void trovGroupView::drawVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                const Ref<bGraphics>& finder) {
  if (!view || indexColumnWidths.size() < 4 || indexColumnCode.size() < 4) return;
  const Integer R = indexLineHeight, h = R / 2;
  std::vector<catalogRow> rows = pageRows(content().objects());
  const catalogFrame frame = layOutCatalog(Integer(rows.size()), view->forPrinting);
  // While the order by title stands, each row's title is the one it was ordered by: a row does not read
  // its page's title again, which may be millions of characters long, to show the beginning of it.
  const catalogKept* titles = catalogKept_.get();
  if (!titles || titles->column != 1 || titles->textKeys.size() != content().objects()->spList.size() ||
      !catalogStands())
    titles = nullptr;
  String read;
  auto titleOf = [&](const catalogRow& row) -> const String& {
    const size_t at = size_t(row.position);
    if (titles && at < titles->order.size() &&
        titles->order[at] == static_cast<const uiSprite*>(row.page.get()) && titles->textKeys[at])
      return titles->textKeys[at]->text;
    read = row.page->rowTitle();
    return read;
  };
  const Integer T = frame.width, B = frame.titleHeight, L = frame.left, Y0 = frame.top, D = frame.rowsHeight;
  const Integer E = myTitleEditor ? Integer(myTitleEditor->topH) : 0;
  const Integer A = myTitleEditor ? Integer(myTitleEditor->topA) : 0;
  const Integer Y1 = Y0 + B;

  // The title band and the title.
  view->setForeColor(paletteColour(1));
  view->fillRect(L, Y0, T, E + 12, 0, false);
  if (!isTopFolder) {
    if (myTitleEditor) {
      myTitleEditor->moveTo(L + indexColumnWidths[0] + 4, Y0 + A + 5);
      winFactory::drawTextEditorCompletly(ev, view, finder, myTitleEditor, false, 0, 3, Color(0xFFFFFF));
    }
    view->textSettings(generalUtils::theFontWriting, 31, true, false, false);
    view->setForeColor(Color(0x000000));
    view->drawString(myChar, L + 4, Y0 + A + 10, -999);
  } else {
    view->textSettings(generalUtils::theFontWriting, 24, false, true, false);
    view->setForeColor(paletteColour(2));
    view->drawString(generalUtils::MU("allindex"), L + 10, Y0 + A + 4, -999);
  }

  // The header band.
  view->setForeColor(paletteColour(4));
  view->fillRect(L, Y1 - h, T, h, 0, false);
  view->setForeColor(paletteColour(2));
  view->setPen(1);
  view->drawRect(L, Y1 - h, T, h, 0, false);

  Ref<textMetrics> style = globTROV::trovStyleIndexList;
  Integer O = R / 2;
  if (style) {
    style->applyTo(view);
    O = (R - style->height) / 2 + style->ascent;
  }
  const Integer styleSize = style ? style->tSize : 18;
  const Color styleColour = style ? style->tColor : Color(0x000000);
  if (indexColumnSortedWay < 0) std::reverse(rows.begin(), rows.end());

  Integer x = L;
  for (size_t p = 0; p < indexColumnCode.size(); ++p) {
    const Integer c = std::clamp<Integer>(indexColumnCode[p], 0, 3);
    const Integer w = indexColumnWidths[size_t(c)];
    view->setTextSize(c == 3 ? styleSize - 3 : styleSize);
    Integer y = Y1;
    for (const auto& row : rows) {
      const Ref<trovViewObject>& o = row.page;
      if (p == 0) {
        if (!o->bounds) o->bounds = make<bRect>();
        o->bounds->becomes(L, y, T, R);
      }
      // Rows off the surface keep their bounds and draw nothing.
      if (view->inView(x, y, w, R)) {
        if (o->selected()) {
          view->setForeColor(paletteColour(3));
          view->fillRect(x, y, w, R - 1, 0, false);
        } else {
          view->setForeColor(paletteColour(row.position % 2));
          view->fillRect(x, y, w, R, 0, false);
        }
        view->setForeColor(styleColour);
        Ref<trovView> v = o->cocoonedView;
        switch (c) {
          case 0:
            view->drawString(o->rowGlyph() + " ", x + 4, y + O - 2, -999);
            break;
          // The title and the date keep 4 clear of either edge of their column: a longer one is cut with
          // an ellipsis, measured at the size it is drawn in, so that it never runs into its neighbour.
          case 1:
            view->drawString(view->fitWithEllipsis(titleOf(row), w - 8), x + 4, y + O, -999);
            break;
          case 2:
            if (v && v->myDate) {
              const String date = view->fitWithEllipsis(v->myDate->longDate(true), w - 8);
              const double drawn = view->stringWidth(date, false);
              view->drawString(date, x + 4 + w - drawn - 8, y + O, -999);
            }
            break;
          default:
            if (v && v->myCheck) view->drawString(v->myCheck->text + " ", x + 4, y + O, -999);
            break;
        }
        if (finder) {
          if (c == 3 && o->funkyCheck)
            finder->setFindColor(o->funkyCheck);
          else
            finder->setFindColor(o);
          finder->fillRect(x, y, w - 1, R - 1, 0, false);
        }
      }
      y += R;
      Wait::backgroundYield();
    }
    if (finder && size_t(c) < funky.size()) {
      finder->setFindColor(funky[size_t(c)]);
      finder->fillRect(x + 1, Y1 - h, w - 3, h - 2, 0, false);
    }
    if (c == indexColumnSortedWhich) {
      view->setForeColor(paletteColour(5));
      view->fillRect(x + 1, Y1 - h + 1, w - 2, h - 2, 0, false);
    }
    drawColumnName(view, c, x, Y1 - h, w, h);
    drawIconSorted(view, x + w - 5, Y1 - h / 2, paletteColour(2));
    x += w;
    if (p + 1 < indexColumnCode.size()) {
      view->setForeColor(paletteColour(2));
      view->setPen(1);
      view->drawLine(x - 1, Y1 - h, x - 1, Y1 + D, true);
    }
  }

  bounds->becomes(L, Y0, T, B + D);
  if (!paperZone) paperZone = make<bRect>();
  paperZone->becomes(bounds);
  view->setForeColor(paletteColour(2));
  view->setPen(1);
  view->drawRect(bounds, 0, false);
  drawBigNewButtons(ev, view, finder, Y1);
}

void trovGroupView::drawBigNewButtons(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                      const Ref<bGraphics>& finder, Integer headerLine) {
  if (view->forPrinting || bigNewButtons.empty()) return;
  const Integer size = bigNewButtons[0]->height;
  const Integer gap = size / 4;
  const Integer x = Integer(bounds->x() + bounds->w()) + gap;
  Integer y = headerLine - 7;
  const Integer first = isTopFolder ? 0 : 1;
  const Integer last = isTopFolder ? 0 : Integer(bigNewButtons.size()) - 1;
  for (Integer i = first; i <= last; ++i) {
    if (i == last && last >= 1) y += gap;
    const Ref<uiButton>& button = bigNewButtons[size_t(i)];
    if (auto* placed = dynamic_cast<quickNewPageABLE*>(button.get())) {
      const Integer number = globTROV::quickNewPageNumber(button->doThisPlease);
      placed->place(number >= 0 ? number : i, paletteColour(2), x, y);
    } else {
      if (!button->loc) button->loc = make<bPoint>();
      button->loc->x = x;
      button->loc->y = y;
    }
    button->draw(ev, view, finder);
    y += size + 1;
  }
}

bool trovGroupView::catalogStands() const {
  const catalogStamp& stamp = catalogStamp_;
  const std::vector<Ref<uiSprite>>& list = content().objects()->spList;
  if (stamp.order.empty() || stamp.order.size() != list.size() || stamp.column != indexColumnSortedWhich ||
      stamp.language != generalUtils::theApplicationLanguage || stamp.texts != textChangeCount ||
      stamp.changes != undos::changeCount() || stamp.titleSources != titleSourceChangeCount)
    return false;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() != stamp.order[i]) return false;
  return true;
}

Integer trovGroupView::navigatorTextSize(Integer count) {
  return 14 - Integer(std::round(std::log(double(std::max<Integer>(1, count)))));
}

void trovGroupView::drawNavigator(const Ref<uiEvent>&, const Ref<uiButton>& place, Integer keepCtxX,
                                  const Ref<bGraphics>& view, const Ref<bGraphics>&) {
  if (!place || !place->loc || !view) return;
  // A page retitled since the rows were last ordered would be counted at its old place, and at another
  // once the document is reopened and ordered again.
  if (!catalogStands()) recalcCatalog();
  const std::vector<Ref<trovViewObject>> shown = shownPages();
  const auto at = std::find(shown.begin(), shown.end(), currentlyViewed);
  const Integer pos = currentlyViewed && at != shown.end() ? Integer(at - shown.begin()) + 1 : 0;
  const Integer count = Integer(shown.size());
  const Color colour = mathAndGraphics::HSB(101, 20, 31);
  view->setForeColor(colour);
  view->textSettings(generalUtils::theFontWriting, navigatorTextSize(count), false, false, false);
  const Integer xc = Integer(place->loc->x) + keepCtxX - Integer(view->sx());
  const Integer yc = Integer(place->loc->y) - 2;
  const Integer hh = Integer(view->textHeight()) / 2;
  const Integer q = hh / 2;
  const String top = Str(pos);
  view->drawString(top, xc - 3 - view->stringWidth(top, false), yc - 2, -999);
  view->drawString(Str(count), xc + 3, yc + hh + q + 2, -999);
  view->setPen(1);
  view->drawLine(xc + 8, yc - hh, xc - 8, yc + hh + q, true);
}

void trovGroupView::printScaledIntoArea(const Ref<uiEvent>& ev, const Ref<bGraphics>& sheet,
                                        const Ref<bRect>& area, Integer horizontalAlignment,
                                        Integer verticalAlignment) {
  recalcCatalog();
  if (bounds->undefined()) {
    trace::put("groupView was never drawn, bounds in UNDEFINED...");
    Ref<Picture> scratch = Picture::create(8, 8, 32);
    auto g = make<bGraphics>(scratch->Graphics());
    g->forPrinting = true;
    drawVisible(ev, g, nullptr);
  }
  trovView::printScaledIntoArea(ev, sheet, area, horizontalAlignment, verticalAlignment);
}

bool trovGroupView::createMyButtons(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  Ref<qelInterface> chrome = stage ? cast<qelInterface>(stage->theInterface) : nullptr;
  myButtons = globTROV::createSharedButtonsList(myButtons, chrome, globTROV::globBtnReference("index"));
  return true;
}
