#pragma once
// The document search: every occurrence of a text in the texts the pages' objects offer (card fields with
// their labels, boxes, links, notes, scale items, index titles), each kept with its page, its object and
// editor and a few characters around it, and the jump that brings the pupil back to one of them. A search
// reads the texts again each time; nothing is indexed. Hits are not updated when the document changes.
// A page whose objects are not built yet is read from its records, in the order its objects would offer
// the texts; it is built when the pupil goes to one of its hits.

#include <memory>
#include <vector>

#include "platform/Object.h"
#include "study/cards/storedObjects.h"

class bEContext;
class uiEditor;
class ddDepot;
class qelList;
class qelObject;
class qelView;
class trovDocument;
class trovGroupView;
class trovLiDBview;
class uiEvent;
class uiSprite;
class uiTextEditor;

// One hit. Positions are caret positions in the editor's whole text (1 before its first character).
class textPointer : public Object {
 public:
  textPointer();

  // The editor with chBegin before the first matched character and chEnd after the last.
  Ref<bEContext> editCtx;
  // The object owning the editor; nil for an index title and the work page's project name and due date.
  Ref<uiSprite> resp;
  Ref<qelView> view;
  Ref<uiTextEditor> editor;
  // Up to 5 characters before the match, the match as the text writes it, up to 25 after.
  String sBefore;
  String sWhat;
  String sAfter;
  // The record a list page shows for the hit (-1 its record index); 0 on pages without records.
  Integer recPage = 0;
  // A hit read from the records of a page not built: the object's identifier number and the place of the
  // editor among the text editors it offers (0 and -1 otherwise), and what the object is, for its icon.
  // Its owner and editor are found once the page is built.
  Integer storedObject = 0;
  Integer storedEditor = -1;
  storedObjects::objectKind storedKind = storedObjects::objectKind::note;
  bool storedCard = false;
  // The owner and editor of a hit read from records, on its page now built (built here when it is not);
  // false when the page no longer holds them. A hit found on a built page is bound already.
  bool bind();

  virtual void snap(const Ref<qelView>& page, const Ref<uiSprite>& owner, const Ref<uiTextEditor>& ed,
                    Integer begin, Integer end, const String& before, const String& what, const String& after,
                    Integer recordPage);
};

class SearchEngine : public Object {
 public:
  explicit SearchEngine(const Ref<trovDocument>& document);

  // The panel that owns the engine lives in the document's window: only a back reference.
  WeakRef<trovDocument> d;
  // The hits of the last search, in the order found.
  std::vector<Ref<textPointer>> foundItems;

  // Replaces the hits, unless pages is empty. An editor given searches it alone, else a selection given
  // searches its objects (both belong to pages[0] and take recPage); else every page of the list, whole.
  virtual void search(const Ref<uiEvent>& ev, const String& text, const std::vector<Ref<qelView>>& pages,
                      const Ref<qelList>& selection, const Ref<uiTextEditor>& editor, Integer recPage);
  // Shows hit index: its page, its record, its object selected, its characters selected in its editor.
  // Refused with the error beep for an index outside the hits, a page or an object that is gone.
  virtual void focusOn(const Ref<uiEvent>& ev, Integer index);
  // One text, scanned once from its start; each hit goes on where the last one ended.
  virtual void searchEditor(const Ref<qelView>& page, const Ref<uiSprite>& owner,
                            const Ref<uiTextEditor>& editor, const String& text, Integer recPage);
  // A page not built, from its records; false, with no hit added, when they cannot tell its texts.
  virtual bool searchStored(const Ref<qelView>& page, const String& text);
  // The index's own title (no owner), then its content; the page entries offer no text of their own.
  virtual void searchGroupView(const Ref<uiEvent>& ev, const Ref<trovGroupView>& index, const String& text,
                               Integer recPage);
  virtual void searchContent(const Ref<uiEvent>& ev, const Ref<qelView>& page, const Ref<qelList>& list,
                             const String& text, Integer recPage);
  // The work page's project name and due date first, then every record of the stack, record page = its
  // place in the stack.
  virtual void searchLiDB(const Ref<uiEvent>& ev, const Ref<trovLiDBview>& page, const String& text);
  // Every text editor the object offers, labels included.
  virtual void searchObject(const Ref<uiEvent>& ev, const Ref<qelView>& page, const Ref<qelObject>& object,
                            const String& text, Integer recPage, bool noOwner);
  virtual bool foundSomething() const { return !foundItems.empty(); }

 private:
  // A text editor an object offers, scanned as searchEditor scans; the owner is the editor's unless none.
  void searchOwnEditor(const Ref<qelView>& page, const Ref<uiEditor>& editor, bool noOwner,
                       const String& text, Integer recPage);
  // The reader of the store of the last page read from its records.
  std::unique_ptr<storedObjects::reader> reader_;
  const ddDepot* readerStore_ = nullptr;
};
