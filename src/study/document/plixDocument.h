#pragma once
// The document below the study document and the planner: a registry of its top pages (by position, by
// store identifier and by a registered name), the zone bar's entries, the showing of a page from a view
// pair, a registry position or a zone, the page to reopen from the document's "PERM_DATA", the story's
// project-card values, and the forwarding of help. Positions in the registry start at 1; slot 0 stays
// empty, so position 0 stands for no page.

#include <functional>
#include <vector>

#include "framework/documents/qelDocument.h"
#include "study/document/hazardable.h"

class bGraphics;
class btnTool;
class Dictionary;
class FolderItem;
class ddStuff;
class Picture;
class plixLiDBView;
class qelField;

class plixDocument : public qelDocument, public hazardable {
 public:
  using qelDocument::viewActivate;

  // The registered top pages; slot 0 is never used.
  std::vector<Ref<qelView>> views{nullptr};
  // The registry position of the page last selected by viewSelect; 0 none.
  Integer curViewNumber = 0;
  // The workshop's own pages; a study document and a planner leave them nil.
  Ref<plixLiDBView> titleView;
  Ref<qelView> planView;
  std::vector<Ref<qelView>> charDBView = std::vector<Ref<qelView>>(3);
  Ref<qelView> editView;
  std::vector<Ref<qelView>> vocaDBView = std::vector<Ref<qelView>>(3);
  // Registered name to the page's store identifier; names match without regard to case.
  Ref<Dictionary> viewNamed;
  Ref<qelView> layoutView;
  Ref<qelView> wriprocView;
  // The zone bar's entries in display order; a nil entry is a gap.
  std::vector<Ref<btnTool>> zoneBtnAccess;
  Ref<Object> hazPanel;
  Ref<qelField> theTargetField;
  String theTargetFieldValue;

  // The identifier stored under the key; a new one, stored there, when the key holds none (or holds
  // anything else, as a damaged file may).
  Ref<ddID> getMeThisID(const String& key) override;

  // The workshop's ten pages on the records named under their keys ("PLIX_WP2_VIEW" ...), a key missing
  // or holding anything but an identifier giving a new page; registered, grouped and given zone tabs;
  // the page to reopen chosen, the labels re-translated and the random-draw dialog built.
  void linkStuffCustom() override;

  // --- Registry
  // The page's display name becomes MU(code), its view code the code; it is appended and named.
  virtual void viewRegister(const Ref<qelView>& view, const String& code);
  // The identifier registered under the code, -1 when none.
  virtual Integer viewByName(const String& code);
  // The first position holding a page of that identifier, 0 when none.
  virtual Integer viewID2index(Integer viewID);
  Ref<qelView> viewSelect(Integer viewID) override;
  // The page at curViewNumber; nil for 0.
  virtual Ref<qelView> view();
  // The name the page at curViewNumber is registered under; "" when none.
  virtual String viewFindName();

  // --- Showing pages
  // The pair's page shown, with the optional zoom and scroll, selection and caret put back.
  virtual void viewActivate(const Ref<bVContext>& pair, const Ref<bGContext>& ctx, const Ref<qelList>& sel,
                            const Ref<bEContext>& editCtx);
  // The page at a registry position shown, at a page of it unless -999; nil, changing nothing, for a
  // position outside the registry or an empty slot.
  virtual Ref<qelView> viewOnlyActivate(const Ref<uiEvent>& ev, Integer position, Integer page);
  // The window just opened: the page remembered at the last save is shown.
  void firstViewActivation() override;
  // The view of savedActive from "PERM_DATA" element 0: the default view when none was stored (and
  // written back), the replacement when the avoided one was stored (and written back).
  virtual void linkCurrentViewID(Integer defaultView, Integer replacementView, Integer avoidedView);
  void initZonePanel() override;
  // The view of the zone tab at that position (0-based); anything but a view tab does nothing.
  void zoneGo(Integer zone) override;

