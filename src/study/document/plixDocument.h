#pragma once
// The document below the study document and the planner: a registry of its top pages (by position, by
// store identifier and by a registered name), the zone bar's entries, the showing of a page from a view
// pair, a registry position or a zone, the page to reopen from the document's "PERM_DATA", the story's
// project-card values, and the forwarding of help. Positions in the registry start at 1; slot 0 stays
// empty, so position 0 stands for no page.

#include <functional>
#include <vector>

#include "framework/documents/qelDocument.h"

class bGraphics;
class btnTool;
class Dictionary;
class Picture;
class plixLiDBView;
class qelField;

class plixDocument : public qelDocument {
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

  // The page views' text-export header reads the story values of the event's document from here. At
  // start-up.
  static void initHooks();

 protected:
  plixDocument() = default;
};
