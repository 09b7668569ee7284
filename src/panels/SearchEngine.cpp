/*
 * Collects hits into foundItems and later leads back to one by its index there. Every search route
 * ends in scanText, which cuts a text into matches, and each match becomes a textPointer. Hits
 * from a built page hold their editor at once; hits from records hold only an object number and an
 * editor place, which focusOn has bind resolve after it has shown the page. The order in focusOn
 * matters: page, record, binding, object, focus, then the characters.
 */
#include "panels/SearchEngine.h"

#include <algorithm>

#include "canvas/uiCanvas.h"
#include "editing/bEContext.h"
#include "editing/uiTextEditor.h"
#include "foundation/kindCast.h"
#include "foundation/trace.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelObject.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/qelView.h"
#include "platform/Strings.h"
#include "store/ddDepot.h"
#include "store/ddID.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovLiDBview.h"
#include "study/pages/trovProjectView.h"
#include "study/records/qelFldText.h"
#include "study/records/qelRecord.h"
#include "study/records/qelStack.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"

// Made at once, so that snap, bind and focusOn can use the context without a nil test. A hit read
// from records keeps its positions there while it still has no editor.
textPointer::textPointer() : editCtx(make<bEContext>()) {}

void textPointer::snap(const Ref<qelView>& page, const Ref<uiSprite>& owner, const Ref<uiTextEditor>& ed,
                       Integer begin, Integer end, const String& before, const String& what,
                       const String& after, Integer recordPage) {
  editCtx->snap(ed, begin, end);
  editor = ed;
  resp = owner;
  view = page;
  recPage = recordPage;
  sBefore = before;
  sWhat = what;
  sAfter = after;
}

bool textPointer::bind() {
  // A number of 0 marks a hit that needs no lookup. Success sets it back to 0, so a second call
  // returns here.
  if (storedObject == 0) return true;
  Ref<qelObject> owner = storedObjects::builtObject(view, storedObject);
  Ref<uiTextEditor> ed = storedObjects::textEditorAt(owner, storedEditor);
  // Nothing has been changed yet at this point: a failed hit keeps its number and place and can be
  // tried again.
  if (!ed) return false;
  resp = owner;
  editor = ed;
  editCtx->ed = ed;
  storedObject = 0;
  storedEditor = -1;
  return true;
}

SearchEngine::SearchEngine(const Ref<trovDocument>& document) : d(document) {}

void SearchEngine::search(const Ref<uiEvent>& ev, const String& text, const std::vector<Ref<qelView>>& pages,
                          const Ref<qelList>& selection, const Ref<uiTextEditor>& editor, Integer recPage) {
  if (pages.empty()) return;
  // Cleared before the text is looked at, so a search for an empty text ends with no hits.
  foundItems.clear();
  if (editor) {
    searchEditor(pages[0], editor->resp.lock(), editor, text, recPage);
    return;
  }
  if (selection) {
    searchContent(ev, pages[0], selection, text, recPage);
    return;
  }
  for (const Ref<qelView>& page : pages) {
    if (!page) continue;
    if (Ref<trovLiDBview> list = kindCast<trovLiDBview>(page))
      searchLiDB(ev, list, text);
    else if (Ref<trovGroupView> index = kindCast<trovGroupView>(page))
      searchGroupView(ev, index, text, 0);
    else
      // A page never built is searched in its records where they tell its objects.
      page->content().answer<void>([&] { return searchStored(page, text); },
                                   [&] { searchContent(ev, page, page->content().objects(), text, 0); });
  }
}

namespace {
// Every hit of text in whole, each going on where the last one ended, given to hit with its two caret
// positions, up to 5 characters before it, the match as written and up to 25 after it.
template <class Hit>
void scanText(const String& whole, const String& text, Hit&& hit) {
  // With n at 0 a match would end where it starts, and the loop below could not move on.
  if (text.empty()) return;
  const Integer n = Len(text);
  // Every character of the text matches one character of at least one byte: a shorter text holds no hit.
  if (whole.size() < size_t(n)) return;
  // "ana" in "banana" gives one hit, from caret 2 to 5, with "b" before it and "na" after it. The
  // scan resumes at caret 5, so the overlapping match at 4 is not reported.
  CharCursor p(whole);
  while (!p.atEnd()) {
    std::optional<CharCursor> f = findText(p, text);
    if (!f) break;
    CharCursor start = *f;
    start.advance(-5);
    CharCursor end = *f;
    end.advance(n);
    CharCursor after = end;
    after.advance(25);
    // The carets count characters while substr takes bytes; the two differ as soon as a character
    // takes more than one byte.
    hit(f->position(), end.position(), whole.substr(start.byte(), f->byte() - start.byte()),
        whole.substr(f->byte(), end.byte() - f->byte()), whole.substr(end.byte(), after.byte() - end.byte()));
    p = end;
  }
}

// Only a console shows the line: a search with a hit on every page does not build it for nothing.
void traceHit(const String& text, size_t found, Integer at) {
  // The hit is already in foundItems when this runs, so the size less 1 is its index, the one
  // focusOn takes: the first hit shows as found-0.
  if (!trace::PUTTRACEOFF && trace::putplace)
    trace::put(" found-" + Str(Integer(found) - 1) + " '" + text + "' at position :" + Str(at));
}
}  // namespace

