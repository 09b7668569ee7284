#pragma once
// The base of the study layer's page views: the content pages, the index pages and the planner's view.
// Beside the view core's record it binds what every study page keeps in its document (a default title, a
// template code, a creation date and a check mark), rebuilds the page's objects from the store when the
// page is built, names the page under the titles by which menus, catalogs and links show and find it, and
// draws the marks of objects kept out of the quiz over the page.
//
// A page kind is built in the view core's two phases (qelView::createKind): construct loads the content;
// the page factory then sets the name, groupID and viewClassID and calls ConstructName.

#include <cstdint>
#include <vector>

#include "framework/view/plixView.h"

class bDate;
class pClassID;
class pPlainString;

class trovView : public plixView {
 public:
  // The restriction code of the index that holds the page, as pClassID::asInteger reads it.
  Integer groupID = 0;
  // The four values below are the very objects stored under their keys: changing their text changes
  // what the next save writes.
  Ref<pPlainString> myDefaultTitle;
  Ref<pClassID> viewClassID;
  // The one-character glyph of the page kind.
  String myChar;
  Ref<pPlainString> myDateSaved;
  // One character: 28 the empty check box, 29 the ticked one.
  Ref<pPlainString> myCheck;
  Ref<bDate> myDate;
  // The kind's label and a space, put before a title that is a bare number.
  String myUntitledPrefix;
  Ref<pPlainString> myTemplateCode;

  void drawVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // Rebuilds the objects listed under "CONTENT" through the page's object factory, in stored order;
  // entries without a class code, or of a class the factory does not make, are skipped.
  void loadContent() override;

  // Binds "defaultTITLE" (an empty name gives "Sans titre " and the identifier's dump text),
  // "templateCODE", "creationDATE" and "isCHECKED", each read when stored and stored with its default
  // when not, then calls linkOtherViewParameters.
  virtual void ConstructName(const String& name);
  // Runs after the page is built whenever no copied content is to be absorbed, at every opening too:
  // a page kind adds only what the page lacks.
  virtual void loadDefaultContent() {}
  // loadDefaultContent now, or when a content left to its first use is built.
  void giveDefaultContent();
  // The opening's progress step that loadContent takes for a page built at once, and the page's ground.
  void contentDeferred() override;
  // After a loading that rebuilt a non-empty content list.
  virtual void linkLoadedContent() {}
  virtual String myInsideTitle();
  // The glyph and the better title.
  virtual String myKindTitle();
  // The last step of ConstructName, where page kinds bind their own keys.
  virtual void linkOtherViewParameters() {}
  // The inside title without its first go-to-help character, trimmed.
  virtual String myTitle();
  // The template code, or the short code of the title (computed, never stored).
  virtual String myCodedTitle();
  // An empty code stores the short code of the title.
  virtual void setCodedTitle(const String& code);
  // The name is the identifier's decimal text, the coded title or the title, in any letter case.
  virtual bool alsoKnownAs(const String& name);
  // A title that is a number gets the kind's label in front.
  virtual String myBetterTitle();
  // The glyph and the title.
  virtual String myOfficialTitle();
  // The better title, as the index lists the page; the kind's name for a page without one.
  String exportTitle() override;
  // Counts the changes of where a page takes its title from that edit no text and record no change (a
  // diagram's title box chosen or gone, another field of a card come first). An index keeps its order
  // while the texts, the changes and this count stand, so every page kind whose title source can change
  // that way tells it here.
  static inline uint64_t titleSourceChangeCount = 0;
  static void titleSourceChanged() { ++titleSourceChangeCount; }

  // Before "CONTENT" is written: the view core's list, then the entries kept unbuilt.
  void prepareSerialize(const Ref<ddSerializable>& value) override;

 protected:
  // A page kind whose objects are not built yet keeps the stored entries it cannot rebuild in its
  // "CONTENT" list, after the objects it holds, instead of letting the next save drop them.
  bool keepsUnbuiltEntries = false;
  std::vector<Integer> unbuiltEntries_;

 private:
};
