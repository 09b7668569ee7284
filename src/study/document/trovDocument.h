#pragma once
// The study document: one ".vyx" file holding one school work as a tree of pages under three fixed top
// pages (the work-management page, the top content index and the self-test quiz page), the work's type,
// name and due date, page counters by kind, the path of indexes that leads to the page shown, the
// knowledge-base mark, and what it tells the planner page that opened it when it is saved and closed.
//
// Made in two phases: create() or open() sets the fields the linking reads, then the document base runs
// the chrome, the linking of the store and the window with this class's steps.

#include <functional>
#include <unordered_map>
#include <vector>

#include "foundation/makerTable.h"
#include "menus/menuPopupTriggable.h"
#include "study/document/globTROV.h"
#include "study/document/plixDocument.h"
#include "study/pages/trovChromeABLE.h"
#include "study/pages/trovLiDBview.h"
#include "study/pages/trovNavigationHost.h"

class bDate;
class btnViewNavigator;
class bStringArray;
class menuAnchor;
class someParams;
class trovGroupView;
class qelInterface;
class trovProjectView;

// What a study document tells the planner page that opened it (the planner implements it).
class agendaTrackABLE {
 public:
  virtual ~agendaTrackABLE() = default;
  // The knowledge base shown in that window was saved to the file.
  virtual void trackKBfile(const Ref<qelDocWindow>& window, const Ref<FolderItem>& file) = 0;
  // The school work's document was saved to the file.
  virtual void trackSWfile(const Ref<Object>& schoolwork, const Ref<FolderItem>& file) = 0;
};

// The planner's school work that opened a study document: it forgets the document's window at closing.
class schoolworkLiveABLE {
 public:
  virtual ~schoolworkLiveABLE() = default;
  virtual void setLiveWindow(const Ref<qelDocWindow>& window) = 0;
};