void SearchEngine::searchEditor(const Ref<qelView>& page, const Ref<uiSprite>& owner,
                                const Ref<uiTextEditor>& editor, const String& text, Integer recPage) {
  if (!editor || text.empty()) return;
  scanText(editor->text(), text, [&](Integer begin, Integer end, String before, String what, String after) {
    auto hit = make<textPointer>();
    hit->snap(page, owner, editor, begin, end, before, what, after, recPage);
    foundItems.push_back(hit);
    traceHit(text, foundItems.size(), begin);
  });
}

void SearchEngine::searchOwnEditor(const Ref<qelView>& page, const Ref<uiEditor>& editor, bool noOwner,
                                   const String& text, Integer recPage) {
  // Works on a plain pointer, so that no reference is taken for a text without a hit. Editors of
  // another kind are passed over.
  uiTextEditor* textEditor = kindCast<uiTextEditor>(editor.get());
  if (!textEditor || text.empty()) return;
  // The editor's owner is asked only for a hit: most texts hold none.
  scanText(textEditor->text(), text,
           [&](Integer begin, Integer end, String before, String what, String after) {
             // The kindCast above has established the type, so a static cast is enough. The hit
             // shares ownership of the editor from here on.
             const Ref<uiTextEditor> found(std::static_pointer_cast<uiTextEditor>(editor.shared()));
             auto hit = make<textPointer>();
             hit->snap(page, noOwner ? nullptr : found->resp.lock(), found, begin, end, before, what, after,
                       recPage);
             foundItems.push_back(hit);
             traceHit(text, foundItems.size(), begin);
           });
}

bool SearchEngine::searchStored(const Ref<qelView>& page, const String& text) {
  Ref<ddDepot> store = page && page->privID ? page->privID->dd.lock() : Ref<ddDepot>();
  if (!store) return false;
  // Pages of the same store that follow each other share one reader. readerStore_ is only
  // compared, never followed.
  if (!reader_ || readerStore_ != store.get()) {
    reader_ = std::make_unique<storedObjects::reader>(store);
    readerStore_ = store.get();
  }
  std::optional<std::span<const storedObjects::object>> objects = reader_->read(page);
  // Given up before the first hit is added, so the page can then be searched through its objects
  // without duplicates.
  if (!objects) return false;
  for (const storedObjects::object& o : *objects)
    for (size_t place = 0; place < o.textCount; ++place)
      scanText(reader_->text(o, place), text,
               [&](Integer begin, Integer end, String before, String what, String after) {
                 auto hit = make<textPointer>();
                 // No owner and no editor exist yet; the number and place set below stand in for
                 // them until bind runs. The place counts the object's texts from 0.
                 hit->snap(page, nullptr, nullptr, begin, end, before, what, after, 0);
                 hit->storedObject = o.number;
                 hit->storedEditor = Integer(place);
                 hit->storedKind = o.kind;
                 hit->storedCard = o.asACard;
                 foundItems.push_back(hit);
                 traceHit(text, foundItems.size(), begin);
               });
  return true;
}

void SearchEngine::searchGroupView(const Ref<uiEvent>& ev, const Ref<trovGroupView>& index,
                                   const String& text, Integer recPage) {
  if (!index) return;
  // Without an owner, focusOn skips the object's selection and goes straight to the title's
  // editor.
  searchEditor(index, nullptr, index->myTitleEditor, text, recPage);
  searchContent(ev, index, index->content().objects(), text, 0);
}

void SearchEngine::searchContent(const Ref<uiEvent>& ev, const Ref<qelView>& page, const Ref<qelList>& list,
                                 const String& text, Integer recPage) {
  if (!list) return;
  for (Integer i = 0; i <= list->uBound(); ++i)
    if (Ref<qelObject> o = kindCast<qelObject>(list->get(i))) searchObject(ev, page, o, text, recPage, false);
}