  // --- Find on the current page
  // Prepares the two places: the end marker at the open editor's caret, or at the start of the page's
  // first object with a text editor; the cursor one before the position the caller left in it.
  void findTextBegin(const Ref<uiEvent>& ev, const Ref<SearchLocator>& cursor,
                     const Ref<SearchLocator>& end) override;
  // Shows the next hit of the text (case-blind) and answers false; true once the find is back at its first
  // result (the caret put back, or nothing selected when no editor was open), has nothing to search, or
  // was cancelled.
  bool findTextSearch(const Ref<uiEvent>& ev, const String& s, const Ref<SearchLocator>& cursor,
                      const Ref<SearchLocator>& end) override;

  // --- Records from another workshop file, and the labels put into the program's language
  // Kind 3 appends the characters, places and props of the file, kind 4 its vocabulary and hints, their
  // labels re-translated when the file was made in the other language; then the first page of the kind is
  // shown. The file is read into a store of its own and never written; a missing file is only traced.
  virtual void importRecords(const Ref<uiEvent>& ev, const Ref<FolderItem>& file, Integer kind);
  // One list page's records from the other document's record, by the page's zone name.
  virtual void importStuff(const String& zone, const Ref<ddStuff>& otherRoot, Integer otherLanguage);
  // The field labels of every registered page from the document's language into the program's.
  virtual void translateLinkedStuff();
  // The list page of a zone name ("zon3a" ... "zon4b"); nil for any other name.
  Ref<qelView> listPageOf(const String& zone);

  // --- The random draw
  // The dialog of twelve decks in three rows, from places 0 to 11 of the workshop's deck table; a place
  // the table lacks (or that holds no deck) gives an empty entry.
  virtual void initHazardDialog();
  // Writes the drawn card: into the project card's field of the tag (1), a new record of the characters,
  // props or places (31 to 33), or a new margin note of the manuscript (5).
  void hazardHasHappened(Integer viewNo, const String& fieldTag, const Ref<hazCard>& card,
                         const Ref<hazCard>& keyCard) override;

  // --- The story's project card
  virtual String storyTitle(bool braces);
  virtual String storyAuthor(bool braces);
  virtual String storyGenre(bool braces);
  // The card's value of the field tag; the tag itself without a card; "{" + MU(tag) + "}" for an empty
  // value when braces are asked for.
  virtual String storyInfo(const String& tag, bool braces);
  // The picture of the card's picture field of that label; nil when there is none.
  virtual Ref<Picture> storyImage(const String& tag);
  // The target band across the view's width under the window's top panel: a label, then the target text,
  // centred; filled in the finder as the target marker's click area. Nothing without a view surface.
  virtual void drawTarget(const Ref<bGraphics>& view, const Ref<bGraphics>& finder);

  // --- Forwarding and menus
  // The assistant shows the help page of the code; nothing while the document has no assistant.
  void help(const Ref<uiEvent>& ev, const String& code) override;
  // Enables the workshop's menu items of the window's menu bar (items the bar lacks are left alone).
  virtual void enableCustomMenus(const Ref<qelDocWindow>& window);
  // The workshop's pages belong to a layer above this one, which lends these tests; until then no page
  // counts as a booklet layout or a manuscript.
  static inline std::function<bool(const Ref<qelView>&)> isLayoutPage;
  static inline std::function<bool(const Ref<qelView>&)> isManuscriptPage;
  static inline std::function<bool(const Ref<Object>&)> isManuscriptEditor;
  // The assistant of the help layer, lent at start-up: shows the help code for the event.
  static inline std::function<void(const Ref<qelDocument>&, const Ref<uiEvent>&, const String&)> startTalking;

 protected:
  plixDocument() = default;

 private:
  // The page brought on screen at its current page, as the random draw writes into it.
  void hazardActivate(const Ref<uiEvent>& ev, const Ref<qelView>& page);
};