class trovDocument : public plixDocument,
                     public globTROV::studyPagesABLE,
                     public trovDocumentABLE,
                     public trovNavigationHost,
                     public menuPopupTriggable,
                     public globTROV::newPageDialogHolderABLE,
                     public globTROV::studyCurrentIndexABLE {
 public:
  using plixDocument::viewActivate;

  // The study file opened in its window; dueDate nil: none given; an empty name is MU("defProjName").
  static Ref<trovDocument> open(const Ref<FolderItem>& file, const Ref<bDate>& dueDate,
                                const String& projectName, bool withWindow = true);
  // A new untitled study document; empty name and type are MU("defProjName") and MU("defProjType").
  static Ref<trovDocument> createNew(Integer untitledNumber, const Ref<bDate>& dueDate,
                                     const String& projectName, const String& projectType,
                                     bool withWindow = true);

  // The constructors' fields; the document base's create() runs the rest.
  trovDocument(const Ref<bDate>& dueDate, const String& projectName, const String& projectType);

  // --- Fields
  Ref<trovProjectView> projectView;
  // Named with a trailing "_" where the study pages' interface has an operation of the same name.
  Ref<pPlainString> schoolworkType_;
  // The quiz page (a page of the cards layer).
  Ref<qelView> gameGroupView;
  Ref<trovGroupView> AllGroupView;
  Ref<pPlainString> schoolworkName_;
  Ref<pPlainString> schoolworkDueDate_;
  // Kind code to its stored counter text, read once per kind.
  Ref<Dictionary> viewObjCounters;
  // The indexes from the top content index down to the innermost one of the page shown.
  std::vector<Ref<trovGroupView>> deepViewing;
  Ref<menuAnchor> menuFolder;
  Ref<someParams> menuItemStyle;
  Ref<menuAnchor> menuTransfert;
  // The view bar's gap in which the open index's page counter is drawn.
  Ref<btnTool> spaceToShowPageNumber;
  Ref<btnTool> myButtonTransfert;
  bool isKnowledgeBase_ = false;
  Ref<Object> newPageDialog;
  bool isCreatedWithDueDate = false;
  bool isLinkedToAgenda_ = false;
  // The planner's school work and planner page that opened the document; weak, so that a closed planner
  // is freed; nil for a document opened any other way.
  WeakRef<Object> liveSchoolwork;
  WeakRef<Object> liveAgenda;
  // The saved planner and the work's record in it, kept when that planner closes while the document stays
  // open, so that the planner opened again finds its work's document; empty otherwise.
  String workLeftBehind;
  Ref<btnViewNavigator> contentViewNavigator;

  // --- Construction steps
  void initInterface() override;
  void linkStuffCustom() override;
  // The page remembered at the last save; the work-management page when that page is gone.
  void firstViewActivation() override;
  // A study document has no random draw.
  void initHazardDialog() override {}

  // --- Page counters, index path and page activation
  // The next page number of the kind (1 for the first), kept in the document's record.
  virtual Integer nextNumber(const String& kind);
  // The counter of the kind, made (empty) when missing and asked to; nil otherwise.
  Ref<pPlainString> counterOf(const String& kind, bool made);
  // A counter given back to none is saved again.
  void showCounter(const String& kind);
  // The counter back below the number when it stands at it, the counter's record gone with its last
  // number, so that a page that left the document leaves the counter as it was before the page came;
  // true then. The number taken again raises the counter to it.
  bool giveBackNumber(const String& kind, Integer number);
  void takeNumberAgain(const String& kind, Integer number);
  // The page of the identifier, found from the top pages down; the index path, the registry position,
  // the navigation buttons and the folder panel follow it.
  Ref<qelView> viewSelect(Integer pageID) override;
  // The innermost index of the path; the top content index when the path is empty.
  Ref<trovGroupView> getCurrentlyDeep() override;
  virtual void dumpDeep();
  // Up one index from the page shown.
  virtual void selectOneLessDeep(const Ref<uiEvent>& ev);
  // The index at that level of the path shown (0 the top content index).
  virtual void selectAnyDeep(const Ref<uiEvent>& ev, Integer level);
  // The page a link's path names: "-<id>" with an optional "#<sub-page>", or a path of page names.
  virtual void viewActivate(const Ref<bStringArray>& path, const Ref<bGContext>& zoom, Integer objectID);
  virtual void updateNavigator(bool notAStudyPage);
  virtual void updateFolderPanel(const Ref<uiEvent>& ev);
  // The first index held directly by the top content index; nil when none.
  Ref<trovGroupView> getFirstAvailableGroup() override;

  // --- What the zone-bar tabs, the navigation buttons and the folder panel ask
  Ref<trovGroupView> navAllGroupView() override { return AllGroupView; }
  Ref<qelView> navGameGroupView() override { return gameGroupView; }
  Ref<uiSprite> navSpaceToShowPageNumber() override;
  Ref<uiSprite> navQuizPseudoDialog() override;
  void drawNavigator(const Ref<trovGroupView>& index, const Ref<uiEvent>& ev, const Ref<uiSprite>& space,
                     const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;

  // --- Knowledge base, saving and closing
  void setAsKnowledgeBase(bool isKB) override;
  bool saveFile() override;
  void close() override;

  // --- What the study pages ask
  bool isKnowledgeBase() override { return isKnowledgeBase_; }
  bool isLinkedToAgenda() override { return isLinkedToAgenda_; }
  Ref<pPlainString> schoolworkType() override { return schoolworkType_; }
  Ref<pPlainString> schoolworkName() override { return schoolworkName_; }
  Ref<pPlainString> schoolworkDueDate() override { return schoolworkDueDate_; }
  Ref<qelView> studyProjectView() override;
  Ref<trovGroupView> studyContentIndex() override { return AllGroupView; }
  Integer studyNextNumber(const String& kind) override { return nextNumber(kind); }
  bool studyGiveBackNumber(const String& kind, Integer number) override {
    return giveBackNumber(kind, number);
  }
  void studyTakeNumberAgain(const String& kind, Integer number) override { takeNumberAgain(kind, number); }

  Ref<Object> studyNewPageDialog() override { return newPageDialog; }
  void setStudyNewPageDialog(const Ref<Object>& dialog) override { newPageDialog = dialog; }
  Ref<trovGroupView> studyCurrentlyDeep() override { return getCurrentlyDeep(); }

  // --- Move-pages and folder menus (trovDocument_menus.cpp); both are keyed by page identifiers
  // The move-pages menu for the asking index: one item per page held directly by the top content index,
  // the asking index's own item inactive.
  virtual Ref<menuAnchor> initMenuTransfert(const Ref<trovGroupView>& askingIndex);
  // The index held directly by the top content index with that identifier; nil when none.
  virtual Ref<trovGroupView> getTransfertGroup(Integer id);
  // The folder menu: the top content index, a separator, then its pages, the ones on the path selected.
  virtual void initMenuFolder();
  // Opens the folder menu with its bottom edge at y.
  bool popupShow(const Ref<uiEvent>& ev, double x, double y) override;
  // Shows the chosen page and gives back the parked tool.
  void popupSelect(const Ref<uiEvent>& ev, const Ref<menuPopup>& menu,
                   const Ref<menuPopupable>& item) override;

  // The window chrome as the study chrome; nil before initInterface or without a study chrome.
  Ref<trovChromeABLE> chrome() const;
  // The study chrome's maker, which the chrome's folder lends at start-up under "study"; without one the
  // window has the document base's plain chrome.
  using chromeMaker = std::function<Ref<qelInterface>()>;
  static inline makerTable<chromeMaker> chromeMakers;

  // The quiz page of the cards layer, lent at start-up: its maker and its answer to a page path.
  // Without them the quiz page is a plain page that answers no path.
  static inline std::function<Ref<qelView>(const Ref<ddID>&)> newQuizPage;
  static inline std::function<Integer(const Ref<qelView>&, const bStringArray&)> quizViewIDfromName;
  // The quiz page's own sprite in the dialog slot, which is no dialog for the zone-bar tabs.
  static inline std::function<Ref<uiSprite>(const Ref<qelView>&)> quizPseudoDialog;

 private:
  Ref<bDate> givenDueDate_;
  String givenName_;
  String givenType_;
  // The text object stored under the key, the fallback stored when there is none.
  Ref<pPlainString> linkText(const String& key, const Ref<pPlainString>& fallback);
  // The identifier of a top page's record; one already taken by another top page gets a new one.
  Ref<ddID> topPageID(const String& key, const std::vector<Ref<ddID>>& taken);
  // The rows of the counters given back to none, hidden from the saves, by kind.
  std::unordered_map<String, Integer> hiddenCounters_;
};