void SearchEngine::searchLiDB(const Ref<uiEvent>& ev, const Ref<trovLiDBview>& page, const String& text) {
  if (!page) return;
  // These two fields belong to the page and not to a record, so they are searched even when the
  // stack is missing or empty.
  if (Ref<trovProjectView> work = cast<trovProjectView>(page)) {
    searchObject(ev, page, work->fieldNameOfProject, text, 0, true);
    searchObject(ev, page, work->fieldDueDateOfProject, text, 0, true);
  }
  if (!page->stack || !page->stack->content) return;
  const Ref<qelList>& records = page->stack->content;
  // The index in the stack is passed as the record page, which focusOn hands to setCurrentPage: a
  // hit in the third record carries 2. An entry that is no record is skipped but still counts.
  for (Integer i = 0; i <= records->uBound(); ++i)
    if (Ref<qelRecord> record = cast<qelRecord>(records->getBlindly(i)))
      searchContent(ev, page, record->content, text, i);
}

void SearchEngine::searchObject(const Ref<uiEvent>&, const Ref<qelView>& page, const Ref<qelObject>& object,
                                const String& text, Integer recPage, bool noOwner) {
  if (!object) return;
  Ref<uiEditor> previous;
  // A nil previous asks for the first editor; each answer is then handed back to get the one after
  // it, until nil comes.
  while (Ref<uiEditor> next = object->hasNextEditor(previous, true)) {
    // An object that offers the same editor again has no more to offer.
    if (next == previous) break;
    searchOwnEditor(page, next, noOwner, text, recPage);
    previous = std::move(next);
  }
}

void SearchEngine::focusOn(const Ref<uiEvent>& ev, Integer index) {
  if (index < 0 || size_t(index) >= foundItems.size()) {
    trace::beepError();
    trace::put("asked for a result outside range!!  foundItemIndex=" + Str(index));
    return;
  }
  // A reference of its own, not one into the vector: the hit stays alive even if foundItems is
  // refilled while the page changes.
  const Ref<textPointer> hit = foundItems[size_t(index)];
  Ref<trovDocument> doc = d.lock();
  // The page is asked for again by its identifier, and the steps below use the answer rather than
  // hit->view. A document that is gone ends in the same refusal.
  Ref<qelView> page = doc && hit->view ? doc->viewChange(ev, hit->view->pID()) : nullptr;
  if (!page) {
    trace::beepError();
    trace::put("Found text is in a VIEW that NO LONGER exists!!!???");
    return;
  }
  page->setCurrentPage(hit->recPage);
  // Found in the records of a page not built then: its objects are there now that it is shown.
  if (!hit->bind()) {
    trace::beepError();
    trace::put("Found text is in a OBJECT that NO LONGER exists!!!???");
    return;
  }
  // A hit without an object as owner, such as an index title, skips both the check and the
  // selection and still reaches its editor.
  if (Ref<qelObject> owner = cast<qelObject>(hit->resp)) {
    if (!page->respConcerned(owner)) {
      trace::beepError();
      trace::put("Found text is in a OBJECT that NO LONGER exists!!!???");
      return;
    }
    page->selectAddAlone(owner);
  }
  Ref<uiCanvas> canvas = doc->theCanvas();
  if (canvas) canvas->drawRemote();
  Ref<uiTextEditor> editor = hit->editor;
  if (!editor) return;
  // An editor that already has the focus is not activated a second time.
  if (canvas && canvas->theEditor != Ref<focusABLE>(editor)) canvas->activateEditor(ev, editor, false);
  // The text may have shrunk since the search: both ends are held within it.
  const Integer last = editor->src ? editor->src->length() + 1 : 1;
  // For a text cut to 10 characters last is 11, so a hit from 8 to 14 selects 8 to 11. Cut to 5,
  // last is 6 and both ends fall on 6. Without a source both are 1.
  const Integer begin = std::clamp<Integer>(hit->editCtx->chBegin->ch, 1, last);
  const Integer end = std::clamp<Integer>(hit->editCtx->chEnd->ch, 1, last);
  editor->chBegin->setCH(begin);
  editor->chEnd->setCH(end);
  // Equal ends leave a bare caret, so the end mark is switched off; this has to be settled before
  // selectText receives both marks.
  editor->chEnd->inactive = begin == end;
  editor->selectText(ev, editor->chBegin, editor->chEnd);
  editor->checkLocatorRefresh();
  // Comes last, once the selection it has to bring into sight is in place.
  page->scrollForEditor(ev, nullptr, editor);
}
