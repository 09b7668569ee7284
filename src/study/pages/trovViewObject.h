#pragma once
// A page object: the object of an index page that stands for one page. It keeps the page's kind under
// "CLASS" and, when it is bound to its record, builds the page view of that kind through the page factory
// on its own identifier, so the page object and its page share one record. It carries what a new page is
// made from (the number of a blank page, or the content, view context and titles of the page it copies),
// toggles the page's check mark from its row's check cell and activates its page from its jump editor.
// Its row is drawn by the index.

#include <functional>
#include <vector>

#include "canvas/undoABLE.h"
#include "framework/objects/qelObject.h"
#include "framework/undo/undoQEL.h"

class bGContext;
class bRect;
class qelList;
class textMetrics;
class trovView;
class uiButton;
class uiJumperEditor;

class pPlainString;

// The undo record of a click on a page's check cell: the page's stored mark itself, with its text before
// and after the click, and the place where it happened.
class undoPageCheck : public undoQEL {
 public:
  using undoQEL::undoQEL;

  Ref<pPlainString> mark;
  // The text that undoing this record puts back, and the one it replaces.
  String textBefore;
  String textAfter;
};

class trovViewObject : public qelObject, public undoABLE {
 public:
  // An unbound page object of the kind for an index of the restriction code (either may be nil). Made
  // through create: the jump editor and the check cell report to the page object itself.
  static Ref<trovViewObject> create(const Ref<pClassID>& kind, const Ref<pClassID>& groupClassID);

  // Nil until bound, and nil for good when the factory makes nothing for the kind.
  Ref<trovView> cocoonedView;
  Ref<pClassID> groupClassID;
  // The shared style of index rows.
  Ref<textMetrics> listStyle;
  // The row's rectangle; its position point is loc itself.
  Ref<bRect> bounds;
  // The number that names a new blank page; 0 for a copy.
  Integer templateUnnamedNumber = 0;
  Ref<uiJumperEditor> jumper;
  // Copies of the objects of the copied page, absorbed at the first binding.
  Ref<qelList> templateToCopy;
  Ref<bGContext> templateCtx;
  // The copied page's stored title.
  String templateName;
  Ref<uiButton> funkyCheck;
  // The title field's text of a copied index.
  String templateIndexName;

  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>&) override {}
  // Hands the double click to the page layer's toolDoubleClicEdit.
  void mouseUpDouble(const Ref<uiEvent>& down, const Ref<uiEvent>& up) override;
  // The check cell toggles the mark, one step of the history; the jump editor activates the page.
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  // Puts back the mark a check cell's click replaced; answers the step that redoes it.
  Ref<undoContext> undo(const Ref<uiEvent>& ev, const Ref<undoContext>& change) override;
  // The bounds object itself.
  Ref<bRect> getBounds() override;
  Ref<pClassID> myKind() override;
  // Binds "CLASS" only (a stored code wins over the constructor's) and builds the page view.
  void linkStuff() override;
  Ref<uiEditor> hasEditor() override;
  // An unbound copy that builds a copy of the page when it is bound; the copy is told to the tracker.
  Ref<qelObject> clone() override;
  // The link layer keeps page links pointing at the copies of their pages; lent at start-up.
  static inline std::function<void(const Ref<trovViewObject>& source, const Ref<trovViewObject>& copy)>
      cloneTracker;

  // The identifier number of the page view; 0 without one.
  Integer insideID() const;
  // Its record, its page's and the records of everything the page holds; a page whose objects are not
  // built yet is built.
  void heldRecords(std::vector<Ref<ddID>>& ids) override;
  // A page taken out of its index by a change the history keeps (an undone addition, a cut) is still held
  // there, to come back: its records and all its page holds are hidden from the saves meanwhile, and shown
  // again, as they were, when it comes back.
  void takeRecordsOut();
  void putRecordsBack();
  bool recordsTakenOut() const { return recordsOut_; }
  // Its number was given back to the document's counter when it was taken out.
  bool numberGivenBack = false;
  using qelObject::becomes;
  // Makes this unbound page object a copy of the source page; the number is left to prepareCreation.
  virtual void becomes(const Ref<trovViewObject>& source);
  virtual void prepareCreation(Integer number);

  // The catalog's row of a page object: the page's better title and glyph, or, without a page view, the
  // title stored in the record and no glyph.
  String rowTitle();
  String rowGlyph() const;

 private:
  bool recordsOut_ = false;
  std::vector<Integer> hiddenRows_;
};
